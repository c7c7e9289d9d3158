#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tavo {

// One parsed search pattern: per byte a value and a mask of the bits that must match.
//
// Text form: two nibble characters per byte, high nibble first, blanks between bytes optional; "?" is a
// wildcard nibble and "|" marks the byte of interest, e.g. "48 8B 05 | ?? ?? ?? ??".
struct BytePattern {
    std::string text;
    std::int32_t length = -1;    // pattern bytes; -1 until parsed
    std::int32_t wordCount = -1; // 64-bit words the search compares: length / 8 + 1; -1 until parsed
    std::int32_t customOffset = 0;
    // Both hold wordCount * 8 bytes, zero from index `length` on, so that the search always reads whole
    // words and the surplus bytes of the last one are don't-care.
    std::vector<std::uint8_t> values;
    std::vector<std::uint8_t> masks;
};

// Parses a pattern text in one pass. Problems are logged and never stop the parse: a lone nibble before a
// blank waits for the next nibble, an illegal character counts as the nibble F, and a nibble left over at
// the end is dropped. Allocation failure is the only way out (std::bad_alloc).
BytePattern parseBytePattern(std::string text);

} // namespace Tavo
