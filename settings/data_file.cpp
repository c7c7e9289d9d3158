#include "settings/data_file.h"

#include "platform/text_file.h"
#include "settings/leading_integer.h"
#include "settings/line_reader.h"

#include <array>
#include <cstdarg>
#include <memory>
#include <utility>

namespace {

constexpr std::string_view blankChars = " \t\n\r";
constexpr std::string_view commentMarkers = ";#"; // the first is the one MakeCommentText adds
constexpr std::string_view separatorChars = "=:"; // the first is the one Save writes
constexpr std::string_view trimChars = " \t\n\r=:";
static_assert(trimChars.substr(0, blankChars.size()) == blankChars && trimChars.ends_with(separatorChars));

// Membership of a character in a set by one look into a table: trimming and splitting test every character
// of every line.
class CharacterSet {
public:
    constexpr explicit CharacterSet(std::string_view characters) {
        for (const char ch : characters) {
            members[static_cast<unsigned char>(ch)] = true;
        }
    }
    constexpr bool operator()(char ch) const { return members[static_cast<unsigned char>(ch)]; }

private:
    std::array<bool, 256> members{};
};
constexpr CharacterSet isTrimmed(trimChars);
constexpr CharacterSet isSeparator(separatorChars);

// Every formatted line lives in a buffer of this size, so at most maxLineLength characters of it are kept.
constexpr std::size_t lineBufferSize = CDataFile::maxLineLength + 1;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

using FaultKind = DataFileReadFault::Kind;

// The names of a list by position, as the name index asks for them.
template <typename Item>
auto namesOf(const std::vector<Item>& items) {
    return [&items](std::size_t position) { return std::string_view(items[position].name); };
}

bool isCommentMarker(char ch) {
    return commentMarkers.find(ch) != std::string_view::npos;
}

char asciiLower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

const char* reportPrefix(int level) {
    switch (level) {
    case CDataFile::Debug:
        return "<debug> ";
    case CDataFile::Info:
        return "<info> ";
    case CDataFile::Warn:
        return "<warn> ";
    case CDataFile::Error:
        return "<error> ";
    case CDataFile::Fatal:
        return "<fatal> ";
    case CDataFile::Critical:
        return "<critical> ";
    default:
        return "";
    }
}

// vsnprintf into a fixed buffer: longer texts are cut, and a text that cannot be formatted becomes empty.
void formatInto(char (&buffer)[lineBufferSize], const char* format, std::va_list arguments)
    SOLMARA_PRINTF_FORMAT(2, 0);
void formatInto(char (&buffer)[lineBufferSize], const char* format, std::va_list arguments) {
    if (std::vsnprintf(buffer, sizeof buffer, format, arguments) < 0) {
        buffer[0] = '\0';
    }
}

} // namespace

CDataFile::CDataFile() : sections(1) {
    static_cast<void>(sectionIndex.findOrAdd("", 0, namesOf(sections)));
}

CDataFile::~CDataFile() {
    if (!dirty) {
        return;
    }
    try {
        static_cast<void>(Save()); // a failure has printed its report; there is no one left to tell
    } catch (...) {
        // Out of memory while saving: the file stays as it was.
    }
}

bool CDataFile::Load(const std::string& path) {
    DataFileReading reading;
    return Load(path, DataFileReadRules{}, reading);
}

struct CDataFile::LoadPosition {
    std::string pendingComment;   // the comment lines since the last stored item
    std::size_t current = 0;      // the section the lines go to: the unnamed one first
    bool skippingSection = false; // the lines under a repeated header that is not merged
};

bool CDataFile::Load(const std::string& path, const DataFileReadRules& rules, DataFileReading& reading) {
    std::FILE* opened = nullptr;
    reading.opening = platform::openFileForReading(path.c_str(), {rules.refuseLinks, rules.maxBytes}, opened);
    if (reading.opening != platform::ReadOpening::opened) {
        ReportMessage(Info, "[CDataFile::Load] Unable to open file. Does it exist?");
        return false;
    }
    const FileHandle file(opened);
    LineReader lines(file.get(), maxLineLength);
    reading.byteOrderMarkSkipped = rules.skipByteOrderMark && lines.skipByteOrderMark();

    LoadPosition at;
    std::string raw;
    for (;;) {
        const LineReader::LineEnd end = lines.next(raw);
        const std::size_t lineNumber = lines.lineNumber();
        LoadLine(TrimmedView(raw), lineNumber, rules, at, reading);
        if (end == LineReader::LineEnd::lineFeed) {
            continue;
        }
        // Reading stops here: at the end of the file, or where the reader cannot take the file as written.
        const std::string& section = sections[at.current].name;
        if (end == LineReader::LineEnd::tooLong) {
            reading.note(FaultKind::lineTooLong, lineNumber, section);
        } else if (end == LineReader::LineEnd::ctrlZ) {
            reading.note(FaultKind::ctrlZ, lineNumber, section);
        } else if (end == LineReader::LineEnd::readError) {
            reading.note(FaultKind::readError, lineNumber, section);
        }
        return true;
    }
}

