#include "memory/search_confirmation.h"
#include "memory/search_kernels.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>

namespace Tavo::search_detail {
namespace {

constexpr int partBytes = 16;
static_assert(blockBytes % partBytes == 0);

// The hardware prefetcher alone leaves the loop waiting for memory; this far ahead it does not.
constexpr std::int64_t prefetchDistance = 8192;

// The blocks with flagged positions are queued and looked at after the run of blocks that filled the
// queue, so that the loop that compares the bytes has no branch that depends on them.
struct FlaggedBlock {
    std::int64_t position;
    std::uint64_t flagged;
};
constexpr int queueCapacity = 256;

// The distinct anchor values of the patterns whose bits are set.
struct AnchorValues {
    std::array<std::uint8_t, groupCapacity> values{};
    int count = 0;
};

AnchorValues anchorValues(const PatternPlan* plans, unsigned patterns) noexcept {
    AnchorValues result;
    for (; patterns != 0; patterns &= patterns - 1) {
        const PatternPlan& plan = plans[__builtin_ctz(patterns)];
        const std::uint8_t value = byteConstraint(*plan.pattern, plan.anchorOffset).value;
        const auto end = result.values.begin() + result.count;
        if (std::find(result.values.begin(), end, value) == end) {
            result.values[static_cast<std::size_t>(result.count++)] = value;
        }
    }
    return result;
}

__m128i loadPart(const std::uint8_t* at) noexcept {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// The flagged positions of the block at `at`.
template <int ValueCount>
inline __attribute__((always_inline)) std::uint64_t flaggedPositions(const __m128i (&wanted)[ValueCount],
                                                                     const std::uint8_t* at) noexcept {
    std::uint64_t flagged = 0;
    for (int part = 0; part < blockBytes / partBytes; ++part) {
        const __m128i bytes = loadPart(at + part * partBytes);
        __m128i any = _mm_cmpeq_epi8(bytes, wanted[0]);
        for (int k = 1; k < ValueCount; ++k) {
            any = _mm_or_si128(any, _mm_cmpeq_epi8(bytes, wanted[k]));
        }
        flagged |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(any)))
                   << (part * partBytes);
    }
    return flagged;
}

// Steps through the blocks from `position` while position < end and the queue has room, and queues those
// with flagged positions; returns how many it queued. Each value is compared with every byte; the count is
// a template argument so that the values stay in registers.
template <int ValueCount>
int queueFlaggedBlocks(const AnchorValues& anchors, const std::uint8_t* rangeStart, std::int64_t& position,
                       std::int64_t end, FlaggedBlock* queue) noexcept {
    __m128i wanted[ValueCount];
    for (int k = 0; k < ValueCount; ++k) {
        wanted[k] = _mm_set1_epi8(static_cast<char>(anchors.values[static_cast<std::size_t>(k)]));
    }
    int queued = 0;
    std::int64_t at = position;
    // While the range goes on far enough, each block asks for the memory that a later one will read.
    for (; at + prefetchDistance < end && queued < queueCapacity; at += blockBytes) {
        _mm_prefetch(reinterpret_cast<const char*>(rangeStart + at + prefetchDistance), _MM_HINT_T0);
        const std::uint64_t flagged = flaggedPositions(wanted, rangeStart + at);
        queue[queued] = {at, flagged};
        queued += flagged != 0 ? 1 : 0;
    }
    for (; at < end && queued < queueCapacity; at += blockBytes) {
        const std::uint64_t flagged = flaggedPositions(wanted, rangeStart + at);
        queue[queued] = {at, flagged};
        queued += flagged != 0 ? 1 : 0;
    }
    position = at;
    return queued;
}

using QueueStep = int (*)(const AnchorValues&, const std::uint8_t*, std::int64_t&, std::int64_t,
                          FlaggedBlock*) noexcept;

constexpr std::array<QueueStep, groupCapacity> queueSteps = {
    &queueFlaggedBlocks<1>, &queueFlaggedBlocks<2>, &queueFlaggedBlocks<3>, &queueFlaggedBlocks<4>,
    &queueFlaggedBlocks<5>, &queueFlaggedBlocks<6>, &queueFlaggedBlocks<7>, &queueFlaggedBlocks<8>};

} // namespace

void searchGroupSse2(const PatternPlan* plans, int count, const std::uint8_t* rangeStart,
                     std::int32_t rangeLength, std::int32_t* offsets) noexcept {
    std::array<PatternPlan, groupCapacity> anchored{};
    const int size = std::clamp(count, 0, groupCapacity);
    std::copy_n(plans, size, anchored.begin());
    chooseExactAnchors(anchored.data(), size);
    GroupSearch search(anchored.data(), size, rangeStart, rangeLength, offsets);
    search.searchHead();

    NeighbourFilter filter;
    std::array<FlaggedBlock, queueCapacity> queue;
    std::int64_t position = blockBytes; // the blocks need the byte before them
    bool rebuild = true;
    while (search.unresolved() != 0 && position < search.blockEnd()) {
        if (rebuild) { // at the start and once a pattern is found, for those that remain
            buildNeighbourFilter(filter, anchored.data(), search.unresolved());
            rebuild = false;
        }
        const AnchorValues anchors = anchorValues(anchored.data(), search.unresolved());
        const int queued = queueSteps[static_cast<std::size_t>(anchors.count - 1)](
            anchors, rangeStart, position, search.blockEnd(), queue.data());
        for (int k = 0; k < queued && search.unresolved() != 0; ++k) {
            const FlaggedBlock& block = queue[static_cast<std::size_t>(k)];
            if (needsConfirmation(filter, rangeStart + block.position, block.flagged) &&
                search.confirm(filter, block.position, block.flagged)) {
                rebuild = true;
            }
        }
    }
    search.searchTail(position);
}

} // namespace Tavo::search_detail
