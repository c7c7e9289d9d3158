/*
 * Checks what a PatternBlock records and logs when it is scanned over small synthetic images. Each
 * test plants a block's own parsed alternatives at known offsets, scans, and compares the block's
 * fields with those offsets. Where the log matters, a LogCapture must exist before the scan, and
 * its lines are read once at the end. The last two tests cover reading the four bytes at the
 * marker.
 */
#include "diagnostics/format_message.h"
#include "log_capture.h"
#include "memory/pattern_block.h"
#include "pattern_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using memory_testing::debugLine;
using memory_testing::errorLine;
using memory_testing::LogCapture;
using memory_testing::makeImage;
using memory_testing::plantPattern;
using memory_testing::writeLittleEndian32;
using Tavo::PatternBlock;

using Lines = std::vector<std::string>;

std::string foundLine(const std::string& block, const void* address, const std::string& rva,
                      int alternative) {
    // The text of %p depends on the C library, so the address is formatted at run time. `rva` is
    // the expected hexadecimal text in lower case without its prefix, such as "9c" for offset
    // 0x9C.
    return debugLine("Pattern for block '" + block +
                     "' found at address: " + Tavo::formatMessage("%p", address) + ". RVA: 0x" + rva +
                     ". Alternative: " + std::to_string(alternative));
}

std::int32_t sizeOf(const std::vector<std::uint8_t>& image) {
    return static_cast<std::int32_t>(image.size());
}

TEST(PatternBlock, StartsNotFoundWithItsPatternAsTheFirstAlternative) {
    const PatternBlock block("AOB_SOLMARA_OFFSET_GAMEENGINE", "48 8B 05 | ?? ?? ?? ??");
    EXPECT_FALSE(block.found);
    EXPECT_EQ(block.name, "AOB_SOLMARA_OFFSET_GAMEENGINE");
    ASSERT_EQ(block.alternatives.size(), 1u);
    EXPECT_EQ(block.alternatives[0].text, "48 8B 05 | ?? ?? ?? ??");
    // Three given bytes and four wildcards make 7; the marker `|` takes up no byte.
    EXPECT_EQ(block.alternatives[0].length, 7);
    EXPECT_EQ(block.customOffset, 0);
    EXPECT_EQ(block.alternativeIndex, -1);
    EXPECT_EQ(block.foundAddress, nullptr);
}

TEST(PatternBlock, AFoundMatchIsRecordedAndLoggedWithItsDistanceFromTheRangeStart) {
    LogCapture log;
    PatternBlock block("Engine", "48 8B 05 | ?? ?? ?? ??");
    auto image = makeImage(256);
    plantPattern(image, 0x9C, block.alternatives[0]);

    ASSERT_TRUE(block.scan(image.data(), sizeOf(image)));
    EXPECT_TRUE(block.found);
    EXPECT_EQ(block.foundAddress, image.data() + 0x9C);
    // The offset counts the pattern bytes in front of the marker: 48 8B 05 makes 3.
    EXPECT_EQ(block.customOffset, 3);
    EXPECT_EQ(block.alternativeIndex, 0);
    EXPECT_EQ(log.lines(), (Lines{foundLine("Engine", image.data() + 0x9C, "9c", 0)}));
}

TEST(PatternBlock, AnEarlierAlternativeWinsEvenWhereALaterOneLiesLower) {
    LogCapture log;
    PatternBlock block("Two", "48 8B 05 | ?? ?? ?? ??");
    block.addAlternative("E8 | ?? ?? ?? ?? 4C 8B C6");
    auto image = makeImage(256);
    plantPattern(image, 0x60, block.alternatives[0]);
    plantPattern(image, 0x10, block.alternatives[1]);

    ASSERT_TRUE(block.scan(image.data(), sizeOf(image)));
    EXPECT_EQ(block.alternativeIndex, 0);
    EXPECT_EQ(block.foundAddress, image.data() + 0x60);
    EXPECT_EQ(block.customOffset, 3);

    // Without the first, the second is taken, with its own marker.
    image[0x60] = 0xCC;
    // Overwriting its first byte has removed the match at 0x60. The same block is scanned again,
    // so the new result has to replace every field of the old one: index 0 becomes 1 and the
    // marker offset 3 becomes 1.
    ASSERT_TRUE(block.scan(image.data(), sizeOf(image)));
    EXPECT_EQ(block.alternativeIndex, 1);
    EXPECT_EQ(block.foundAddress, image.data() + 0x10);
    EXPECT_EQ(block.customOffset, 1);

    EXPECT_EQ(log.lines(), (Lines{foundLine("Two", image.data() + 0x60, "60", 0),
                                  foundLine("Two", image.data() + 0x10, "10", 1)}));
}

