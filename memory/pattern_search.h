#pragma once

#include "memory/byte_pattern.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace Tavo {

// Where a pattern matches: the lowest offset from `rangeStart` at which the first byte equals values[0]
// exactly (its mask is not applied) and every 64-bit word of the pattern agrees under its mask. The last
// length + 8 bytes of the range never start a match, so that every word compared lies inside the range; a
// range not longer than that, a null start, a negative length or a pattern that was not parsed has none.

// The filter that picks candidates for the exact comparison. The answers never depend on it.
enum class SearchPath {
    Sse2, // baseline x86-64, every processor
    Avx2, // taken only where the processor and the operating system support it; SSE2 elsewhere
};

// AVX2 where it is supported, SSE2 otherwise.
SearchPath fastestSearchPath() noexcept;

// Patterns searched in one pass over the range; longer lists take one pass per this many.
inline constexpr std::size_t patternsPerPass = 8;

// For every pattern, the offset of its lowest match, or -1 when it matches nowhere; a null entry matches
// nowhere. Entries beyond the shorter of the two spans are left alone. It reads the range in place and
// allocates nothing.
void findPatternOffsets(std::span<const BytePattern* const> patterns, const std::uint8_t* rangeStart,
                        std::int32_t rangeLength, std::span<std::int32_t> offsets,
                        SearchPath path = fastestSearchPath()) noexcept;

// The same for one pattern.
std::int32_t findPatternOffset(const BytePattern& pattern, const std::uint8_t* rangeStart,
                               std::int32_t rangeLength, SearchPath path = fastestSearchPath()) noexcept;

} // namespace Tavo
