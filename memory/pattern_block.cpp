#include "memory/pattern_block.h"

#include "diagnostics/log.h"
#include "memory/pattern_search.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <limits>
#include <span>
#include <utility>

namespace Tavo {

PatternBlock::PatternBlock(std::string blockName, std::string_view patternText) : name(std::move(blockName)) {
    addAlternative(patternText);
}

void PatternBlock::addAlternative(std::string_view patternText) {
    alternatives.push_back(parseBytePattern(std::string(patternText)));
}

bool PatternBlock::scan(const std::uint8_t* rangeStart, std::int32_t rangeLength) noexcept {
    // The alternatives are searched a pass's worth at a time; the first of them that matches anywhere
    // wins, wherever a later one matches.
    constexpr auto indexCount = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) + 1;
    const std::size_t count = std::min(alternatives.size(), indexCount);
    SearchOutcome outcome;
    for (std::size_t first = 0; first < count && outcome.alternative < 0; first += patternsPerPass) {
        const std::size_t groupSize = std::min(patternsPerPass, count - first);
        std::array<const BytePattern*, patternsPerPass> group{};
        std::array<std::int32_t, patternsPerPass> offsets{};
        for (std::size_t k = 0; k < groupSize; ++k) {
            group[k] = &alternatives[first + k];
        }
        findPatternOffsets(std::span(group.data(), groupSize), rangeStart, rangeLength,
                           std::span(offsets.data(), groupSize));
        for (std::size_t k = 0; k < groupSize; ++k) {
            if (offsets[k] >= 0) {
                outcome = {static_cast<std::int32_t>(first + k), offsets[k]};
                break;
            }
        }
    }
    return record(rangeStart, outcome);
}

bool PatternBlock::record(const std::uint8_t* rangeStart, SearchOutcome outcome) noexcept {
    alternativeIndex = -1;
    if (rangeStart == nullptr || outcome.alternative < 0 || outcome.offset < 0 ||
        static_cast<std::size_t>(outcome.alternative) >= alternatives.size()) {
        logError("Can't find pattern for block '%s'!", name.c_str());
        return false;
    }
    const BytePattern& pattern = alternatives[static_cast<std::size_t>(outcome.alternative)];
    alternativeIndex = outcome.alternative;
    customOffset = pattern.customOffset;
    found = true;
    foundAddress = rangeStart + outcome.offset;
    matchedLength = pattern.length;
    // The distance is below 2^31 (the range length is signed 32-bit), so it fits the 32-bit unsigned long
    // of Windows.
    logDebug("Pattern for block '%s' found at address: %p. RVA: 0x%lx. Alternative: %d", name.c_str(),
             static_cast<const void*>(foundAddress), static_cast<unsigned long>(outcome.offset),
             alternativeIndex);
    return true;
}

std::optional<std::uint32_t> PatternBlock::markedValue() const noexcept {
    // customOffset never exceeds the pattern's length, but only the matched bytes are known to be there:
    // a marker in the last three bytes would read what follows the match.
    if (!found || foundAddress == nullptr || customOffset < 0 ||
        static_cast<std::int64_t>(customOffset) + 4 > matchedLength) {
        return std::nullopt;
    }
    unsigned char bytes[4];
    std::memcpy(bytes, foundAddress + customOffset, sizeof bytes);
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

} // namespace Tavo