TEST(PatternBlock, AFailedSearchKeepsTheEarlierMatchButNotItsAlternativeIndex) {
    LogCapture log;
    PatternBlock block("Camera", "F3 0F 7F 0D | ?? ?? ?? ??");
    auto image = makeImage(128);
    plantPattern(image, 40, block.alternatives[0]);
    ASSERT_TRUE(block.scan(image.data(), sizeOf(image)));

    // A separate image lets the test see that foundAddress still points into the first one.
    const auto empty = makeImage(128);
    EXPECT_FALSE(block.scan(empty.data(), sizeOf(empty)));
    EXPECT_TRUE(block.found);
    EXPECT_EQ(block.foundAddress, image.data() + 40);
    EXPECT_EQ(block.customOffset, 4);
    // After a failure `found` still speaks of the earlier match. Only the return value and this
    // index tell that the latest scan matched nothing.
    EXPECT_EQ(block.alternativeIndex, -1);

    const Lines lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], errorLine("Can't find pattern for block 'Camera'!"));
}

TEST(PatternBlock, ABlockThatIsNeverFoundStaysUntouched) {
    LogCapture log;
    PatternBlock block("Missing", "4C 8B 05 | ?? ?? ?? ??");
    // A null start counts as a failed search and is logged like one, which is why two equal error
    // lines are expected below.
    EXPECT_FALSE(block.scan(nullptr, 4096));
    const auto image = makeImage(64);
    EXPECT_FALSE(block.scan(image.data(), sizeOf(image)));
    EXPECT_FALSE(block.found);
    EXPECT_EQ(block.foundAddress, nullptr);
    EXPECT_EQ(block.customOffset, 0);
    EXPECT_EQ(block.alternativeIndex, -1);
    EXPECT_FALSE(block.markedValue().has_value());
    EXPECT_EQ(log.lines(), (Lines{errorLine("Can't find pattern for block 'Missing'!"),
                                  errorLine("Can't find pattern for block 'Missing'!")}));
}

TEST(PatternBlock, TheMarkedValueIsReadUnsignedAndLittleEndian) {
    PatternBlock block("Queue", "48 8B 95 | ?? ?? ?? ?? 48 89 4C 24");
    auto image = makeImage(64);
    plantPattern(image, 5, block.alternatives[0]);
    // The pattern starts at 5 and its marker is 3 bytes in, so the value fills bytes 8 to 11 as F8
    // FF FF FF. Read as a signed number it would be -8.
    writeLittleEndian32(image, 5 + 3, 0xFFFF'FFF8);
    ASSERT_TRUE(block.scan(image.data(), sizeOf(image)));
    EXPECT_EQ(block.markedValue(), 0xFFFF'FFF8u);
}

TEST(PatternBlock, TheMarkedValueIsReadOnlyFromMatchedBytes) {
    struct Case {
        const char* text;
        bool readable;
    };
    const Case cases[] = {
        {"E8 | ?? ?? ?? ??", true},  // the four bytes end the pattern
        {"E8 | ?? ?? ??", false},    // the fourth would follow the match
        {"E8 ?? ?? ?? ?? |", false}, // the marker after the last byte
    };
    for (const Case& c : cases) {
        PatternBlock block("Call", c.text);
        auto image = makeImage(64);
        plantPattern(image, 8, block.alternatives[0]);
        // The value is written right behind the E8 at offset 8. A read needs marker offset + 4 to
        // be at most the pattern length: 1 + 4 fits in 5, but not in 4, and 5 + 4 does not fit in
        // 5. The scan itself succeeds in all three cases, so only readability differs.
        writeLittleEndian32(image, 9, 0x0403'0201);
        ASSERT_TRUE(block.scan(image.data(), sizeOf(image))) << c.text;
        EXPECT_EQ(block.markedValue().has_value(), c.readable) << c.text;
    }
}

} // namespace
