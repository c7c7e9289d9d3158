#include "memory/search_plan.h"

#include "memory/code_byte_frequency.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace Tavo::search_detail {
namespace {

// Anchors are chosen among the first bytes only: real patterns are far shorter, and a hand-made giant must
// not make the choice slow.
constexpr std::int64_t choiceBytes = 256;

// The SSE2 filter's costs, in parts per million of code bytes (the unit of the frequency tables): a flagged
// position costs a look at its neighbours; one whose neighbours pass costs a slow confirmation, as much as
// many looks; one more value to compare with every byte costs as much as this many flagged positions.
constexpr double confirmationWeight = 64;
constexpr double comparisonCost = 3000;

constexpr ByteConstraint anyByte{0, 0};

// The search relies on these; a hand-made pattern that breaks them must not lead it past the range or
// past its own arrays.
bool isSearchable(const BytePattern& pattern) noexcept {
    if (pattern.length < 0 || pattern.wordCount != pattern.length / 8 + 1) {
        return false;
    }
    const auto arrayBytes = static_cast<std::size_t>(pattern.wordCount) * 8;
    return pattern.values.size() >= arrayBytes && pattern.masks.size() >= arrayBytes;
}

// Anchors lie below this, so that the byte after each is part of the pattern's words.
std::int64_t anchorEnd(const BytePattern& pattern) noexcept {
    return std::min(static_cast<std::int64_t>(pattern.wordCount) * 8, choiceBytes) - 1;
}

double shareOfCode(ByteConstraint constraint) noexcept {
    return maskedCodeByteFrequency(constraint.value, constraint.mask);
}

// How often code holds a byte pair that the two constraints accept, in parts per million of pairs.
double pairShareOfCode(ByteConstraint first, ByteConstraint second) noexcept {
    if (first.mask == 0xFF && second.mask == 0xFF) {
        return codeBytePairFrequency(first.value, second.value);
    }
    return shareOfCode(first) * shareOfCode(second) / 1e6;
}

// How often an anchor at `offset` passes the neighbour check: the byte before it (none before the first),
// the anchor and the byte after it, taking the two pairs as independent given the anchor.
double neighbourShare(const BytePattern& pattern, std::int64_t offset) noexcept {
    const ByteConstraint anchor = byteConstraint(pattern, offset);
    const ByteConstraint previous = offset > 0 ? byteConstraint(pattern, offset - 1) : anyByte;
    const double anchorShare = std::max(shareOfCode(anchor), 1.0);
    return pairShareOfCode(previous, anchor) * pairShareOfCode(anchor, byteConstraint(pattern, offset + 1)) /
           anchorShare;
}

// The AVX2 filter rejects a block on the window's first two bytes and looks at the third only where those
// passed; each pass of the first two costs a mispredicted branch, each pass of all three a confirmation,
// about eight times as much.
void chooseWindow(const BytePattern& pattern, PatternPlan& plan) noexcept {
    const std::int64_t choiceEnd = std::min(static_cast<std::int64_t>(pattern.wordCount) * 8, choiceBytes);
    double bestScore = 1e18;
    for (std::int64_t start = 0; start + windowBytes <= choiceEnd; ++start) {
        const double pair =
            pairShareOfCode(byteConstraint(pattern, start), byteConstraint(pattern, start + 1));
        const double score = pair + 8 * pair * shareOfCode(byteConstraint(pattern, start + 2)) / 1e6;
        if (score < bestScore) {
            bestScore = score;
            plan.windowOffset = static_cast<std::int32_t>(start);
        }
    }
}

// For one pattern, per value: the offset at which the pattern holds that value exactly and whose
// neighbours pass least often.
struct ExactAnchors {
    std::array<double, 256> confirmationCost;
    std::array<std::int32_t, 256> offset; // -1 where the value is not among the exact bytes
};

void findExactAnchors(const BytePattern& pattern, ExactAnchors& anchors) noexcept {
    anchors.offset.fill(-1);
    const std::int64_t end = anchorEnd(pattern);
    for (std::int64_t offset = 0; offset < end; ++offset) {
        const ByteConstraint anchor = byteConstraint(pattern, offset);
        if (anchor.mask != 0xFF) {
            continue;
        }
        const double cost = confirmationWeight * neighbourShare(pattern, offset);
        if (anchors.offset[anchor.value] < 0 || cost < anchors.confirmationCost[anchor.value]) {
            anchors.offset[anchor.value] = static_cast<std::int32_t>(offset);
            anchors.confirmationCost[anchor.value] = cost;
        }
    }
}

} // namespace

PatternPlan planPattern(const BytePattern* pattern, const std::uint8_t* rangeStart,
                        std::int32_t rangeLength) noexcept {
    PatternPlan plan;
    if (pattern == nullptr || rangeStart == nullptr || !isSearchable(*pattern)) {
        return plan;
    }
    // Worked out in integers so that no pointer is ever formed outside the range.
    plan.candidateLimit = static_cast<std::int64_t>(rangeLength) - pattern->length - 8;
    if (plan.candidateLimit <= 0) {
        return plan;
    }
    plan.pattern = pattern;
    chooseWindow(*pattern, plan);
    return plan;
}

void chooseExactAnchors(PatternPlan* plans, int count) noexcept {
    std::array<ExactAnchors, groupCapacity> anchors;
    unsigned uncovered = 0;
    for (int i = 0; i < count && i < groupCapacity; ++i) {
        if (plans[i].pattern != nullptr) {
            findExactAnchors(*plans[i].pattern, anchors[static_cast<std::size_t>(i)]);
            uncovered |= 1u << i;
        }
    }
    // Greedy weighted set cover: the value that costs least per pattern it serves, until all are served.
    // Every pattern holds at least its first byte exactly, so each round serves one at least.
    while (uncovered != 0) {
        double bestRatio = 0;
        unsigned bestServed = 0;
        int bestValue = -1;
        for (int value = 0; value < 256; ++value) {
            double cost = codeByteFrequency(static_cast<std::uint8_t>(value)) + comparisonCost;
            unsigned served = 0;
            for (unsigned bits = uncovered; bits != 0; bits &= bits - 1) {
                const auto i = static_cast<std::size_t>(__builtin_ctz(bits));
                if (anchors[i].offset[static_cast<std::size_t>(value)] >= 0) {
                    served |= 1u << i;
                    cost += anchors[i].confirmationCost[static_cast<std::size_t>(value)];
                }
            }
            if (served == 0) {
                continue;
            }
            const double ratio = cost / __builtin_popcount(served);
            if (bestValue < 0 || ratio < bestRatio) {
                bestRatio = ratio;
                bestServed = served;
                bestValue = value;
            }
        }
        for (unsigned bits = bestServed; bits != 0; bits &= bits - 1) {
            const auto i = static_cast<std::size_t>(__builtin_ctz(bits));
            plans[i].anchorOffset = anchors[i].offset[static_cast<std::size_t>(bestValue)];
        }
        uncovered &= ~bestServed;
    }
}

std::int64_t searchScalar(const PatternPlan& plan, const std::uint8_t* rangeStart,
                          std::int64_t from) noexcept {
    if (plan.pattern == nullptr) {
        return -1;
    }
    for (std::int64_t offset = std::max<std::int64_t>(from, 0); offset < plan.candidateLimit; ++offset) {
        if (matchesAt(*plan.pattern, rangeStart + offset)) {
            return offset;
        }
    }
    return -1;
}

} // namespace Tavo::search_detail
