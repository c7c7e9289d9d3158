#pragma once

// What a load of a light set tells: its notification lines, each naming the first of its kind, and the
// log's list of the lines and values of the file that it could not take as they were written.

#include "lightsets/light_sets.h"
#include "lightsets/set_file.h"
#include "settings/data_file_reading.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace SolmaraAddon {

// A set is read as the settings file is, and further: a byte-order mark before the first line is passed
// over, the lines under a second header of a name are not merged into the first, a link is not followed
// and a file of more than 4 MiB is not read at all.
inline constexpr DataFileReadRules lightSetReadRules{true, false, true, maxLightSetBytes};

struct LoadCounts {
    std::size_t loaded = 0;
    std::size_t skipped = 0; // sections without a known light type
    std::size_t leftOut = 0; // lights beyond the most one load takes
    std::size_t notMade = 0; // lights the game made no component for
    SectionReading reading;
};

// "1 light", "2 lights".
std::string counted(std::size_t number, const char* one, const char* many);

std::vector<std::string> loadMessages(const std::string& set, const DataFileReading& reading,
                                      const LoadCounts& counts);

// One log line for each fault and each value not taken, at most DataFileReading::listedPerKind of a kind,
// and one line saying how many of a kind went unlisted.
void logSetReading(const std::string& set, const DataFileReading& reading, const SectionReading& values);

} // namespace SolmaraAddon
