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
    std::int32_t customOffset = 0;
    std::vector<std::string> logLines = {};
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
            .text = "48 8B 05 | ?? ?? ?? ?? 48 8B B8 A8 00 00 00 48 85 FF 74",
            .values = {0x48, 0x8B, 0x05, 0, 0, 0, 0, 0x48, 0x8B, 0xB8, 0xA8, 0, 0, 0, 0x48, 0x85, 0xFF, 0x74},
            .masks = {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                      0xFF, 0xFF},
            .length = 18,
            .wordCount = 3,
            .customOffset = 3},
        // Blanks between bytes are optional; letter case does not matter.
        ParseCase{
            .text = "48 8B 05", .values = {0x48, 0x8B, 0x05}, .masks = full(3), .length = 3, .wordCount = 1},
        ParseCase{
            .text = "488B05", .values = {0x48, 0x8B, 0x05}, .masks = full(3), .length = 3, .wordCount = 1},
        ParseCase{.text = "  ab cD  ", .values = {0xAB, 0xCD}, .masks = full(2), .length = 2, .wordCount = 1},
        // Nibble wildcards in both orders, and a wildcard byte.
        ParseCase{.text = "4? ?B ??",
                  .values = {0x40, 0x0B, 0x00},
                  .masks = {0xF0, 0x0F, 0x00},
                  .length = 3,
                  .wordCount = 1},
        // A blank inside a byte is reported once, and the next nibble still completes the byte.
        ParseCase{.text = "4 8",
                  .values = {0x48},
                  .masks = full(1),
                  .length = 1,
                  .wordCount = 1,
                  .logLines = {errorLine("Pattern '4 8' contains a single char for a 2-char byte.")}},
        // An illegal character is reported once and stands for the nibble F, which must match.
        ParseCase{.text = "4G",
                  .values = {0x4F},
                  .masks = full(1),
                  .length = 1,
                  .wordCount = 1,
                  .logLines = {errorLine("Pattern '4G' contains an illegal character 'G'")}},
        // A tab is no separator: it becomes the high nibble of the next byte, and the last nibble is left
        // over.
        ParseCase{.text = "48\t8B",
                  .values = {0x48, 0xF8},
                  .masks = full(2),
                  .length = 2,
                  .wordCount = 1,
                  .logLines = {errorLine("Pattern '48\t8B' contains an illegal character '\t'")}},
        // A lone nibble at the end is dropped without a message.
        ParseCase{.text = "48 8", .values = {0x48}, .masks = full(1), .length = 1, .wordCount = 1},
        // The marker counts whole bytes before it; with several, the last one counts.
        ParseCase{.text = "48 | 8B | 05",
                  .values = {0x48, 0x8B, 0x05},
                  .masks = full(3),
                  .length = 3,
                  .wordCount = 1,
                  .customOffset = 2},
        ParseCase{.text = "|48 8B", .values = {0x48, 0x8B}, .masks = full(2), .length = 2, .wordCount = 1},
        ParseCase{.text = "48 8B 05|",
                  .values = {0x48, 0x8B, 0x05},
                  .masks = full(3),
                  .length = 3,
                  .wordCount = 1,
                  .customOffset = 3},
        ParseCase{.text = "4|8 8B", .values = {0x48, 0x8B}, .masks = full(2), .length = 2, .wordCount = 1},
        // Word counts: a whole word more than the full words of the length.
        ParseCase{.text = "", .values = {}, .masks = {}, .length = 0, .wordCount = 1},
        ParseCase{.text = "01 02 03 04 05 06 07",
                  .values = {1, 2, 3, 4, 5, 6, 7},
                  .masks = full(7),
                  .length = 7,
                  .wordCount = 1},
        ParseCase{.text = "01 02 03 04 05 06 07 08",
                  .values = {1, 2, 3, 4, 5, 6, 7, 8},
                  .masks = full(8),
                  .length = 8,
                  .wordCount = 2},
        ParseCase{.text = "000102030405060708090A0B0C0D0E0F",
                  .values = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                  .masks = full(16),
                  .length = 16,
                  .wordCount = 3}));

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
