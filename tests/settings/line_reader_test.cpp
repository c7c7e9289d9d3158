// The reader of the INI files' lines: the Windows C runtime's text mode done by hand on every platform, and
// cut into lines that hold at most a given number of characters.

#include "platform/text_file.h"
#include "settings/line_reader.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

using End = LineReader::LineEnd;
using testing_support::ScratchDirectory;
using testing_support::writeBytes;

struct Line {
    std::string text;
    End end;
    // Takes in how the line ended too, so the right text cut off for the wrong reason still fails.
    bool operator==(const Line&) const = default;
};

// PrintToString writes control bytes such as CR and NUL as escapes, so they show in a failure's
// message.
void PrintTo(const Line& line, std::ostream* out) {
    *out << testing::PrintToString(line.text) << " end " << static_cast<int>(line.end);
}

struct ReadCase {
    const char* name;
    std::string onDisk;
    std::vector<Line> lines; // up to and with the last
    // The two cases with a block of 16383 characters raise this, since at 511 they would end as
    // too long.
    std::size_t maxLength = 511;
};

// The file's lines through the reader, up to the last one.
std::vector<Line> readLines(const std::string& bytes, std::size_t maxLength, bool skipMark = false,
                            bool* markSkipped = nullptr) {
    writeBytes("in.txt", bytes);
    std::FILE* file = nullptr;
    EXPECT_EQ(platform::openFileForReading("in.txt", {}, file), platform::ReadOpening::opened);
    std::vector<Line> lines;
    // EXPECT_EQ records the failure and goes on, and ASSERT_EQ cannot stand in a function that
    // returns a value, so a null file is turned away here.
    if (file == nullptr) {
        return lines;
    }
    LineReader reader(file, maxLength);
    // Has to come before the first next(), while the reader is at the file's start; markSkipped
    // may not be null when skipMark is set.
    if (skipMark) {
        *markSkipped = reader.skipByteOrderMark();
    }
    for (;;) {
        Line line{{}, End::lineFeed};
        line.end = reader.next(line.text);
        // Checked before push_back: the first line is number 1 while the list is still empty.
        EXPECT_EQ(reader.lineNumber(), lines.size() + 1);
        lines.push_back(line);
        // End of file, Ctrl+Z and a line over the limit all stop the loop. A file that closes with
        // a line feed takes one more turn, which gives an empty last line.
        if (line.end != End::lineFeed) {
            break;
        }
    }
    std::fclose(file);
    return lines;
}

// As long as the default limit. Both strings stand above the table because objects of one source
// file are built in the order of their definition, and the table copies from them.
const std::string chars511(511, 'x');
const std::string block(16383, 'b'); // the reader's block less one byte: the CR below ends the first block

// "ab\x1a" and "cd" are separate literals since a hex escape takes in every hex digit after it, c
// and d among them. The string with a NUL gives its length, 3, or it would end at "a".
const ReadCase readCases[] = {
    {"CrLfPairsAreLineFeeds",
     "a\r\nb\r\n",
     {{"a", End::lineFeed}, {"b", End::lineFeed}, {"", End::endOfFile}}},
    {"LineFeedsAloneToo", "a\nb", {{"a", End::lineFeed}, {"b", End::endOfFile}}},
    {"LoneCarriageReturnsStay", "cd\r\re", {{"cd\r\re", End::endOfFile}}},
    {"EvenTheVeryLastByte", "ab\r", {{"ab\r", End::endOfFile}}},
    {"OnlyTheCrRightBeforeALineFeedGoes", "x\r\r\ny", {{"x\r", End::lineFeed}, {"y", End::endOfFile}}},
    {"CtrlZEndsTheTextAndSaysMoreFollowed",
     "ab\x1a"
     "cd\r\n",
     {{"ab", End::ctrlZ}}},
    {"CtrlZAsTheLastByteIsAnEnd", "a\nb\x1a", {{"a", End::lineFeed}, {"b", End::endOfFile}}},
    {"CrBeforeCtrlZStays", "a\r\x1a", {{"a\r", End::endOfFile}}},
    {"NulIsAnOrdinaryByte", std::string("a\0b", 3), {{std::string("a\0b", 3), End::endOfFile}}},
    {"AnEmptyFileIsOneEmptyLastLine", "", {{"", End::endOfFile}}},
    {"ALineOfTheLimitIsWhole", chars511 + "\nz", {{chars511, End::lineFeed}, {"z", End::endOfFile}}},
    {"ALineOfTheLimitAtTheEndIsWhole", chars511, {{chars511, End::endOfFile}}},
    {"ALineOverTheLimitEndsTheReading", chars511 + "yz\nnext", {{chars511, End::tooLong}}},
    {"ACrLfPairAcrossTwoBlocks", block + "\r\nz", {{block, End::lineFeed}, {"z", End::endOfFile}}, 100000},
    {"ALoneCrAtTheEndOfABlock", block + "\rz", {{block + "\rz", End::endOfFile}}, 100000},
};

class LineReading : public testing::TestWithParam<ReadCase> {};

TEST_P(LineReading, GivesTheLinesTheRuntimesTextModeGives) {
    ScratchDirectory scratch;
    const ReadCase& read = GetParam();
    EXPECT_EQ(readLines(read.onDisk, read.maxLength), read.lines);
}

#ifdef _WIN32
// The C runtime's own text mode is the authority the reader follows: the text it gives, joined again from
// the reader's lines, is the same.
TEST_P(LineReading, JoinedAgainIsWhatTheRuntimesTextModeReads) {
    ScratchDirectory scratch;
    const ReadCase& read = GetParam();
    std::string joined;
    // A limit of 1048576 leaves the lines of these cases whole, so the comparison is of the text
    // mode alone.
    for (const Line& line : readLines(read.onDisk, 1 << 20)) {
        joined += line.text + (line.end == End::lineFeed ? "\n" : "");
    }
    std::FILE* file = _wfopen(L"in.txt", L"r");
    ASSERT_NE(file, nullptr);
    std::string runtime;
    // ch is an int so that the byte 0xFF stays apart from EOF.
    for (int ch; (ch = std::fgetc(file)) != EOF;) {
        runtime.push_back(static_cast<char>(ch));
    }
    std::fclose(file);
    EXPECT_EQ(joined, runtime);
}
#endif

INSTANTIATE_TEST_SUITE_P(Files, LineReading, testing::ValuesIn(readCases),
                         [](const testing::TestParamInfo<ReadCase>& read) {
                             return std::string(read.param.name);
                         });

TEST(LineReader, PassesOverAByteOrderMarkAtTheStartOnly) {
    ScratchDirectory scratch;
    bool skipped = false;
    EXPECT_EQ(readLines("\xEF\xBB\xBF[a]\n", 511, true, &skipped),
              (std::vector<Line>{{"[a]", End::lineFeed}, {"", End::endOfFile}}));
    EXPECT_TRUE(skipped);
    EXPECT_EQ(readLines("\xEF\xBB[a]", 511, true, &skipped),
              (std::vector<Line>{{"\xEF\xBB[a]", End::endOfFile}}));
    // The call before left it true, so false here shows that this call set it. Two of the mark's
    // three bytes are no mark and stay in the text.
    EXPECT_FALSE(skipped);
    EXPECT_EQ(readLines("\xEF\xBB", 511, true, &skipped), (std::vector<Line>{{"\xEF\xBB", End::endOfFile}}));
    EXPECT_FALSE(skipped);
    EXPECT_EQ(readLines("\xEF\xBB\xBF", 511, false, nullptr),
              (std::vector<Line>{{"\xEF\xBB\xBF", End::endOfFile}}));
}

} // namespace
