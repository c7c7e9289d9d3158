#pragma once

// What CDataFile::Load may be asked to do beyond the rules every file is read by, and what it tells about
// the lines it could not take as they were written.

#include "platform/text_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

struct DataFileReadRules {
    bool skipByteOrderMark = false;    // pass over a UTF-8 byte-order mark before the first line
    bool mergeRepeatedSections = true; // false: the lines under a second header of a name are not read
    bool refuseLinks = false;          // a file that is a link is not opened
    std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max(); // a larger file is not opened
};

// A line that did not go into the model as it stood in the file.
struct DataFileReadFault {
    enum class Kind {
        lineTooLong,     // more characters than a line may hold: the load stopped there
        ctrlZ,           // a Ctrl-Z ended the text there, with more of the file behind it
        readError,       // the file could not be read further
        repeatedSection, // a header naming a section that exists; `section` is the first one's name
        repeatedKey,     // a key the section holds already: its value and comment were replaced
        carriageReturn,  // a CR that ends no line (a file with CR-only line ends reads as one line)
        noKeyOrValue,    // neither a header nor a comment, and without a key or without a value: dropped
    };
    static constexpr std::size_t kindCount = 7;

    Kind kind;
    std::size_t line;    // counted from 1
    std::string section; // the section the line belongs to
    std::string key;     // repeatedKey: the key's name
};

struct DataFileReading {
    // Of each kind at most this many are listed; `counts` has them all.
    static constexpr std::size_t listedPerKind = 100;

    platform::ReadOpening opening = platform::ReadOpening::failed;
    bool byteOrderMarkSkipped = false;
    std::vector<DataFileReadFault> faults; // in the order of the lines
    std::array<std::size_t, DataFileReadFault::kindCount> counts{};

    [[nodiscard]] std::size_t count(DataFileReadFault::Kind kind) const {
        return counts[static_cast<std::size_t>(kind)];
    }
    // The first fault of that kind, or null.
    [[nodiscard]] const DataFileReadFault* first(DataFileReadFault::Kind kind) const;
    void note(DataFileReadFault::Kind kind, std::size_t line, const std::string& section,
              const std::string& key = {});
};
