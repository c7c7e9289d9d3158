#pragma once

#include "memory/search_plan.h"

#include <cstdint>
#include <cstring>

// The SSE2 path's second stage and its bookkeeping: what it does with the positions its filter flags.

namespace Tavo::search_detail {

// The SSE2 filter reads the range a block of blockBytes positions at a time and flags, in a mask, bit k
// for position block + k, every position that holds one of the anchor values: each position of a match's
// anchor and, in machine code, about one other in two blocks.
inline constexpr int blockBytes = 64;

// The second look at a flagged position: the anchor byte with the byte before it and with the byte after
// it, each pair read as a little-endian 16-bit word. Entry bit i is set where pattern i allows the pair; a
// position passes when some pattern allows both of its pairs.
// 128 KiB, which the search keeps on its stack: it allocates nothing.
struct NeighbourFilter {
    std::uint8_t previous[1 << 16]; // indexed by the previous byte and the anchor
    std::uint8_t next[1 << 16];     // indexed by the anchor and the next byte
};

// Fills the filter for the patterns whose bits are set in `patterns`.
void buildNeighbourFilter(NeighbourFilter& filter, const PatternPlan* plans, unsigned patterns) noexcept;

inline std::uint16_t readPair(const std::uint8_t* at) noexcept {
    std::uint16_t pair = 0;
    std::memcpy(&pair, at, sizeof pair);
    return pair;
}

// Whether a flagged position passes the neighbour filter.
inline bool neighboursPass(const NeighbourFilter& filter, const std::uint8_t* at) noexcept {
    return (filter.previous[readPair(at - 1)] & filter.next[readPair(at)]) != 0;
}

// Whether a block with flagged positions needs the slow confirmation: when one of its lowest two or highest
// two flagged positions passes the neighbour filter, or when it has a fifth. Nearly every block has at most
// four, so this takes them without a branch that depends on their number. `flagged` is not 0; reads from the
// byte before the block to the byte after it.
inline bool needsConfirmation(const NeighbourFilter& filter, const std::uint8_t* block,
                              std::uint64_t flagged) noexcept {
    const int highest = blockBytes - 1 - __builtin_clzll(flagged);
    const std::uint64_t top = std::uint64_t{1} << highest;
    const std::uint64_t second = flagged & (flagged - 1);
    const std::uint64_t third = second & (second - 1);
    const std::uint64_t fourth = third & (third - 1);
    const std::uint64_t fifth = fourth & (fourth - 1);
    // Where there are fewer than four, the highest stands in for the missing ones.
    const int positions[4] = {__builtin_ctzll(flagged), __builtin_ctzll(second | top),
                              __builtin_ctzll(third | top), highest};
    unsigned passed = 0;
    for (const int position : positions) {
        const std::uint8_t* at = block + position;
        passed |= static_cast<unsigned>(filter.previous[readPair(at - 1)] & filter.next[readPair(at)]);
    }
    return (passed != 0) | (fifth != 0);
}

// The patterns of one pass and what the pass found of them so far.
class GroupSearch {
public:
    // Sets every offset to -1. `plans` must outlive the search.
    GroupSearch(const PatternPlan* plans, int count, const std::uint8_t* rangeStart, std::int32_t rangeLength,
                std::int32_t* offsets) noexcept;

    // The bits of the patterns not found yet.
    unsigned unresolved() const noexcept { return unresolved_; }

    // The filters' blocks start at the multiples of blockBytes from blockBytes on, below this: each lies
    // inside the range together with the byte before it and the byte after it, and some pattern's anchor
    // may lie in it.
    std::int64_t blockEnd() const noexcept { return blockEnd_; }

    // Searches the candidates whose anchors lie before the first block one by one.
    void searchHead() noexcept;

    // Tries the flagged positions of one block whose neighbours pass, in ascending order, as anchors of the
    // unresolved patterns; returns whether it found one.
    bool confirm(const NeighbourFilter& filter, std::int64_t block, std::uint64_t flagged) noexcept;

    // Searches the candidates whose anchors lie at or beyond `position` one by one, for the patterns still
    // unresolved.
    void searchTail(std::int64_t position) noexcept;

private:
    const PatternPlan* plans_;
    const std::uint8_t* rangeStart_;
    std::int32_t* offsets_;
    unsigned unresolved_ = 0;
    std::int64_t blockEnd_ = 0;
};

} // namespace Tavo::search_detail
