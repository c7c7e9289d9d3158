#include "memory/search_confirmation.h"

#include <algorithm>

namespace Tavo::search_detail {
namespace {

// The bytes that a constraint accepts, in descending order: its value with each combination of the bits
// that its mask leaves free. Costs a step per accepted byte, not per byte value.
class AcceptedBytes {
public:
    explicit AcceptedBytes(ByteConstraint constraint) noexcept
        : value_(constraint.value), free_(static_cast<unsigned>(~constraint.mask) & 0xFFu), next_(free_) {}

    bool next(unsigned& byte) noexcept {
        if (done_) {
            return false;
        }
        byte = value_ | next_;
        done_ = next_ == 0;
        next_ = (next_ - 1) & free_;
        return true;
    }

private:
    unsigned value_;
    unsigned free_;
    unsigned next_;
    bool done_ = false;
};

// Sets `bit` for every pair whose first byte `first` accepts and whose second `second` accepts; the word
// is read little-endian, so the first byte is the low one.
void allowPairs(std::uint8_t (&table)[1 << 16], ByteConstraint first, ByteConstraint second,
                std::uint8_t bit) noexcept {
    AcceptedBytes lows(first);
    for (unsigned low = 0; lows.next(low);) {
        AcceptedBytes highs(second);
        for (unsigned high = 0; highs.next(high);) {
            table[low | high << 8] |= bit;
        }
    }
}

constexpr ByteConstraint anyByte{0, 0};

} // namespace

void buildNeighbourFilter(NeighbourFilter& filter, const PatternPlan* plans, unsigned patterns) noexcept {
    std::memset(&filter, 0, sizeof filter);
    for (; patterns != 0; patterns &= patterns - 1) {
        const int i = __builtin_ctz(patterns);
        const PatternPlan& plan = plans[i];
        const auto bit = static_cast<std::uint8_t>(1u << i);
        const ByteConstraint anchor = byteConstraint(*plan.pattern, plan.anchorOffset);
        // The byte before a match is not part of it.
        const ByteConstraint previous =
            plan.anchorOffset > 0 ? byteConstraint(*plan.pattern, plan.anchorOffset - 1) : anyByte;
        allowPairs(filter.previous, previous, anchor, bit);
        allowPairs(filter.next, anchor, byteConstraint(*plan.pattern, plan.anchorOffset + 1), bit);
    }
}

GroupSearch::GroupSearch(const PatternPlan* plans, int count, const std::uint8_t* rangeStart,
                         std::int32_t rangeLength, std::int32_t* offsets) noexcept
    : plans_(plans), rangeStart_(rangeStart), offsets_(offsets) {
    std::int64_t anchorEnd = 0; // no candidate's anchor lies at or beyond it
    for (int i = 0; i < count && i < groupCapacity; ++i) {
        offsets[i] = -1;
        if (plans[i].pattern != nullptr) {
            unresolved_ |= 1u << i;
            anchorEnd = std::max(anchorEnd, plans[i].candidateLimit + plans[i].anchorOffset);
        }
    }
    // A block reads from the byte before it to the byte after it.
    blockEnd_ = std::min(anchorEnd, static_cast<std::int64_t>(rangeLength) - blockBytes);
}

void GroupSearch::searchHead() noexcept {
    for (unsigned bits = unresolved_; bits != 0; bits &= bits - 1) {
        const int i = __builtin_ctz(bits);
        const PatternPlan& plan = plans_[i];
        const std::int64_t end = std::min<std::int64_t>(plan.candidateLimit, blockBytes - plan.anchorOffset);
        for (std::int64_t candidate = 0; candidate < end; ++candidate) {
            if (matchesAt(*plan.pattern, rangeStart_ + candidate)) {
                offsets_[i] = static_cast<std::int32_t>(candidate);
                unresolved_ &= ~(1u << i);
                break;
            }
        }
    }
}

bool GroupSearch::confirm(const NeighbourFilter& filter, std::int64_t block, std::uint64_t flagged) noexcept {
    bool found = false;
    // Ascending positions give each pattern its candidates in ascending order, so the first confirmed one
    // is its lowest match.
    for (; flagged != 0 && unresolved_ != 0; flagged &= flagged - 1) {
        const std::int64_t position = block + __builtin_ctzll(flagged);
        if (!neighboursPass(filter, rangeStart_ + position)) {
            continue;
        }
        const std::uint8_t byte = rangeStart_[position];
        for (unsigned bits = unresolved_; bits != 0; bits &= bits - 1) {
            const int i = __builtin_ctz(bits);
            const PatternPlan& plan = plans_[i];
            const std::int64_t candidate = position - plan.anchorOffset;
            if (candidate >= 0 && candidate < plan.candidateLimit &&
                byteConstraint(*plan.pattern, plan.anchorOffset).accepts(byte) &&
                matchesAt(*plan.pattern, rangeStart_ + candidate)) {
                offsets_[i] = static_cast<std::int32_t>(candidate);
                unresolved_ &= ~(1u << i);
                found = true;
            }
        }
    }
    return found;
}

void GroupSearch::searchTail(std::int64_t position) noexcept {
    for (unsigned bits = unresolved_; bits != 0; bits &= bits - 1) {
        const int i = __builtin_ctz(bits);
        offsets_[i] = static_cast<std::int32_t>(
            searchScalar(plans_[i], rangeStart_, position - plans_[i].anchorOffset));
    }
    unresolved_ = 0;
}

} // namespace Tavo::search_detail
