#pragma once

#include "memory/byte_pattern.h"

#include <cstdint>

namespace Tavo::search_detail {

// Patterns searched together in one pass over the range: each owns one bit of a byte in the AVX2 filter's
// tables, and the SSE2 filter keeps as many side by side.
inline constexpr int groupCapacity = 8;

// The AVX2 filter tests this many consecutive pattern bytes per candidate.
inline constexpr int windowBytes = 3;

// What the vector filters need to know about one pattern, worked out once per search before the range is
// read.
struct PatternPlan {
    const BytePattern* pattern = nullptr; // null when the pattern can match nowhere in this range
    std::int64_t candidateLimit = 0;      // candidates are the offsets 0 to candidateLimit - 1
    // The two rarest bytes that must be equal exactly (the first byte or a fully given one); both are the
    // same byte when the pattern has only one. The SSE2 filter compares them.
    std::int32_t anchorOffsets[2] = {0, 0};
    std::uint8_t anchorValues[2] = {0, 0};
    // The start of the rarest run of windowBytes pattern bytes, for the AVX2 filter.
    std::int32_t windowOffset = 0;
};

// The constraint that a match puts on the pattern's byte at `index`: the first byte exactly, any other
// under its mask. index < wordCount * 8.
struct ByteConstraint {
    std::uint8_t value;
    std::uint8_t mask;
};
ByteConstraint byteConstraint(const BytePattern& pattern, std::int64_t index) noexcept;

PatternPlan planPattern(const BytePattern* pattern, const std::uint8_t* rangeStart,
                        std::int32_t rangeLength) noexcept;

// Whether the pattern matches at `candidate`: the first byte exactly, then every 64-bit word under its
// mask. Only for candidates below the plan's candidateLimit, whose words all lie inside the range.
bool matchesAt(const BytePattern& pattern, const std::uint8_t* candidate) noexcept;

// The lowest candidate from `from` on at which the plan's pattern matches, or -1; one byte at a time, for
// the few candidates at the end of the range that a vector filter cannot reach.
std::int64_t searchScalar(const PatternPlan& plan, const std::uint8_t* rangeStart,
                          std::int64_t from) noexcept;

} // namespace Tavo::search_detail
