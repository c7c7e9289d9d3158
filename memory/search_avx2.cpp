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

struct LoadedTables {
    __m256i low[windowBytes];
    __m256i high[windowBytes];
};

SOLMARA_AVX2 inline __attribute__((always_inline)) __m256i load32(const std::uint8_t* at) noexcept {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

// Byte k of the result holds the patterns whose window matches the bytes from at + k on.
SOLMARA_AVX2 inline __attribute__((always_inline)) __m256i windowMatches(const LoadedTables& tables,
                                                                         const std::uint8_t* at) noexcept {
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    __m256i result = _mm256_set1_epi8(-1);
    for (int j = 0; j < windowBytes; ++j) {
        const __m256i bytes = load32(at + j);
        const __m256i low = _mm256_and_si256(bytes, nibble);
        const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibble);
        const __m256i passes = _mm256_and_si256(_mm256_shuffle_epi8(tables.low[j], low),
                                                _mm256_shuffle_epi8(tables.high[j], high));
        result = _mm256_and_si256(result, passes);
    }
    return result;
}

// Steps through the blocks of window positions from `position` while position < stop and returns the
// first one in which any pattern passes, its pattern bits in hits[0..31]; returns a position >= stop when
// there is none. It calls nothing, so no 256-bit value is ever spilled to a stack whose 32-byte alignment
// Windows does not promise.
SOLMARA_AVX2 __attribute__((noinline)) std::int64_t nextHitBlock(const NibbleTables& source,
                                                                 const std::uint8_t* rangeStart,
                                                                 std::int64_t position, std::int64_t stop,
                                                                 std::uint8_t* hits) noexcept {
    LoadedTables tables;
    for (int j = 0; j < windowBytes; ++j) {
        tables.low[j] = load32(source.low[j]);
        tables.high[j] = load32(source.high[j]);
    }
    // Two blocks per step, so that the test and branch are paid once for 64 positions.
    for (; position + blockBytes < stop; position += 2 * blockBytes) {
        const __m256i first = windowMatches(tables, rangeStart + position);
        const __m256i second = windowMatches(tables, rangeStart + position + blockBytes);
        const __m256i either = _mm256_or_si256(first, second);
        if (_mm256_testz_si256(either, either) != 0) {
            continue;
        }
        if (_mm256_testz_si256(first, first) == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(hits), first);
            return position;
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(hits), second);
        return position + blockBytes;
    }
    for (; position < stop; position += blockBytes) {
        const __m256i matches = windowMatches(tables, rangeStart + position);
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
