#include "memory/search_kernels.h"

#include <immintrin.h>

#include <algorithm>

// Only the loop that reads the range is built for AVX2, through function attributes; the rest of the
// program stays baseline x86-64 and calls it only after processorSupportsAvx2().
#define SOLMARA_AVX2 __attribute__((target("avx2")))

namespace Tavo::search_detail {
namespace {

constexpr int blockBytes = 32;

// The hardware prefetcher alone leaves the loop waiting for memory; this far ahead it does not.
constexpr std::int64_t prefetchDistance = 8192;

// Teddy-style tables: entry n of low[j] has bit i set when pattern i accepts a byte with the low nibble n
// at window byte j, high[j] likewise for the high nibble. A byte passes for pattern i when both of its
// nibbles do. Each row is written twice, once per 128-bit lane of the shuffle.
struct NibbleTables {
    std::uint8_t low[windowBytes][32];
    std::uint8_t high[windowBytes][32];
};

void addPattern(NibbleTables& tables, const PatternPlan& plan, std::uint8_t bit) noexcept {
    for (int j = 0; j < windowBytes; ++j) {
        const ByteConstraint constraint = byteConstraint(*plan.pattern, plan.windowOffset + j);
        for (unsigned nibble = 0; nibble < 16; ++nibble) {
            const bool lowPasses = ((nibble ^ constraint.value) & constraint.mask & 0xF) == 0;
            const bool highPasses = ((nibble ^ (constraint.value >> 4)) & (constraint.mask >> 4)) == 0;
            for (unsigned lane = 0; lane < 32; lane += 16) {
                if (lowPasses) {
                    tables.low[j][nibble + lane] |= bit;
                }
                if (highPasses) {
                    tables.high[j][nibble + lane] |= bit;
                }
            }
        }
    }
}

// What the loop needs besides the range: the patterns, and where it writes what it found.
struct GroupState {
    const PatternPlan* plans;
    std::int32_t* offsets;
    unsigned unresolved;
    // Room for blockBytes bytes in the caller's frame, so that the loop's own frame never needs the 32-byte
    // alignment that Windows does not promise.
    std::uint8_t* hits;
};

SOLMARA_AVX2 inline __attribute__((always_inline)) __m256i load32(const std::uint8_t* at) noexcept {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

// The tables of one window byte, held in registers.
struct SlotTables {
    __m256i low;
    __m256i high;
};

// The low and the high nibble of each byte, as shuffle indices.
struct Nibbles {
    __m256i low;
    __m256i high;
};

SOLMARA_AVX2 inline __attribute__((always_inline)) Nibbles nibblesOf(__m256i bytes) noexcept {
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    return {_mm256_and_si256(bytes, nibble), _mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibble)};
}

// Byte k of the result holds the patterns that accept byte k at this window byte.
SOLMARA_AVX2 inline __attribute__((always_inline)) __m256i slotPasses(SlotTables tables,
                                                                      Nibbles nibbles) noexcept {
    return _mm256_and_si256(_mm256_shuffle_epi8(tables.low, nibbles.low),
                            _mm256_shuffle_epi8(tables.high, nibbles.high));
}

static_assert(windowBytes == 3, "the kernel below tests three window bytes");

// Tries the windows of one block whose bytes in `matches` hold the patterns whose whole window matched
// there, byte k for the window that starts at `start` + k, in ascending order; records each pattern's
// first confirmed candidate, which is its lowest match, and takes it out of `first`, so that no window
// byte passes for it any more. The scalar work calls nothing, so that the tables stay in registers.
SOLMARA_AVX2 inline __attribute__((always_inline)) void confirmHits(GroupState& state, __m256i matches,
                                                                    std::int64_t start,
                                                                    const std::uint8_t* rangeStart,
                                                                    SlotTables& first) noexcept {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(state.hits), matches);
    const auto empty =
        static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(matches, _mm256_setzero_si256())));
    for (unsigned lanes = ~empty; lanes != 0 && state.unresolved != 0; lanes &= lanes - 1) {
        const int k = __builtin_ctz(lanes);
        for (unsigned bits = state.hits[k] & state.unresolved; bits != 0; bits &= bits - 1) {
            const int i = __builtin_ctz(bits);
            const PatternPlan& plan = state.plans[i];
            const std::int64_t candidate = start + k - plan.windowOffset;
            if (candidate >= 0 && candidate < plan.candidateLimit &&
                matchesAt(*plan.pattern, rangeStart + candidate)) {
                state.offsets[i] = static_cast<std::int32_t>(candidate);
                state.unresolved &= ~(1u << i);
                // No byte passes window byte 0 for this pattern any more.
                first.low = _mm256_andnot_si256(_mm256_set1_epi8(static_cast<char>(1u << i)), first.low);
            }
        }
    }
}

// The block's loop state: the tables in registers, and the first window byte's results of the block
// before, whose last byte starts the window that ends in this block's first byte.
struct BlockLoop {
    SlotTables first;
    SlotTables second;
    __m256i previousFirst;
};

// One block of 32 bytes from `position`: byte k of the result holds the patterns whose first two window
// bytes match the window that starts at position - 1 + k. Both window bytes are looked up in the same
// nibbles; the first byte's results are moved one byte on, across the two 128-bit lanes, to meet the
// second's.
SOLMARA_AVX2 inline __attribute__((always_inline)) __m256i twoWindowBytes(BlockLoop& loop,
                                                                          const std::uint8_t* at) noexcept {
    const Nibbles nibbles = nibblesOf(load32(at));
    const __m256i first = slotPasses(loop.first, nibbles);
    const __m256i second = slotPasses(loop.second, nibbles);
    const __m256i shifted =
        _mm256_alignr_epi8(first, _mm256_permute2x128_si256(loop.previousFirst, first, 0x21), 15);
    loop.previousFirst = first;
    return _mm256_and_si256(shifted, second);
}

