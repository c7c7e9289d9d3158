/*
 * Finds the lowest match of up to groupCapacity patterns in one walk over the range, 16 candidate
 * offsets at a time. Two byte comparisons per pattern pick the candidates and matchesAt confirms
 * them; a pattern leaves the filter list once its match is known. Patterns still open when the
 * blocks end are finished by searchScalar.
 */
#include "memory/search_kernels.h"

#include <emmintrin.h>

#include <algorithm>

namespace Tavo::search_detail {
namespace {

constexpr int blockBytes = 16;

struct AnchorFilter {
    int patternIndex;
    std::int32_t offsets[2];
    __m128i values[2]; // each anchor's value in every lane
};

__m128i loadBytes(const std::uint8_t* at) noexcept {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// Lane k is all ones where both anchors agree for the candidate block + k.
__m128i anchorsAgree(const AnchorFilter& filter, const std::uint8_t* block) noexcept {
    const __m128i first = _mm_cmpeq_epi8(loadBytes(block + filter.offsets[0]), filter.values[0]);
    const __m128i second = _mm_cmpeq_epi8(loadBytes(block + filter.offsets[1]), filter.values[1]);
    return _mm_and_si128(first, second);
}

} // namespace

void searchGroupSse2(const PatternPlan* plans, int count, const std::uint8_t* rangeStart,
                     std::int32_t rangeLength, std::int32_t* offsets) noexcept {
    AnchorFilter filters[groupCapacity];
    int activeCount = 0;
    std::int64_t candidateEnd = 0;
    std::int32_t furthestAnchor = 0;
    for (int i = 0; i < count && i < groupCapacity; ++i) {
        offsets[i] = -1;
        const PatternPlan& plan = plans[i];
        if (plan.pattern == nullptr) {
            continue;
        }
        // Null plans are skipped, so a filter's place differs from its pattern's; patternIndex
        // leads back to the plan and the offset slot.
        AnchorFilter& filter = filters[activeCount++];
        filter.patternIndex = i;
        for (int k = 0; k < 2; ++k) {
            filter.offsets[k] = plan.anchorOffsets[k];
            filter.values[k] = _mm_set1_epi8(static_cast<char>(plan.anchorValues[k]));
            furthestAnchor = std::max(furthestAnchor, plan.anchorOffsets[k]);
        }
        candidateEnd = std::max(candidateEnd, plan.candidateLimit);
    }

    // A block of candidates reads blockBytes bytes at each of its anchors; the blocks stop where that would
    // leave the range, and the candidates beyond are tried one by one.
    const std::int64_t blockStop =
        std::min(candidateEnd, static_cast<std::int64_t>(rangeLength) - furthestAnchor - blockBytes + 1);
    // With 100 bytes, a furthest anchor of 5 and a candidateEnd of 82, blockStop is 80: the last
    // block starts at 64, and offsets 80 and 81 are left to the scalar search.
    std::int64_t block = 0;
    for (; activeCount > 0 && block < blockStop; block += blockBytes) {
        const std::uint8_t* at = rangeStart + block;
        __m128i any = _mm_setzero_si128();
        for (int k = 0; k < activeCount; ++k) {
            any = _mm_or_si128(any, anchorsAgree(filters[k], at));
        }
        // One branch serves all patterns; which of them hit is worked out again only for blocks
        // that pass.
        if (_mm_movemask_epi8(any) == 0) {
            continue;
        }
        for (int k = 0; k < activeCount;) {
            const PatternPlan& plan = plans[filters[k].patternIndex];
            auto lanes = static_cast<unsigned>(_mm_movemask_epi8(anchorsAgree(filters[k], at)));
            std::int64_t match = -1;
            // Lanes are taken lowest first, so the first confirmed candidate is the lowest match:
            // bits 2 and 4 set try block + 2, then block + 4.
            for (; lanes != 0 && match < 0; lanes &= lanes - 1) {
                const std::int64_t candidate = block + __builtin_ctz(lanes);
                // Blocks run up to the group's largest limit, so a longer pattern can get
                // candidates past its own, where matchesAt could read beyond the range.
                if (candidate < plan.candidateLimit && matchesAt(*plan.pattern, rangeStart + candidate)) {
                    match = candidate;
                }
            }
            if (match < 0) {
                ++k;
                continue;
            }
            offsets[filters[k].patternIndex] = static_cast<std::int32_t>(match);
            // k stays put, because the filter moved into this place has not been tested on this
            // block yet.
            filters[k] = filters[--activeCount]; // the order of the filters does not matter
        }
    }
    for (int k = 0; k < activeCount; ++k) {
        const int i = filters[k].patternIndex;
        // Candidates below block have already been ruled out for these patterns.
        offsets[i] = static_cast<std::int32_t>(searchScalar(plans[i], rangeStart, block));
    }
}

} // namespace Tavo::search_detail