void CDataFile::LoadLine(std::string_view line, std::size_t lineNumber, const DataFileReadRules& rules,
                         LoadPosition& at, DataFileReading& reading) {
    if (line.find('\r') != std::string::npos) {
        reading.note(FaultKind::carriageReturn, lineNumber, sections[at.current].name);
    }
    if (line.empty()) {
        return;
    }
    if (isCommentMarker(line.front())) {
        at.pendingComment += '\n';
        at.pendingComment += line;
    } else if (line.front() == '[') {
        LoadSectionHeader(line, lineNumber, rules, at, reading);
    } else {
        LoadKey(line, lineNumber, at, reading);
    }
}

void CDataFile::LoadSectionHeader(std::string_view line, std::size_t lineNumber,
                                  const DataFileReadRules& rules, LoadPosition& at,
                                  DataFileReading& reading) {
    // The name lies between the '[' and the last ']'. Without a ']' the rest of the line is the name, so a
    // lone "[" names the unnamed section, which always exists.
    std::string sectionName(line.substr(1));
    const std::size_t close = sectionName.rfind(']');
    if (close != std::string::npos) {
        sectionName.erase(close, 1);
    }
    const bool created = CreateSection(sectionName, at.pendingComment);
    at.current = SectionPosition(sectionName);
    at.skippingSection = false;
    if (created) {
        DataFileSection& section = sections[at.current];
        section.line = lineNumber;
        // Sections of one file tend to hold as many keys as the one before: room for them at once.
        const std::size_t expected = sections[at.current - 1].keys.size();
        section.keys.reserve(expected);
        section.keyIndex.reserve(expected);
    } else if (!sectionName.empty()) {
        reading.note(FaultKind::repeatedSection, lineNumber, sections[at.current].name);
        at.skippingSection = !rules.mergeRepeatedSections;
    }
    at.pendingComment.clear();
}

void CDataFile::LoadKey(std::string_view line, std::size_t lineNumber, LoadPosition& at,
                        DataFileReading& reading) {
    const std::string_view key = SplitKeyValue(line);
    if (key.empty() || line.empty()) {
        // Dropped; the pending comment stays for the next stored item.
        reading.note(FaultKind::noKeyOrValue, lineNumber, sections[at.current].name);
        return;
    }
    if (!at.skippingSection) {
        bool replaced = false;
        StoreValue(sections[at.current], key, line, at.pendingComment, lineNumber, replaced);
        if (replaced) {
            reading.note(FaultKind::repeatedKey, lineNumber, sections[at.current].name, std::string(key));
        }
    }
    at.pendingComment.clear();
}

bool CDataFile::WriteSections(std::FILE* file) const {
    bool whole = true;
    const auto note = [&whole](bool lineWritten) { whole = whole && lineWritten; };
    for (const DataFileSection& section : sections) {
        const bool sectionHasComment = !section.comment.empty();
        if (sectionHasComment) {
            note(WriteLine(file, "\n%s", MakeCommentText(section.comment).c_str()));
        }
        if (!section.name.empty()) {
            note(WriteLine(file, "%s[%s]", sectionHasComment ? "" : "\n", section.name.c_str()));
        }
        for (const DataFileKey& key : section.keys) {
            if (key.name.empty() || key.value.empty()) {
                continue;
            }
            const char* commentBreak = key.comment.empty() ? "" : "\n";
            note(WriteLine(file, "%s%s%s%s%c%s", commentBreak, MakeCommentText(key.comment).c_str(),
                           commentBreak, key.name.c_str(), separatorChars.front(), key.value.c_str()));
        }
    }
    return whole;
}

bool CDataFile::Save() {
    if (fileName.empty()) {
        ReportMessage(Error, "[CDataFile::Save] No filename has been set.");
        return false;
    }
    // The lines go to a new file beside the old one, which takes its place only once it is complete.
    std::FILE* file = nullptr;
    std::string temporaryName;
    if (!platform::createTemporaryTextFile(fileName, file, temporaryName)) {
        ReportMessage(Error, "[CDataFile::Save] Unable to save file.");
        return false;
    }
    const bool whole = WriteSections(file);
    const bool closed = platform::closeWrittenFile(file);

    // A file that could not be written whole is a failed save, so the object stays marked as changed.
    if (!whole || !closed || !platform::replaceFile(temporaryName.c_str(), fileName.c_str())) {
        platform::removeTemporaryFile(temporaryName);
        ReportMessage(Error, "[CDataFile::Save] Unable to save file.");
        return false;
    }
    dirty = false;
    return true;
}

void CDataFile::SetFileName(const std::string& name) {
    if (!fileName.empty() && !NamesEqual(fileName, name)) {
        dirty = true;
        ReportMessage(Warn, "[CDataFile::SetFileName] The filename has changed from <%s> to <%s>.",
                      fileName.c_str(), name.c_str());
    }
    fileName = name;
}

bool CDataFile::CreateSection(const std::string& name, const std::string& comment) {
    if (FindSection(name) != nullptr) {
        ReportMessage(Info, "[CDataFile::CreateSection] Section <%s> allready exists. Aborting.",
                      name.c_str());
        return false;
    }
    sections.push_back(DataFileSection{name, comment, {}, 0, {}});
    static_cast<void>(sectionIndex.findOrAdd(name, sections.size() - 1, namesOf(sections)));
    dirty = true;
    return true;
}

