#include "memory/search_plan.h"

#include "memory/code_byte_frequency.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Tavo::search_detail {
namespace {

// Anchors and windows are chosen among the first bytes only: real patterns are far shorter, and a
// hand-made giant must not make the choice slow.
constexpr std::int64_t choiceBytes = 256;

std::uint64_t readWord(const std::uint8_t* at) noexcept {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word); // unaligned game memory is never read through a cast pointer
    return word;
}

// The search relies on these; a hand-made pattern that breaks them must not lead it past the range or
// past its own arrays.
bool isSearchable(const BytePattern& pattern) noexcept {
    if (pattern.length < 0 || pattern.wordCount != pattern.length / 8 + 1) {
        return false;
    }
    const auto arrayBytes = static_cast<std::size_t>(pattern.wordCount) * 8;
    return pattern.values.size() >= arrayBytes && pattern.masks.size() >= arrayBytes;
}

void chooseAnchors(const BytePattern& pattern, std::int64_t choiceEnd, PatternPlan& plan) noexcept {
    std::int64_t best[2] = {0, 0}; // the first byte is always known exactly
    std::uint32_t bestFrequency[2] = {codeByteFrequency(pattern.values[0]), 0xFFFF'FFFF};
    for (std::int64_t i = 1; i < choiceEnd; ++i) {
        if (pattern.masks[static_cast<std::size_t>(i)] != 0xFF) {
            continue;
        }
        const std::uint32_t frequency = codeByteFrequency(pattern.values[static_cast<std::size_t>(i)]);
        if (frequency < bestFrequency[0]) {
            best[1] = best[0];
            bestFrequency[1] = bestFrequency[0];
            best[0] = i;
            bestFrequency[0] = frequency;
        } else if (frequency < bestFrequency[1]) {
            best[1] = i;
            bestFrequency[1] = frequency;
        }
    }
    if (bestFrequency[1] == 0xFFFF'FFFF) {
        best[1] = best[0];
    }
    for (int k = 0; k < 2; ++k) {
        plan.anchorOffsets[k] = static_cast<std::int32_t>(best[k]);
        plan.anchorValues[k] = byteConstraint(pattern, best[k]).value;
    }
}

double shareOfCode(ByteConstraint constraint) noexcept {
    return maskedCodeByteFrequency(constraint.value, constraint.mask) / 1e6;
}

// The AVX2 filter rejects a block on the window's first two bytes and looks at the third only where those
// passed; each pass of the first two costs a mispredicted branch, each pass of all three a full exit to the
// confirmation, about eight times as much.
void chooseWindow(const BytePattern& pattern, std::int64_t choiceEnd, PatternPlan& plan) noexcept {
    double bestScore = 1e9;
    for (std::int64_t start = 0; start + windowBytes <= choiceEnd; ++start) {
        const ByteConstraint first = byteConstraint(pattern, start);
        const ByteConstraint second = byteConstraint(pattern, start + 1);
        const ByteConstraint third = byteConstraint(pattern, start + 2);
        const double pair = first.mask == 0xFF && second.mask == 0xFF
                                ? codeBytePairFrequency(first.value, second.value) / 1e6
                                : shareOfCode(first) * shareOfCode(second);
        const double score = pair + 8 * pair * shareOfCode(third);
        if (score < bestScore) {
            bestScore = score;
            plan.windowOffset = static_cast<std::int32_t>(start);
        }
    }
}

} // namespace

ByteConstraint byteConstraint(const BytePattern& pattern, std::int64_t index) noexcept {
    const auto at = static_cast<std::size_t>(index);
    if (index == 0) {
        return {pattern.values[0], 0xFF}; // the anchor is compared exactly, whatever its mask
    }
    const std::uint8_t mask = pattern.masks[at];
    return {static_cast<std::uint8_t>(pattern.values[at] & mask), mask};
}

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
    // Every one of these bytes is read by the word comparisons of a candidate, so each lies in the range.
    const std::int64_t choiceEnd = std::min(static_cast<std::int64_t>(pattern->wordCount) * 8, choiceBytes);
    chooseAnchors(*pattern, choiceEnd, plan);
    chooseWindow(*pattern, choiceEnd, plan);
    return plan;
}

bool matchesAt(const BytePattern& pattern, const std::uint8_t* candidate) noexcept {
    if (*candidate != pattern.values[0]) {
        return false;
    }
    const std::uint8_t* values = pattern.values.data();
    const std::uint8_t* masks = pattern.masks.data();
    for (std::int32_t word = 0; word < pattern.wordCount; ++word) {
        const std::size_t at = static_cast<std::size_t>(word) * 8;
        if (((readWord(candidate + at) ^ readWord(values + at)) & readWord(masks + at)) != 0) {
            return false;
        }
    }
    return true;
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
