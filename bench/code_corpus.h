#pragma once

#include "memory/byte_pattern.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace scanner_bench {

inline constexpr std::size_t corpusBytes = std::size_t{128} << 20;

// The buffer every benchmark searches: real machine code with the patterns planted once each in its last
// megabyte, and one byte value that occurs nowhere, for the memchr pass.
struct CodeCorpus {
    std::vector<std::uint8_t> bytes;
    std::vector<Tavo::BytePattern> patterns;
    std::vector<std::int32_t> plantedOffsets;
    std::uint8_t absentByte = 0;
    std::size_t replacedBytes = 0; // occurrences of absentByte that were changed so that it is absent
    std::size_t brokenMatches = 0; // matches in the code itself that were broken so that only the planted
                                   // ones remain
};

// Reads the first corpusBytes of the file (the concatenated .text sections that bench/run.sh extracts)
// and plants the add-on's seven patterns. Throws std::runtime_error when the file is too short.
CodeCorpus loadCodeCorpus(const std::string& path);

} // namespace scanner_bench
