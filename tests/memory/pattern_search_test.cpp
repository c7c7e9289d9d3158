#include "guarded_image.h"
#include "memory/pattern_search.h"
#include "pattern_image.h"
#include "reference_pattern_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using memory_testing::makeImage;
using memory_testing::plantPattern;
using Tavo::parseBytePattern;

// Every search implementation must give the same answers; each one is listed in the instantiation below.
using SearchFunction = decltype(&memory_testing::referencePatternOffset);

// The signature has to equal that of the reference search, noexcept included, because noexcept is
// part of the function type that the parameter uses.
std::int32_t findWithSse2(const Tavo::BytePattern& pattern, const std::uint8_t* start,
                          std::int32_t length) noexcept {
    return Tavo::findPatternOffset(pattern, start, length, Tavo::SearchPath::Sse2);
}

// Falls back to SSE2 on a processor without AVX2.
std::int32_t findWithAvx2(const Tavo::BytePattern& pattern, const std::uint8_t* start,
                          std::int32_t length) noexcept {
    return Tavo::findPatternOffset(pattern, start, length, Tavo::SearchPath::Avx2);
}

class PatternSearch : public testing::TestWithParam<SearchFunction> {
protected:
    std::int32_t find(const Tavo::BytePattern& pattern, const std::vector<std::uint8_t>& image) const {
        return find(pattern, image.data(), static_cast<std::int32_t>(image.size()));
    }
    // Taking the start and length separately lets a test pass a null start, or a length that
    // differs from the buffer's size.
    std::int32_t find(const Tavo::BytePattern& pattern, const std::uint8_t* start,
                      std::int32_t length) const {
        return GetParam()(pattern, start, length);
    }
};

TEST_P(PatternSearch, TheLowestMatchingAddressWins) {
    const Tavo::BytePattern pattern = parseBytePattern("48 8B ?? 05");
    auto image = makeImage(128);
    // The higher copy is planted first and the two differ in their wildcard byte, so neither
    // planting order nor equal bytes can explain the answer.
    plantPattern(image, 70, pattern, 0x11);
    plantPattern(image, 20, pattern, 0x22);
    EXPECT_EQ(find(pattern, image), 20);
}

TEST_P(PatternSearch, WildcardsFreeOnlyTheirOwnBits) {
    const Tavo::BytePattern pattern = parseBytePattern("48 ?? 4? ?B 05");
    struct Memory {
        std::vector<std::uint8_t> bytes;
        std::int32_t offset;
    };
    const Memory cases[] = {
        {{0x48, 0x77, 0x4A, 0x3B, 0x05}, 0},  {{0x48, 0x00, 0x40, 0x0B, 0x05}, 0},
        {{0x48, 0x77, 0x5A, 0x3B, 0x05}, -1}, // high nibble of "4?" differs
        {{0x48, 0x77, 0x4A, 0x3C, 0x05}, -1}, // low nibble of "?B" differs
        {{0x48, 0x77, 0x4A, 0x3B, 0x06}, -1},
    };
    for (const Memory& c : cases) {
        auto image = makeImage(32);
        std::copy(c.bytes.begin(), c.bytes.end(), image.begin());
        EXPECT_EQ(find(pattern, image), c.offset)
            << "memory starting " << int{c.bytes[2]} << " " << int{c.bytes[3]};
    }
}

TEST_P(PatternSearch, TheFirstByteIsComparedExactlyWhateverItsMask) {
    const Tavo::BytePattern wildcardFirst = parseBytePattern("?? 8B 05");
    const Tavo::BytePattern nibbleFirst = parseBytePattern("4? 8B 05");
    auto image = makeImage(64);
    image[3] = 0x01; // "??" would match it, but the anchor must be 0x00
    image[4] = 0x8B;
    image[5] = 0x05;
    image[13] = 0x41; // "4?" would match it, but the anchor must be 0x40
    image[14] = 0x8B;
    image[15] = 0x05;
    EXPECT_EQ(find(wildcardFirst, image), -1);
    EXPECT_EQ(find(nibbleFirst, image), -1);

    // With the exact anchors in place the same two positions match, which shows that only the
    // first bytes had ruled them out.
    image[3] = 0x00;
    image[13] = 0x40;
    EXPECT_EQ(find(wildcardFirst, image), 3);
    EXPECT_EQ(find(nibbleFirst, image), 13);
}

