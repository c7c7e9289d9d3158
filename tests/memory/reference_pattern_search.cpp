#include "reference_pattern_search.h"

#include <cstddef>
#include <cstring>

namespace memory_testing {
namespace {

std::uint64_t readWord(const std::uint8_t* at) noexcept {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word); // unaligned game memory is never read through a cast pointer
    return word;
}

// The search relies on these; a hand-made pattern that breaks them must not lead it past the range or
// past its own arrays.
bool isSearchable(const Tavo::BytePattern& pattern) noexcept {
    if (pattern.length < 0 || pattern.wordCount != pattern.length / 8 + 1) {
        return false;
    }
    const auto arrayBytes = static_cast<std::size_t>(pattern.wordCount) * 8;
    return pattern.values.size() >= arrayBytes && pattern.masks.size() >= arrayBytes;
}

} // namespace

std::int32_t referencePatternOffset(const Tavo::BytePattern& pattern, const std::uint8_t* rangeStart,
                                    std::int32_t rangeLength) noexcept {
    if (rangeStart == nullptr || !isSearchable(pattern)) {
        return -1;
    }
    // Candidates are the offsets below rangeLength - length - 8, worked out in integers so that no
    // pointer is ever formed outside the range.
    const std::int64_t candidateLimit =
        static_cast<std::int64_t>(rangeLength) - static_cast<std::int64_t>(pattern.length) - 8;
    const std::uint8_t anchor = pattern.values[0];
    const std::uint8_t* values = pattern.values.data();
    const std::uint8_t* masks = pattern.masks.data();

    for (std::int64_t offset = 0; offset < candidateLimit; ++offset) {
        const std::uint8_t* candidate = rangeStart + offset;
        if (*candidate != anchor) {
            continue;
        }
        bool matches = true;
        for (std::int32_t word = 0; word < pattern.wordCount; ++word) {
            const std::size_t at = static_cast<std::size_t>(word) * 8;
            const std::uint64_t difference = readWord(candidate + at) ^ readWord(values + at);
            if ((difference & readWord(masks + at)) != 0) {
                matches = false;
                break;
            }
        }
        if (matches) {
            return static_cast<std::int32_t>(offset);
        }
    }
    return -1;
}

} // namespace memory_testing
