// The pattern search on any pattern and any memory, checked against its definition written out byte by
// byte. Every search under test must give the definition's answer, and none may read outside the range
// (the memory sits in a heap block of its exact size, so AddressSanitizer sees a read one byte past it).
//
// Input: byte 0 gives the pattern length, byte 1 where (if anywhere) the pattern is planted into the
// memory, then per pattern byte a value and a mask choice; the rest is the memory.

#include "fuzz/fuzz_check.h"
#include "memory/byte_pattern.h"
#include "memory/pattern_search.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Search = std::int32_t (*)(const Tavo::BytePattern&, const std::uint8_t*, std::int32_t) noexcept;

struct SearchUnderTest {
    const char* name;
    Search search;
};

std::int32_t searchFastest(const Tavo::BytePattern& pattern, const std::uint8_t* memory,
                           std::int32_t length) noexcept {
    return Tavo::findPatternOffset(pattern, memory, length);
}

std::int32_t searchSse2(const Tavo::BytePattern& pattern, const std::uint8_t* memory,
                        std::int32_t length) noexcept {
    return Tavo::findPatternOffset(pattern, memory, length, Tavo::SearchPath::Sse2);
}

// The searches checked against the definition: the add-on's search on the fastest path the processor
// has, and on the SSE2 path every processor has.
const SearchUnderTest searchesUnderTest[] = {
    {"fastest", &searchFastest},
    {"sse2", &searchSse2},
};

// The lowest offset below length - pattern length - 8 whose first byte equals the pattern's first value
// exactly and whose every pattern byte agrees under its mask; -1 when there is none.
std::int32_t definedOffset(const Tavo::BytePattern& pattern, const std::uint8_t* memory,
                           std::int32_t length) {
    const std::int64_t limit = static_cast<std::int64_t>(length) - pattern.length - 8;
    for (std::int64_t offset = 0; offset < limit; ++offset) {
        if (memory[offset] != pattern.values[0]) {
            continue;
        }
        bool matches = true;
        for (std::int32_t i = 0; i < pattern.length && matches; ++i) {
            matches = ((memory[offset + i] ^ pattern.values[static_cast<std::size_t>(i)]) &
                       pattern.masks[static_cast<std::size_t>(i)]) == 0;
        }
        if (matches) {
            return static_cast<std::int32_t>(offset);
        }
    }
    return -1;
}

char hexDigit(unsigned nibble) {
    return "0123456789ABCDEF"[nibble & 0xFu];
}

// The pattern as text, so that it is also what the parser makes of a text: per byte both nibbles given,
// one of them a wildcard, or both.
std::string patternText(const std::uint8_t* choices, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t value = choices[2 * i];
        const unsigned wildcards = choices[2 * i + 1] & 3u; // bit 0: high nibble, bit 1: low nibble
        text += (wildcards & 1u) != 0 ? '?' : hexDigit(value >> 4u);
        text += (wildcards & 2u) != 0 ? '?' : hexDigit(value);
        text += ' ';
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::size_t patternBytes = data[0] % 40u;
    const std::size_t plantChoice = data[1];
    if (size < 2 + 2 * patternBytes) {
        return 0;
    }
    const Tavo::BytePattern pattern = Tavo::parseBytePattern(patternText(data + 2, patternBytes));
    FUZZ_CHECK(static_cast<std::size_t>(pattern.length) == patternBytes);

    const std::uint8_t* rest = data + 2 + 2 * patternBytes;
    std::vector<std::uint8_t> memory(rest, data + size);
    // Half the inputs carry the pattern somewhere, so that matches are common and not only misses.
    if (plantChoice >= 128 && memory.size() >= patternBytes) {
        const std::size_t at = (plantChoice - 128) % (memory.size() - patternBytes + 1);
        for (std::size_t i = 0; i < patternBytes; ++i) {
            memory[at + i] =
                static_cast<std::uint8_t>((memory[at + i] & ~pattern.masks[i]) | pattern.values[i]);
        }
    }

    const auto length = static_cast<std::int32_t>(memory.size());
    const std::int32_t expected = definedOffset(pattern, memory.data(), length);
    for (const SearchUnderTest& underTest : searchesUnderTest) {
        const std::int32_t found = underTest.search(pattern, memory.data(), length);
        if (found != expected) {
            std::fprintf(stderr, "%s search: offset %d, by definition %d\n", underTest.name, found, expected);
        }
        FUZZ_CHECK(found == expected);
    }
    return 0;
}
