/*
 * Splits a list of patterns into groups of at most patternsPerPass, plans each pattern against the
 * range and hands the group to one of two vector kernels, which write the offsets. The search for
 * a single pattern takes the same route with a list of one. Plans live only for their group's
 * pass.
 */
#include "memory/pattern_search.h"

#include "memory/cpu_features.h"
#include "memory/search_kernels.h"
#include "memory/search_plan.h"

#include <algorithm>
#include <array>

namespace Tavo {

// The kernels ignore entries past groupCapacity, so a larger group would leave offsets unwritten.
static_assert(patternsPerPass == static_cast<std::size_t>(search_detail::groupCapacity));

SearchPath fastestSearchPath() noexcept {
    return processorSupportsAvx2() ? SearchPath::Avx2 : SearchPath::Sse2;
}

void findPatternOffsets(std::span<const BytePattern* const> patterns, const std::uint8_t* rangeStart,
                        std::int32_t rangeLength, std::span<std::int32_t> offsets, SearchPath path) noexcept {
    // Avx2 can be requested on any processor; without this second test the kernel's instructions
    // would fault where they are unsupported.
    const bool avx2 = path == SearchPath::Avx2 && processorSupportsAvx2();
    const std::size_t count = std::min(patterns.size(), offsets.size());
    for (std::size_t first = 0; first < count; first += patternsPerPass) {
        // 19 patterns give groups of 8, 8 and 3.
        const std::size_t groupSize = std::min(patternsPerPass, count - first);
        std::array<search_detail::PatternPlan, patternsPerPass> plans;
        for (std::size_t k = 0; k < groupSize; ++k) {
            plans[k] = search_detail::planPattern(patterns[first + k], rangeStart, rangeLength);
        }
        const auto size = static_cast<int>(groupSize);
        if (avx2) {
            search_detail::searchGroupAvx2(plans.data(), size, rangeStart, rangeLength, &offsets[first]);
        } else {
            search_detail::searchGroupSse2(plans.data(), size, rangeStart, rangeLength, &offsets[first]);
        }
    }
}

std::int32_t findPatternOffset(const BytePattern& pattern, const std::uint8_t* rangeStart,
                               std::int32_t rangeLength, SearchPath path) noexcept {
    const BytePattern* const patterns[] = {&pattern};
    std::int32_t offset = -1;
    findPatternOffsets(patterns, rangeStart, rangeLength, std::span(&offset, 1), path);
    return offset;
}

} // namespace Tavo
