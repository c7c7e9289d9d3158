#pragma once

#include "memory/byte_pattern.h"

#include <cstdint>

namespace memory_testing {

// The plain search, kept as the oracle that the add-on's fast search is checked against: every candidate in
// turn, one byte at a time. The offset from `rangeStart` of the lowest address at which `pattern` matches,
// or -1 when it matches nowhere.
//
// A candidate's first byte must equal values[0] exactly (the anchor; its mask is not applied), then every
// 64-bit word of the pattern must agree under its mask. The last length + 8 bytes of the range never start
// a match, so that every word read stays inside the range; a range not longer than that, a null start, a
// negative length or a pattern that was not parsed has no candidate at all.
std::int32_t referencePatternOffset(const Tavo::BytePattern& pattern, const std::uint8_t* rangeStart,
                                    std::int32_t rangeLength) noexcept;

} // namespace memory_testing
