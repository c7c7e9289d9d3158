#pragma once

#include "memory/byte_pattern.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Tavo::search_detail {

// Patterns searched together in one pass over the range: each owns one bit of a byte in the filters'
// tables.
inline constexpr int groupCapacity = 8;

// The AVX2 filter tests this many consecutive pattern bytes per candidate.
inline constexpr int windowBytes = 3;

// The constraint that a match puts on the pattern's byte at `index`: the first byte exactly, any other
// under its mask. index < wordCount * 8.
struct ByteConstraint {
    std::uint8_t value;
    std::uint8_t mask;

    bool accepts(std::uint8_t byte) const noexcept { return ((byte ^ value) & mask) == 0; }
};
inline ByteConstraint byteConstraint(const BytePattern& pattern, std::int64_t index) noexcept {
    const auto at = static_cast<std::size_t>(index);
    if (index == 0) {
        return {pattern.values[0], 0xFF}; // the anchor is compared exactly, whatever its mask
    }
    const std::uint8_t mask = pattern.masks[at];
    return {static_cast<std::uint8_t>(pattern.values[at] & mask), mask};
}

// What the filters need to know about one pattern, worked out once per search before the range is read.
struct PatternPlan {
    const BytePattern* pattern = nullptr; // null when the pattern can match nowhere in this range
    std::int64_t candidateLimit = 0;      // candidates are the offsets 0 to candidateLimit - 1
    // The start of the rarest run of windowBytes pattern bytes, for the AVX2 filter.
    std::int32_t windowOffset = 0;
    // The byte that the SSE2 filter compares, set by chooseExactAnchors. The neighbour check reads it
    // with the bytes before and after it, so anchorOffset + 1 < wordCount * 8.
    std::int32_t anchorOffset = 0;
};

// The candidate limit and the AVX2 filter's window.
PatternPlan planPattern(const BytePattern* pattern, const std::uint8_t* rangeStart,
                        std::int32_t rangeLength) noexcept;

// Chooses the SSE2 filter's anchors for the planned patterns: bytes that must be equal exactly, whose
// neighbours are rare together with them, on values that patterns share where one comparison saved is
// worth more than the rarer bytes given up.
void chooseExactAnchors(PatternPlan* plans, int count) noexcept;

inline std::uint64_t readWord(const std::uint8_t* at) noexcept {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word); // unaligned game memory is never read through a cast pointer
    return word;
}

// Whether the pattern matches at `candidate`: the first byte exactly, then every 64-bit word under its
// mask. Only for candidates below the plan's candidateLimit, whose words all lie inside the range.
// Inline, so that the AVX2 loop confirms its hits without a call.
[[gnu::always_inline]] inline bool matchesAt(const BytePattern& pattern,
                                             const std::uint8_t* candidate) noexcept {
    if (*candidate != pattern.values[0]) {
        return false;
    }
    const std::uint8_t* values = pattern.values.data();
    const std::uint8_t* masks = pattern.masks.data();
    for (std::int32_t word = 0; word < pattern.wordCount; ++word) {
        const std::size_t at = static_cast<std::size_t>(word) * 8;
        if (((readWord(candidate + at) ^ readWord(values + at)) & readWord(masks + at)) != 0) {
            return false;
        }
    }
    return true;
}

// The lowest candidate from `from` on at which the plan's pattern matches, or -1; one byte at a time, for
// the few candidates at the end of the range that a vector filter cannot reach.
std::int64_t searchScalar(const PatternPlan& plan, const std::uint8_t* rangeStart,
                          std::int64_t from) noexcept;

} // namespace Tavo::search_detail
