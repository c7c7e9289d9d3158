#include "memory/search_kernels.h"

#include <immintrin.h>

#include <algorithm>

// Only the loop that reads the range is built for AVX2, through function attributes; the rest of the
// program stays baseline x86-64 and calls it only after processorSupportsAvx2().
#define SOLMARA_AVX2 __attribute__((target("avx2")))

namespace Tavo::search_detail {
namespace {

constexpr int blockBytes = 32;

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

void removePattern(NibbleTables& tables, std::uint8_t bit) noexcept {
    for (std::uint8_t& entry : tables.low[0]) { // no byte passes window byte 0 any more
        entry = static_cast<std::uint8_t>(entry & ~bit);
    }
}

SOLMARA_AVX2 inline __attribute__((always_inline)) __m256i load32(const std::uint8_t* at) noexcept {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

// The tables of one window byte, held in registers.
struct SlotTables {
    __m256i low;
    __m256i high;
};

// Byte k of the result holds the patterns that accept the byte at + k at this window byte.
SOLMARA_AVX2 inline __attribute__((always_inline)) __m256i slotPasses(SlotTables tables,
                                                                      const std::uint8_t* at) noexcept {
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i bytes = load32(at);
    const __m256i low = _mm256_and_si256(bytes, nibble);
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibble);
    return _mm256_and_si256(_mm256_shuffle_epi8(tables.low, low), _mm256_shuffle_epi8(tables.high, high));
}

static_assert(windowBytes == 3, "the kernel below tests three window bytes");

// Steps through the blocks of window positions from `position` while position < stop and returns the
// first one in which any pattern's window matches, its pattern bits in hits[0..31]; returns a position >=
// stop when there is none. Two window bytes already reject all but a few blocks in a hundred, so the third
// is looked up only for those. The tables stay in registers and the loop calls nothing, so no 256-bit
// value is ever kept on a stack whose 32-byte alignment Windows does not promise.
SOLMARA_AVX2 __attribute__((noinline)) std::int64_t nextHitBlock(const NibbleTables& source,
                                                                 const std::uint8_t* rangeStart,
                                                                 std::int64_t position, std::int64_t stop,
                                                                 std::uint8_t* hits) noexcept {
    const SlotTables first{load32(source.low[0]), load32(source.high[0])};
    const SlotTables second{load32(source.low[1]), load32(source.high[1])};
    // Byte k: the patterns whose whole window matches from at + k on, given `passed`, the patterns whose
    // first two window bytes do. The third byte's tables are loaded only here, to leave registers free.
    const auto completeWindow = [&source](__m256i passed, const std::uint8_t* at) SOLMARA_AVX2 {
        const SlotTables third{load32(source.low[2]), load32(source.high[2])};
        return _mm256_and_si256(passed, slotPasses(third, at + 2));
    };
    // Two blocks per step, so that the test and its branch are paid once for 64 positions.
    for (; position + blockBytes < stop; position += 2 * blockBytes) {
        const std::uint8_t* at = rangeStart + position;
        const __m256i early = _mm256_and_si256(slotPasses(first, at), slotPasses(second, at + 1));
        const __m256i late =
            _mm256_and_si256(slotPasses(first, at + blockBytes), slotPasses(second, at + blockBytes + 1));
        const __m256i either = _mm256_or_si256(early, late);
        if (_mm256_testz_si256(either, either) != 0) {
            continue;
        }
        const __m256i earlyMatches = completeWindow(early, at);
        if (_mm256_testz_si256(earlyMatches, earlyMatches) == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(hits), earlyMatches);
            return position;
        }
        const __m256i lateMatches = completeWindow(late, at + blockBytes);
        if (_mm256_testz_si256(lateMatches, lateMatches) == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(hits), lateMatches);
            return position + blockBytes;
        }
    }
    for (; position < stop; position += blockBytes) {
        const std::uint8_t* at = rangeStart + position;
        const __m256i passed = _mm256_and_si256(slotPasses(first, at), slotPasses(second, at + 1));
        if (_mm256_testz_si256(passed, passed) != 0) {
            continue;
        }
        const __m256i matches = completeWindow(passed, at);
        if (_mm256_testz_si256(matches, matches) == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(hits), matches);
            return position;
        }
    }
    return position;
}

} // namespace

void searchGroupAvx2(const PatternPlan* plans, int count, const std::uint8_t* rangeStart,
                     std::int32_t rangeLength, std::int32_t* offsets) noexcept {
    NibbleTables tables{};
    unsigned unresolved = 0;
    std::int64_t windowEnd = 0; // no candidate's window starts at or beyond it
    for (int i = 0; i < count && i < groupCapacity; ++i) {
        offsets[i] = -1;
        const PatternPlan& plan = plans[i];
        if (plan.pattern != nullptr) {
            addPattern(tables, plan, static_cast<std::uint8_t>(1u << i));
            unresolved |= 1u << i;
            windowEnd = std::max(windowEnd, plan.candidateLimit + plan.windowOffset);
        }
    }

    // A block reads blockBytes + windowBytes - 1 bytes from its position on; the blocks stop where that
    // would leave the range, and the candidates beyond are tried one by one.
    const std::int64_t blockStop =
        std::min(windowEnd, static_cast<std::int64_t>(rangeLength) - blockBytes - windowBytes + 2);
    std::int64_t position = 0;
    std::uint8_t hits[blockBytes];
    while (unresolved != 0 && position < blockStop) {
        position = nextHitBlock(tables, rangeStart, position, blockStop, hits);
        if (position >= blockStop) {
            break;
        }
        // Positions in ascending order give each pattern its candidates in ascending order, so the first
        // confirmed one is its lowest match.
        for (int k = 0; k < blockBytes; ++k) {
            for (unsigned bits = hits[k] & unresolved; bits != 0; bits &= bits - 1) {
                const int i = __builtin_ctz(bits);
                const PatternPlan& plan = plans[i];
                const std::int64_t candidate = position + k - plan.windowOffset;
                if (candidate >= 0 && candidate < plan.candidateLimit &&
                    matchesAt(*plan.pattern, rangeStart + candidate)) {
                    offsets[i] = static_cast<std::int32_t>(candidate);
                    unresolved &= ~(1u << i);
                    removePattern(tables, static_cast<std::uint8_t>(1u << i));
                }
            }
        }
        position += blockBytes;
    }
    for (unsigned bits = unresolved; bits != 0; bits &= bits - 1) {
        const int i = __builtin_ctz(bits);
        offsets[i] =
            static_cast<std::int32_t>(searchScalar(plans[i], rangeStart, position - plans[i].windowOffset));
    }
}

} // namespace Tavo::search_detail
