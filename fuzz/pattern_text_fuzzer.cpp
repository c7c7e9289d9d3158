// Any text parses into a pattern the search can use safely: the parser never fails, and what it builds
// keeps the promises the search relies on.

#include "fuzz/fuzz_check.h"
#include "memory/byte_pattern.h"
#include "memory/pattern_search.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    const Tavo::BytePattern pattern = Tavo::parseBytePattern(text);

    FUZZ_CHECK(pattern.text == text);
    FUZZ_CHECK(pattern.length >= 0);
    FUZZ_CHECK(static_cast<std::size_t>(pattern.length) <= size / 2); // two characters make a byte
    FUZZ_CHECK(pattern.wordCount == pattern.length / 8 + 1);
    FUZZ_CHECK(pattern.customOffset >= 0 && pattern.customOffset <= pattern.length);
    const auto arrayBytes = static_cast<std::size_t>(pattern.wordCount) * 8;
    FUZZ_CHECK(pattern.values.size() >= arrayBytes && pattern.masks.size() >= arrayBytes);
    for (std::size_t i = 0; i < pattern.values.size(); ++i) {
        if (i < static_cast<std::size_t>(pattern.length)) {
            FUZZ_CHECK((pattern.values[i] & ~pattern.masks[i]) == 0); // a wildcard nibble is stored as 0
        } else {
            FUZZ_CHECK(pattern.values[i] == 0 && pattern.masks[i] == 0); // the surplus never matters
        }
    }

    // The text itself as memory to search: a pattern found there lies inside it.
    const std::int32_t offset = Tavo::findPatternOffset(pattern, data, static_cast<std::int32_t>(size));
    FUZZ_CHECK(offset == -1 ||
               (offset >= 0 &&
                static_cast<std::size_t>(offset) + static_cast<std::size_t>(pattern.length) + 8 < size));
    return 0;
}
