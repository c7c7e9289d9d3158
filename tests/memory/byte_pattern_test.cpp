#include "log_capture.h"
#include "memory/byte_pattern.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using memory_testing::errorLine;
using memory_testing::LogCapture;

struct ParseCase {
    std::string text;
    std::vector<std::uint8_t> values; // the first `length` entries; the rest must be zero
    std::vector<std::uint8_t> masks;
    std::int32_t length;
    std::int32_t wordCount;
    std::int32_t customOffset;
    std::vector<std::string> logLines;
};

class PatternText : public testing::TestWithParam<ParseCase> {};

TEST_P(PatternText, ParsesIntoValuesMasksAndCounts) {
    const ParseCase& c = GetParam();
    SCOPED_TRACE("pattern text: \"" + c.text + "\"");
    LogCapture log;
    const Tavo::BytePattern pattern = Tavo::parseBytePattern(c.text);

    EXPECT_EQ(pattern.text, c.text);
    EXPECT_EQ(pattern.length, c.length);
    EXPECT_EQ(pattern.wordCount, c.wordCount);
    EXPECT_EQ(pattern.customOffset, c.customOffset);

    // Whole words for the search, with don't-care zeros after the pattern's bytes.
    std::vector<std::uint8_t> values = c.values;
    std::vector<std::uint8_t> masks = c.masks;
    values.resize(static_cast<std::size_t>(c.wordCount) * 8, 0);
    masks.resize(static_cast<std::size_t>(c.wordCount) * 8, 0);
    EXPECT_EQ(pattern.values, values);
    EXPECT_EQ(pattern.masks, masks);

    EXPECT_EQ(log.lines(), c.logLines);
}

using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

// A byte of full mask repeated: the shape of most expected masks below.
Bytes full(std::size_t count) {
    return Bytes(count, 0xFF);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternText,
    testing::Values(
        // The game engine pattern: four wildcard bytes after the marker, fully given bytes from index 7 on.
        ParseCase{
            "48 8B 05 | ?? ?? ?? ?? 48 8B B8 A8 00 00 00 48 85 FF 74",
            {0x48, 0x8B, 0x05, 0, 0, 0, 0, 0x48, 0x8B, 0xB8, 0xA8, 0, 0, 0, 0x48, 0x85, 0xFF, 0x74},
            {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
            18,
            3,
            3,
            {}},
        // Blanks between bytes are optional; letter case does not matter.
        ParseCase{"48 8B 05", {0x48, 0x8B, 0x05}, full(3), 3, 1, 0, {}},
        ParseCase{"488B05", {0x48, 0x8B, 0x05}, full(3), 3, 1, 0, {}},
        ParseCase{"  ab cD  ", {0xAB, 0xCD}, full(2), 2, 1, 0, {}},
        // Nibble wildcards in both orders, and a wildcard byte.
        ParseCase{"4? ?B ??", {0x40, 0x0B, 0x00}, {0xF0, 0x0F, 0x00}, 3, 1, 0, {}},
        // A blank inside a byte is reported once, and the next nibble still completes the byte.
        ParseCase{"4 8",
                  {0x48},
                  full(1),
                  1,
                  1,
                  0,
                  {errorLine("Pattern '4 8' contains a single char for a 2-char byte.")}},
        // An illegal character is reported once and stands for the nibble F, which must match.
        ParseCase{
            "4G", {0x4F}, full(1), 1, 1, 0, {errorLine("Pattern '4G' contains an illegal character 'G'")}},
        // A tab is no separator: it becomes the high nibble of the next byte, and the last nibble is left
        // over.
        ParseCase{"48\t8B",
                  {0x48, 0xF8},
                  full(2),
                  2,
                  1,
                  0,
                  {errorLine("Pattern '48\t8B' contains an illegal character '\t'")}},
        // A lone nibble at the end is dropped without a message.
        ParseCase{"48 8", {0x48}, full(1), 1, 1, 0, {}},
        // The marker counts whole bytes before it; with several, the last one counts.
        ParseCase{"48 | 8B | 05", {0x48, 0x8B, 0x05}, full(3), 3, 1, 2, {}},
        ParseCase{"|48 8B", {0x48, 0x8B}, full(2), 2, 1, 0, {}},
        ParseCase{"48 8B 05|", {0x48, 0x8B, 0x05}, full(3), 3, 1, 3, {}},
        ParseCase{"4|8 8B", {0x48, 0x8B}, full(2), 2, 1, 0, {}},
        // Word counts: a whole word more than the full words of the length.
        ParseCase{"", {}, {}, 0, 1, 0, {}},
        ParseCase{"01 02 03 04 05 06 07", {1, 2, 3, 4, 5, 6, 7}, full(7), 7, 1, 0, {}},
        ParseCase{"01 02 03 04 05 06 07 08", {1, 2, 3, 4, 5, 6, 7, 8}, full(8), 8, 2, 0, {}},
        ParseCase{"000102030405060708090A0B0C0D0E0F",
                  {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                  full(16),
                  16,
                  3,
                  0,
                  {}}));

TEST(PatternText, EachBlankInsideAByteIsReportedAndEachIllegalCharacterByName) {
    LogCapture log;
    const Tavo::BytePattern pattern = Tavo::parseBytePattern("4  8 Z? x");
    EXPECT_EQ(pattern.length, 2);
    ASSERT_GE(pattern.values.size(), 2u);
    EXPECT_EQ(pattern.values[0], 0x48);
    EXPECT_EQ(pattern.masks[0], 0xFF);
    EXPECT_EQ(pattern.values[1], 0xF0);
    EXPECT_EQ(pattern.masks[1], 0xF0);
    EXPECT_EQ(log.lines(), (Lines{
                               errorLine("Pattern '4  8 Z? x' contains a single char for a 2-char byte."),
                               errorLine("Pattern '4  8 Z? x' contains a single char for a 2-char byte."),
                               errorLine("Pattern '4  8 Z? x' contains an illegal character 'Z'"),
                               errorLine("Pattern '4  8 Z? x' contains an illegal character 'x'"),
                           }));
}

} // namespace