// Byte k: the patterns whose whole window matches from start + k on, given `passed`, the patterns whose
// first two window bytes do; `at` is start + 2, where the third bytes lie. The third byte's tables are
// loaded only here, to leave registers free.
SOLMARA_AVX2 inline __attribute__((always_inline)) __m256i
completeWindow(const NibbleTables& source, __m256i passed, const std::uint8_t* at) noexcept {
    const SlotTables third{load32(source.low[2]), load32(source.high[2])};
    return _mm256_and_si256(passed, slotPasses(third, nibblesOf(load32(at))));
}

// Two blocks from `position`, so that the test and its branch are paid once for 64 windows; returns
// whether every pattern is found.
SOLMARA_AVX2 inline __attribute__((always_inline)) bool searchTwoBlocks(const NibbleTables& source,
                                                                        GroupState& state, BlockLoop& loop,
                                                                        const std::uint8_t* rangeStart,
                                                                        std::int64_t position) noexcept {
    const std::uint8_t* at = rangeStart + position;
    const __m256i early = twoWindowBytes(loop, at);
    const __m256i late = twoWindowBytes(loop, at + blockBytes);
    const __m256i either = _mm256_or_si256(early, late);
    if (_mm256_testz_si256(either, either) != 0) {
        return false;
    }
    const __m256i earlyMatches = completeWindow(source, early, at + 1);
    if (_mm256_testz_si256(earlyMatches, earlyMatches) == 0) {
        confirmHits(state, earlyMatches, position - 1, rangeStart, loop.first);
    }
    const __m256i lateMatches = completeWindow(source, late, at + blockBytes + 1);
    if (_mm256_testz_si256(lateMatches, lateMatches) == 0) {
        confirmHits(state, lateMatches, position + blockBytes - 1, rangeStart, loop.first);
    }
    return state.unresolved == 0;
}

// Steps through the blocks from `position` (0) while position < stop and confirms the hits on the way,
// until every pattern is found; returns a position such that every window starting before position - 1
// was looked at. Two window bytes already reject all but a few blocks in a hundred, so the third is looked
// up only for those. The tables stay in registers and the loop calls nothing, so no 256-bit value is ever
// kept on a stack whose 32-byte alignment Windows does not promise.
SOLMARA_AVX2 __attribute__((noinline)) std::int64_t
searchBlocks(const NibbleTables& source, GroupState& state, const std::uint8_t* rangeStart,
             std::int64_t position, std::int64_t stop) noexcept {
    BlockLoop loop{{load32(source.low[0]), load32(source.high[0])},
                   {load32(source.low[1]), load32(source.high[1])},
                   _mm256_setzero_si256()}; // no window starts before the range
    // While the range goes on far enough, each step asks for the memory that a later one will read.
    for (; position + prefetchDistance < stop; position += 2 * blockBytes) {
        _mm_prefetch(reinterpret_cast<const char*>(rangeStart + position + prefetchDistance), _MM_HINT_T0);
        if (searchTwoBlocks(source, state, loop, rangeStart, position)) {
            return position + 2 * blockBytes;
        }
    }
    for (; position + blockBytes < stop; position += 2 * blockBytes) {
        if (searchTwoBlocks(source, state, loop, rangeStart, position)) {
            return position + 2 * blockBytes;
        }
    }
    for (; position < stop && state.unresolved != 0; position += blockBytes) {
        const std::uint8_t* at = rangeStart + position;
        const __m256i passed = twoWindowBytes(loop, at);
        if (_mm256_testz_si256(passed, passed) != 0) {
            continue;
        }
        const __m256i matches = completeWindow(source, passed, at + 1);
        if (_mm256_testz_si256(matches, matches) == 0) {
            confirmHits(state, matches, position - 1, rangeStart, loop.first);
        }
    }
    return position;
}

} // namespace

void searchGroupAvx2(const PatternPlan* plans, int count, const std::uint8_t* rangeStart,
                     std::int32_t rangeLength, std::int32_t* offsets) noexcept {
    NibbleTables tables{};
    std::uint8_t hits[blockBytes];
    GroupState state{plans, offsets, 0, hits};
    std::int64_t windowEnd = 0; // no candidate's window starts at or beyond it
    for (int i = 0; i < count && i < groupCapacity; ++i) {
        offsets[i] = -1;
        const PatternPlan& plan = plans[i];
        if (plan.pattern != nullptr) {
            addPattern(tables, plan, static_cast<std::uint8_t>(1u << i));
            state.unresolved |= 1u << i;
            windowEnd = std::max(windowEnd, plan.candidateLimit + plan.windowOffset);
        }
    }

    // A block reads blockBytes + windowBytes - 1 bytes from its position on; the blocks stop where that
    // would leave the range, and the candidates beyond are tried one by one.
    const std::int64_t blockStop =
        std::min(windowEnd, static_cast<std::int64_t>(rangeLength) - blockBytes - windowBytes + 2);
    const std::int64_t position =
        state.unresolved != 0 && blockStop > 0 ? searchBlocks(tables, state, rangeStart, 0, blockStop) : 0;
    // The blocks looked at every window that starts before position - 1.
    for (unsigned bits = state.unresolved; bits != 0; bits &= bits - 1) {
        const int i = __builtin_ctz(bits);
        offsets[i] = static_cast<std::int32_t>(
            searchScalar(plans[i], rangeStart, position - 1 - plans[i].windowOffset));
    }
}

} // namespace Tavo::search_detail
