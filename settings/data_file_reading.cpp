/*
 * Keeps load faults in the order they are noted, so a front-to-back scan finds the earliest of a
 * kind.
 */
#include "settings/data_file_reading.h"

const DataFileReadFault* DataFileReading::first(DataFileReadFault::Kind kind) const {
    for (const DataFileReadFault& fault : faults) {
        if (fault.kind == kind) {
            return &fault;
        }
    }
    return nullptr;
}

void DataFileReading::note(DataFileReadFault::Kind kind, std::size_t line, const std::string& section,
                           const std::string& key) {
    std::size_t& counted = counts[static_cast<std::size_t>(kind)];
    // The 101st fault of a kind still counts but adds no entry.
    if (++counted <= listedPerKind) {
        faults.push_back(DataFileReadFault{kind, line, section, key});
    }
}