TEST_P(PatternSearch, EveryWordOfALongPatternMustAgree) {
    const Tavo::BytePattern pattern =
        parseBytePattern("48 8B 95 | ?? ?? ?? ?? 48 89 4C 24 ?? 48 8D 0C C1 48 89 4C 24 ?? 48 8D 44 24");
    ASSERT_EQ(pattern.length, 25);
    // The count is length / 8 + 1, here 25 / 8 + 1 = 4. The last word holds a single pattern byte,
    // number 24, and its other seven bytes are free.
    ASSERT_EQ(pattern.wordCount, 4);
    for (const std::size_t changed : {1u, 9u, 17u, 24u}) { // one byte in each compared word
        auto image = makeImage(96);
        plantPattern(image, 10, pattern);
        // Finding the unchanged copy first proves that the flipped bit alone causes the later -1.
        ASSERT_EQ(find(pattern, image), 10);
        image[10 + changed] ^= 0x01;
        EXPECT_EQ(find(pattern, image), -1) << "byte " << changed << " changed";
    }
}

TEST_P(PatternSearch, ARangeNotLongerThanLengthPlusEightHasNoCandidate) {
    const Tavo::BytePattern pattern = parseBytePattern("48 8B 05");
    auto image = makeImage(64);
    plantPattern(image, 0, pattern);
    // Candidates are the offsets below range length - pattern length - 8. A range of 11 leaves 11
    // - 3 - 8 = 0 of them, and 12 leaves just offset 0.
    EXPECT_EQ(find(pattern, image.data(), 3 + 8), -1);
    EXPECT_EQ(find(pattern, image.data(), 3 + 9), 0);
    EXPECT_EQ(find(pattern, image.data(), 3), -1);
    EXPECT_EQ(find(pattern, image.data(), 0), -1);
    EXPECT_EQ(find(pattern, image.data(), -1), -1);
    // Subtracting the pattern length and 8 from this value would overflow 32 bits, so the limit
    // has to be worked out in a wider type.
    EXPECT_EQ(find(pattern, image.data(), INT32_MIN), -1);
    EXPECT_EQ(find(pattern, nullptr, 64), -1);
}

TEST_P(PatternSearch, APatternThatWasNotParsedOrIsInconsistentMatchesNothing) {
    auto image = makeImage(64);
    image[0] = 0x00; // the anchor of an empty array of values
    Tavo::BytePattern unparsed;
    EXPECT_EQ(find(unparsed, image), -1);

    Tavo::BytePattern overlong = parseBytePattern("CC CC");
    // The image is otherwise all CC, so the pattern's bytes do occur in it; the -1 must come from
    // rejecting the word count, which is 1 for a length of 2.
    overlong.wordCount = 5; // would read past both its arrays and the range's safe end
    EXPECT_EQ(find(overlong, image), -1);
}

// The pattern is planted at every offset of a buffer; it must be found exactly where it was planted, unless
// it starts in the last length + 8 bytes, which never start a match.
TEST_P(PatternSearch, FindsAPatternAtEveryLegalOffsetAndNeverInTheTail) {
    constexpr std::size_t imageSize = 96;
    // The lengths lie around multiples of 8, where the word count steps up: 7 bytes take one word,
    // 8 take two, and 16 take three.
    for (const std::size_t length : {1u, 2u, 7u, 8u, 9u, 15u, 16u, 17u, 30u}) {
        std::string text = "48";
        for (std::size_t i = 1; i < length; ++i) {
            static const char* const bytes[] = {" ??", " 8B", " 4?", " ?5", " 0F", " 00"};
            text += bytes[i % 6];
        }
        const Tavo::BytePattern pattern = parseBytePattern(text);
        ASSERT_EQ(pattern.length, static_cast<std::int32_t>(length));
        for (std::size_t offset = 0; offset + length <= imageSize; ++offset) {
            auto image = makeImage(imageSize);
            plantPattern(image, offset, pattern, static_cast<std::uint8_t>(offset * 37));
            // For length 30 the last legal offset is 57, since 57 + 30 + 8 = 95 is below 96;
            // offset 58 must already give -1 although the pattern is there in full.
            const bool legal = offset + length + 8 < imageSize;
            EXPECT_EQ(find(pattern, image), legal ? static_cast<std::int32_t>(offset) : -1)
                << "length " << length << ", offset " << offset;
        }
    }
}

