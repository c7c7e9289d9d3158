#include "settings/data_file.h"

#include "platform/text_file.h"
#include "settings/leading_integer.h"

#include <cstdarg>
#include <memory>
#include <utility>

namespace {

constexpr std::string_view blankChars = " \t\n\r";
constexpr std::string_view commentMarkers = ";#"; // the first is the one MakeCommentText adds
constexpr std::string_view separatorChars = "=:"; // the first is the one Save writes
constexpr std::string_view trimChars = " \t\n\r=:";
static_assert(trimChars.substr(0, blankChars.size()) == blankChars && trimChars.ends_with(separatorChars));

// Every formatted line lives in a buffer of this size, so at most maxLineLength characters of it are kept.
constexpr std::size_t lineBufferSize = CDataFile::maxLineLength + 1;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

enum class LineEnd { LineFeed, EndOfFile, ReadError, TooLong };

// Reads one line without its line end, keeping at most maxLineLength characters. A line of exactly that
// many characters followed by its line end is a whole line; one character more makes it too long, and the
// rest of the file is left unread.
LineEnd readLine(std::FILE* file, std::string& line) {
    line.clear();
    for (;;) {
        const int ch = std::fgetc(file);
        if (ch == EOF) {
            return std::ferror(file) ? LineEnd::ReadError : LineEnd::EndOfFile;
        }
        if (ch == '\n') {
            return LineEnd::LineFeed;
        }
        if (line.size() == CDataFile::maxLineLength) {
            return LineEnd::TooLong;
        }
        line.push_back(static_cast<char>(ch));
    }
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

CDataFile::CDataFile() : sections(1) {}

CDataFile::~CDataFile() {
    if (!dirty) {
        return;
    }
    try {
        Save(); // a failure has printed its report; there is no one left to tell
    } catch (...) {
        // Out of memory while saving: the file stays as it was.
    }
}

bool CDataFile::Load(const std::string& path) {
    const FileHandle file(platform::openTextFileForReading(path.c_str()));
    if (!file) {
        ReportMessage(Info, "[CDataFile::Load] Unable to open file. Does it exist?");
        return false;
    }

    std::string pendingComment;
    std::string currentSection; // the unnamed section
    std::string raw;
    for (;;) {
        const LineEnd end = readLine(file.get(), raw);
        std::string line = TrimText(raw);
        const bool lastLine = end != LineEnd::LineFeed;

        if (!line.empty() && isCommentMarker(line.front())) {
            pendingComment += '\n';
            pendingComment += line;
        } else if (!line.empty() && line.front() == '[') {
            // The name lies between the '[' and the last ']'. Without a ']' the rest of the line is the name,
            // so a lone "[" names the unnamed section, which always exists.
            std::string sectionName = line.substr(1);
            const std::size_t close = sectionName.rfind(']');
            if (close != std::string::npos) {
                sectionName.erase(close, 1);
            }
            CreateSection(sectionName, pendingComment);
            const DataFileSection* section = FindSection(sectionName);
            currentSection = section != nullptr ? section->name : sectionName;
            pendingComment.clear();
        } else if (!line.empty()) {
            const std::string key = SplitKeyValue(line);
            if (!key.empty() && !line.empty()) {
                SetValue(key, line, pendingComment, currentSection);
                pendingComment.clear();
            }
        }

        if (lastLine) {
            break;
        }
    }
    return true;
}

bool CDataFile::Save() {
    if (fileName.empty()) {
        ReportMessage(Error, "[CDataFile::Save] No filename has been set.");
        return false;
    }
    // The lines go to a file beside the old one, which takes its place only once it is complete: a save
    // cut short (a full disk) leaves the old file whole.
    const std::string temporaryName = fileName + ".tmp";
    std::FILE* file = platform::openTextFileForWriting(temporaryName.c_str());
    if (file == nullptr) {
        ReportMessage(Error, "[CDataFile::Save] Unable to save file.");
        return false;
    }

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
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;

    // A file that could not be written whole is a failed save, so the object stays marked as changed.
    if (!whole || !flushed || !closed || !platform::replaceFile(temporaryName.c_str(), fileName.c_str())) {
        std::remove(temporaryName.c_str());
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
    sections.push_back(DataFileSection{name, comment, {}});
    dirty = true;
    return true;
}

const DataFileSection* CDataFile::FindSection(std::string_view name) const {
    for (const DataFileSection& section : sections) {
        if (NamesEqual(section.name, name)) {
            return &section;
        }
    }
    return nullptr;
}

DataFileSection* CDataFile::FindSection(std::string_view name) {
    return const_cast<DataFileSection*>(std::as_const(*this).FindSection(name));
}

const DataFileKey* CDataFile::FindKey(std::string_view key, std::string_view section) const {
    const DataFileSection* found = FindSection(section);
    return found != nullptr ? FindKeyIn(*found, key) : nullptr;
}

const DataFileKey* CDataFile::FindKeyIn(const DataFileSection& section, std::string_view key) {
    for (const DataFileKey& entry : section.keys) {
        if (NamesEqual(entry.name, key)) {
            return &entry;
        }
    }
    return nullptr;
}

DataFileKey* CDataFile::FindKey(std::string_view key, std::string_view section) {
    return const_cast<DataFileKey*>(std::as_const(*this).FindKey(key, section));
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
    DataFileSection* target = FindSection(section);
    if (target == nullptr) {
        CreateSection(section, "");
        target = FindSection(section);
        if (target == nullptr) {
            return false;
        }
    }
    if (DataFileKey* existing = FindKey(key, target->name); existing != nullptr) {
        existing->value = value;
        existing->comment = comment;
        dirty = true;
        return true;
    }
    if (value.empty()) {
        return false; // an empty value creates no key
    }
    target->keys.push_back(DataFileKey{key, value, comment});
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
    const std::size_t first = text.find_first_not_of(trimChars);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(trimChars);
    return std::string(text.substr(first, last - first + 1));
}

std::string CDataFile::SplitKeyValue(std::string& line) {
    const std::size_t separator = line.find_first_of(separatorChars);
    std::string key;
    if (separator == std::string::npos) {
        key.swap(line);
    } else {
        key = line.substr(0, separator);
        line.erase(0, separator + 1); // the value keeps the blanks after the separator
    }
    return TrimText(key);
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
