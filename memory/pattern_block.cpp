#include "memory/pattern_block.h"

#include "diagnostics/log.h"
#include "memory/pattern_search.h"

#include <cstddef>
#include <cstring>
#include <limits>
#include <utility>

namespace Tavo {

PatternBlock::PatternBlock(std::string blockName, std::string_view patternText) : name(std::move(blockName)) {
    addAlternative(patternText);
}

void PatternBlock::addAlternative(std::string_view patternText) {
    alternatives.push_back(parseBytePattern(std::string(patternText)));
}

bool PatternBlock::scan(const std::uint8_t* rangeStart, std::int32_t rangeLength) noexcept {
    alternativeIndex = -1;
    constexpr auto maxIndex = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    for (std::size_t i = 0; i < alternatives.size() && i <= maxIndex; ++i) {
        const BytePattern& pattern = alternatives[i];
        const std::int32_t offset = findPatternOffset(pattern, rangeStart, rangeLength);
        if (offset < 0) {
            continue;
        }
        alternativeIndex = static_cast<std::int32_t>(i);
        customOffset = pattern.customOffset;
        found = true;
        foundAddress = rangeStart + offset;
        matchedLength = pattern.length;
        // The distance is below 2^31 (the range length is signed 32-bit), so it fits the 32-bit unsigned
        // long of Windows.
        logDebug("Pattern for block '%s' found at address: %p. RVA: 0x%lx. Alternative: %d", name.c_str(),
                 static_cast<const void*>(foundAddress), static_cast<unsigned long>(offset),
                 alternativeIndex);
        return true;
    }
    logError("Can't find pattern for block '%s'!", name.c_str());
    return false;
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