// The same over an image of several pages, at every offset around the start, the page boundaries and the
// end, where the vector filters' blocks, their prefetching and their scalar head and tail meet.
TEST_P(PatternSearch, FindsAPatternAtEveryOffsetAroundThePagesOfALargerImage) {
    constexpr std::size_t imageSize = 3 * 4096 + 77;
    const char* const texts[] = {"C3", "48 ?B ?? 05", "48 8B 05 ?? ?? ?? ?? 48",
                                 "E8 ?? ?? ?? ?? 48 8B 5C 24 ?? 48 83 C4 20"};
    for (const char* text : texts) {
        const Tavo::BytePattern pattern = parseBytePattern(text);
        const auto length = static_cast<std::size_t>(pattern.length);
        auto image = makeImage(imageSize);
        for (std::size_t offset = 0; offset + length <= imageSize; ++offset) {
            const bool nearBoundary =
                offset < 200 || offset % 4096 < 80 || offset % 4096 > 4096 - 80 || offset + 200 > imageSize;
            if (!nearBoundary) {
                continue;
            }
            plantPattern(image, offset, pattern, static_cast<std::uint8_t>(offset * 37));
            const bool legal = offset + length + 8 < imageSize;
            EXPECT_EQ(find(pattern, image), legal ? static_cast<std::int32_t>(offset) : -1)
                << text << " at offset " << offset;
            std::fill_n(image.begin() + static_cast<std::ptrdiff_t>(offset), length, std::uint8_t{0xCC});
        }
    }
}

// A range that starts right after an unreadable page and one that ends right before one: the search reads
// neither, whether it finds the pattern first thing, last thing or nowhere.
TEST_P(PatternSearch, ReadsNothingOutsideARangeBetweenUnreadablePages) {
    const Tavo::BytePattern pattern = parseBytePattern("48 8B 05 ?? ?? ?? ?? 48 8B");
    const auto length = static_cast<std::size_t>(pattern.length);
    for (const std::size_t size : {0u, 1u, 17u, 18u, 19u, 63u, 64u, 65u, 100u, 129u, 4095u, 4096u, 4097u,
                                   3u * 4096u + 1u, 16u * 4096u + 333u}) {
        memory_testing::GuardedImage guarded(size);
        for (std::uint8_t* start : {guarded.startAtGuard(), guarded.endAtGuard()}) {
            const auto rangeLength = static_cast<std::int32_t>(size);
            std::fill_n(start, size, std::uint8_t{0xCC});
            EXPECT_EQ(find(pattern, start, rangeLength), -1) << "empty range of " << size;
            if (size < length + 9) {
                continue;
            }
            const std::size_t lastLegal = size - length - 9;
            std::vector<std::uint8_t> copy(pattern.values.begin(), pattern.values.begin() + pattern.length);
            std::copy(copy.begin(), copy.end(), start + lastLegal);
            EXPECT_EQ(find(pattern, start, rangeLength), static_cast<std::int32_t>(lastLegal)) << size;
            std::copy(copy.begin(), copy.end(), start + lastLegal + 1); // into the tail, which starts none
            std::fill_n(start + lastLegal, 1, std::uint8_t{0xCC});
            EXPECT_EQ(find(pattern, start, rangeLength), -1) << size;
            std::copy(copy.begin(), copy.end(), start);
            EXPECT_EQ(find(pattern, start, rangeLength), 0) << size;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reference, PatternSearch, testing::Values(&memory_testing::referencePatternOffset));
INSTANTIATE_TEST_SUITE_P(Sse2, PatternSearch, testing::Values(&findWithSse2));
// On a processor without AVX2 this suite repeats the SSE2 path, so passing there says nothing
// about the AVX2 code.
INSTANTIATE_TEST_SUITE_P(Avx2, PatternSearch, testing::Values(&findWithAvx2));

} // namespace
