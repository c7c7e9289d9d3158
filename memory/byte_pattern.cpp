#include "memory/byte_pattern.h"

#include "diagnostics/log.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Tavo {
namespace {

// Keeps the byte count, and wordCount * 8 with it, far inside a signed 32-bit value. Bytes beyond it are
// dropped; no real pattern comes near.
constexpr std::size_t maxPatternBytes = 0x3FFF'FFF0;

struct Nibble {
    std::uint8_t value;
    std::uint8_t mask;
};

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

std::uint8_t hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint8_t>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint8_t>(c - 'A' + 10);
    }
    return static_cast<std::uint8_t>(c - 'a' + 10);
}

Nibble readNibble(char c, const std::string& text) {
    if (c == '?') {
        return {0x0, 0x0};
    }
    if (isHexDigit(c)) {
        return {hexValue(c), 0xF};
    }
    logError("Pattern '%s' contains an illegal character '%c'", text.c_str(), c);
    return {0xF, 0xF}; // an illegal character still has to match, as F
}

} // namespace

BytePattern parseBytePattern(std::string text) {
    BytePattern pattern;
    pattern.text = std::move(text);
    const std::string& source = pattern.text;

    // Two characters make a byte, so half the text plus one spare word bounds every index written below.
    const std::size_t capacity = std::min(source.size() / 2, maxPatternBytes) + 8;
    pattern.values.assign(capacity, 0);
    pattern.masks.assign(capacity, 0);

    std::size_t byteCount = 0;
    std::int32_t customOffset = 0;
    bool highPending = false;
    Nibble high{0, 0};
    for (const char c : source) {
        if (c == ' ') {
            if (highPending) {
                logError("Pattern '%s' contains a single char for a 2-char byte.", source.c_str());
            }
            continue;
        }
        if (c == '|') {
            customOffset = static_cast<std::int32_t>(byteCount);
            continue;
        }
        const Nibble nibble = readNibble(c, source);
        if (!highPending) {
            high = nibble;
            highPending = true;
            continue;
        }
        highPending = false;
        if (byteCount < maxPatternBytes) {
            pattern.values[byteCount] = static_cast<std::uint8_t>(high.value << 4 | nibble.value);
            pattern.masks[byteCount] = static_cast<std::uint8_t>(high.mask << 4 | nibble.mask);
            ++byteCount;
        }
    }

    pattern.length = static_cast<std::int32_t>(byteCount);
    pattern.wordCount = pattern.length / 8 + 1;
    pattern.customOffset = customOffset;
    const auto arraySize = static_cast<std::size_t>(pattern.wordCount) * 8;
    pattern.values.resize(arraySize);
    pattern.masks.resize(arraySize);
    return pattern;
}

} // namespace Tavo