std::size_t CDataFile::SectionPosition(std::string_view name) const {
    return sectionIndex.find(name, namesOf(sections));
}

const DataFileSection* CDataFile::FindSection(std::string_view name) const {
    const std::size_t position = SectionPosition(name);
    return position != NameIndex::none ? &sections[position] : nullptr;
}

const DataFileKey* CDataFile::FindKey(std::string_view key, std::string_view section) const {
    const DataFileSection* found = FindSection(section);
    return found != nullptr ? FindKeyIn(*found, key) : nullptr;
}

const DataFileKey* CDataFile::FindKeyIn(const DataFileSection& section, std::string_view key) {
    const std::size_t position = section.keyIndex.find(key, namesOf(section.keys));
    return position != NameIndex::none ? &section.keys[position] : nullptr;
}

std::string CDataFile::GetValue(std::string_view key, std::string_view section) const {
    const DataFileKey* found = FindKey(key, section);
    return found != nullptr ? found->value : std::string();
}

std::int32_t CDataFile::GetInt(std::string_view key, std::string_view section) const {
    const std::string value = GetValue(key, section);
    if (value.empty()) {
        return -1;
    }
    return settings_text::lowThirtyTwoBits(settings_text::parseLeadingInteger(value));
}

bool CDataFile::SetValue(const std::string& key, const std::string& value, const std::string& comment,
                         const std::string& section) {
    std::size_t position = SectionPosition(section);
    if (position == NameIndex::none) {
        static_cast<void>(CreateSection(section, ""));
        position = SectionPosition(section);
        if (position == NameIndex::none) {
            return false;
        }
    }
    bool replaced = false;
    return StoreValue(sections[position], key, value, comment, 0, replaced);
}

bool CDataFile::StoreValue(DataFileSection& section, std::string_view key, std::string_view value,
                           const std::string& comment, std::size_t line, bool& replaced) {
    // A new key with a value takes the next place; one look into the index finds or notes it. The name is
    // looked for in the list only where the index holds a position, so the one about to be added is never
    // asked for.
    const std::size_t next = section.keys.size();
    const auto names = namesOf(section.keys);
    const std::size_t position =
        value.empty() ? section.keyIndex.find(key, names) : section.keyIndex.findOrAdd(key, next, names);
    replaced = position != NameIndex::none && position != next;
    if (replaced) {
        DataFileKey& existing = section.keys[position];
        existing.value = value;
        existing.comment = comment;
        existing.line = line;
        dirty = true;
        return true;
    }
    if (value.empty()) {
        return false; // an empty value creates no key
    }
    section.keys.push_back(DataFileKey{std::string(key), std::string(value), comment, line});
    dirty = true;
    return true;
}

bool CDataFile::SetInt(const std::string& key, std::uint32_t number, const std::string& comment,
                       const std::string& section) {
    char text[16];
    std::snprintf(text, sizeof text, "%u", number);
    return SetValue(key, text, comment, section);
}

std::string CDataFile::TrimText(std::string_view text) {
    return std::string(TrimmedView(text));
}

std::string_view CDataFile::TrimmedView(std::string_view text) {
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && isTrimmed(text[first])) {
        ++first;
    }
    while (end > first && isTrimmed(text[end - 1])) {
        --end;
    }
    return text.substr(first, end - first);
}

std::string_view CDataFile::SplitKeyValue(std::string_view& line) {
    std::size_t separator = 0;
    while (separator < line.size() && !isSeparator(line[separator])) {
        ++separator;
    }
    std::string_view key = line;
    if (separator == line.size()) {
        line = {};
    } else {
        key = line.substr(0, separator);
        line.remove_prefix(separator + 1); // the value keeps the blanks after the separator
    }
    return TrimmedView(key);
}

std::string CDataFile::MakeCommentText(std::string_view comment) {
    std::string text = TrimText(comment);
    if (text.empty() || isCommentMarker(text.front())) {
        return text;
    }
    return std::string("; ") + text;
}

bool CDataFile::NamesEqual(std::string_view left, std::string_view right) {
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (asciiLower(left[i]) != asciiLower(right[i])) {
            return false;
        }
    }
    return true;
}

bool CDataFile::WriteLine(std::FILE* file, const char* format, ...) {
    char line[lineBufferSize];
    std::va_list arguments;
    va_start(arguments, format);
    formatInto(line, format, arguments);
    va_end(arguments);
    return std::fputs(line, file) >= 0 && std::fputc('\n', file) != EOF;
}

void CDataFile::ReportMessage(int level, const char* format, ...) {
    char message[lineBufferSize];
    std::va_list arguments;
    va_start(arguments, format);
    formatInto(message, format, arguments);
    va_end(arguments);
    // The message goes out as text, never as a format again, and in one piece.
    char line[sizeof message + 16];
    std::snprintf(line, sizeof line, "%s%s\n", reportPrefix(level), message);
    std::fputs(line, stdout);
    std::fflush(stdout);
}
