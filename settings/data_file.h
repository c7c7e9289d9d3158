#pragma once

#include "diagnostics/printf_format.h"
#include "settings/data_file_reading.h"
#include "settings/name_index.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

struct DataFileKey {
    std::string name;
    std::string value;
    std::string comment;
    std::size_t line = 0; // the file's line the value was last read from; 0 when it was not read
};

struct DataFileSection {
    std::string name; // empty for the unnamed section
    std::string comment;
    std::vector<DataFileKey> keys; // in the order they were added
    std::size_t line = 0;          // the line of its header; 0 when it was not read
    NameIndex keyIndex;            // where each key stands in `keys`, kept by CDataFile
};

// An INI-style text file held in memory: sections of key/value pairs with the comments that stood above
// them. Names of sections and keys compare without regard to ASCII letter case; every lookup gives the first
// match, found through an index in constant time, so that loading costs time in proportion to the file.
// Problems are reported as lines on standard output ("<info> ", "<warn> ", "<error> " ...) and as false
// results; nothing throws. One object is used by one thread.
class CDataFile {
public:
    enum ReportLevel : int { Debug = 0, Info = 1, Warn = 2, Error = 3, Fatal = 4, Critical = 5 };

    // A line read and a line written or reported hold at most this many characters.
    static constexpr std::size_t maxLineLength = 511;

    CDataFile();
    ~CDataFile(); // saves first when something changed since the last successful save
    CDataFile(const CDataFile&) = delete;
    CDataFile& operator=(const CDataFile&) = delete;

    // Adds the file's sections and keys to what the object holds; the file name is left alone. A file that
    // is not a regular file (a folder, a device, a pipe) counts as one that cannot be opened.
    [[nodiscard]] bool Load(const std::string& path);
    // The same under further rules, telling how the open went and what the model does not hold as the file
    // has it.
    [[nodiscard]] bool Load(const std::string& path, const DataFileReadRules& rules,
                            DataFileReading& reading);
    // Replaces the file named by SetFileName with the whole object, line ends CR LF. The lines go to a new
    // file of their own beside it, which takes the file's place once it is whole and on the disk, so that a
    // save cut short leaves the old file as it was and two saves of one file never share a file.
    [[nodiscard]] bool Save();
    void SetFileName(const std::string& name);
    [[nodiscard]] bool CreateSection(const std::string& name, const std::string& comment);
    // Forgets that anything changed, so that the object's end saves nothing: for an object that was only
    // read, or whose failed save is to stay the last word.
    void DiscardChanges() noexcept { dirty = false; }

    // The pointers stay valid until the next section or key is created.
    const DataFileSection* FindSection(std::string_view name) const;
    const DataFileKey* FindKey(std::string_view key, std::string_view section) const;
    // A key of a section already at hand, without looking the section up again.
    static const DataFileKey* FindKeyIn(const DataFileSection& section, std::string_view key);
    // Whether two names are the same name here: equal without regard to ASCII letter case.
    static bool NamesEqual(std::string_view left, std::string_view right);

    std::string GetValue(std::string_view key, std::string_view section) const;
    // The value read as a decimal number, low 32 bits; -1 when there is no value.
    std::int32_t GetInt(std::string_view key, std::string_view section) const;
    [[nodiscard]] bool SetValue(const std::string& key, const std::string& value, const std::string& comment,
                                const std::string& section);
    [[nodiscard]] bool SetInt(const std::string& key, std::uint32_t number, const std::string& comment,
                              const std::string& section);

    const std::vector<DataFileSection>& GetSections() const { return sections; }
    const std::string& GetFileName() const { return fileName; }
    bool IsDirty() const { return dirty; }

private:
    static std::string TrimText(std::string_view text);
    static std::string_view TrimmedView(std::string_view text);
    // The key, trimmed; `line` keeps the value after the separator, or nothing when there is none.
    static std::string_view SplitKeyValue(std::string_view& line);
    static std::string MakeCommentText(std::string_view comment);
    static bool WriteLine(std::FILE* file, const char* format, ...) SOLMARA_PRINTF_FORMAT(2, 3);
    static void ReportMessage(int level, const char* format, ...) SOLMARA_PRINTF_FORMAT(2, 3);

    // The section's place in `sections`, or NameIndex::none.
    std::size_t SectionPosition(std::string_view name) const;
    // SetValue's step for a section at hand; `replaced` tells whether the key was there before.
    bool StoreValue(DataFileSection& section, std::string_view key, std::string_view value,
                    const std::string& comment, std::size_t line, bool& replaced);
    bool WriteSections(std::FILE* file) const;

    // Load's steps for one trimmed line: where the reading stands between lines, a line read by its kind, a
    // section's header, a key with its value.
    struct LoadPosition;
    void LoadLine(std::string_view line, std::size_t lineNumber, const DataFileReadRules& rules,
                  LoadPosition& at, DataFileReading& reading);
    void LoadSectionHeader(std::string_view line, std::size_t lineNumber, const DataFileReadRules& rules,
                           LoadPosition& at, DataFileReading& reading);
    void LoadKey(std::string_view line, std::size_t lineNumber, LoadPosition& at, DataFileReading& reading);

    std::vector<DataFileSection> sections;
    NameIndex sectionIndex; // where each section stands in `sections`
    std::string fileName;
    bool dirty = false;
};
