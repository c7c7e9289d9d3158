/*
 * Checks LogFile down to the bytes it writes: a stamp, a prefix chosen by the level code, the text
 * and a CR LF. The tests construct the log with a clock that always gives the same time, so whole
 * lines can be compared literally. Each test works in its own scratch directory and reads the file
 * back. Besides the format, they cover a closed log, a second open, a failed open, long lines and
 * several threads writing at once.
 */
#include "diagnostics/log_file.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_support::readBytes;
using testing_support::ScratchDirectory;

// 18:05:09 on 7 March 2024.
bool fixedClock(std::tm& now) {
    // Zeroes the fields that are not set below.
    now = std::tm{};
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024.
    now.tm_year = 2024 - 1900;
    now.tm_mon = 2;
    now.tm_mday = 7;
    now.tm_hour = 18;
    now.tm_min = 5;
    now.tm_sec = 9;
    return true;
}

TEST(LogFile, WritesOneFlushedLineWithStampPrefixAndText) {
    ScratchDirectory scratch;
    Tavo::LogFile log(&fixedClock);
    ASSERT_TRUE(log.open("test.log"));
    log.writeLine(5, "x");
    // Read while the file is still open: the line must already be on disk.
    EXPECT_EQ(readBytes("test.log"), "[07-03-2024 18:05:09] [>ERROR<] :: x\r\n");
}

struct PrefixCase {
    std::uint8_t level;
    const char* line;
};

class LogFilePrefixes : public testing::TestWithParam<PrefixCase> {};

TEST_P(LogFilePrefixes, EachLevelCodeCarriesItsPrefix) {
    ScratchDirectory scratch;
    Tavo::LogFile log(&fixedClock);
    ASSERT_TRUE(log.open("test.log"));
    log.writeLine(GetParam().level, "m");
    log.close();
    EXPECT_EQ(readBytes("test.log"), GetParam().line);
}

// Only codes 3 to 6 have a prefix. Any other code still writes its line, with nothing between the
// two spaces before "::". The cases take both neighbours of that range, 2 and 7, and both ends of
// the byte, 0 and 255.
INSTANTIATE_TEST_SUITE_P(Levels, LogFilePrefixes,
                         testing::Values(PrefixCase{3, "[07-03-2024 18:05:09] [USERMSG] :: m\r\n"},
                                         PrefixCase{4, "[07-03-2024 18:05:09] [ TAVO  ] :: m\r\n"},
                                         PrefixCase{5, "[07-03-2024 18:05:09] [>ERROR<] :: m\r\n"},
                                         PrefixCase{6, "[07-03-2024 18:05:09] [ DEBUG ] :: m\r\n"},
                                         PrefixCase{0, "[07-03-2024 18:05:09]  :: m\r\n"},
                                         PrefixCase{2, "[07-03-2024 18:05:09]  :: m\r\n"},
                                         PrefixCase{7, "[07-03-2024 18:05:09]  :: m\r\n"},
                                         PrefixCase{255, "[07-03-2024 18:05:09]  :: m\r\n"}));

TEST(LogFile, ClosedLogDropsLinesAndCreatesNoFile) {
    ScratchDirectory scratch;
    Tavo::LogFile log(&fixedClock);
    EXPECT_FALSE(log.isOpen());
    log.writeLine(5, "lost");
    // Neither constructing the log nor writing to it while closed may create a file.
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

TEST(LogFile, FirstOpenerKeepsTheFile) {
    ScratchDirectory scratch;
    Tavo::LogFile log(&fixedClock);
    ASSERT_TRUE(log.open("first.log"));
    // A second open reports success but changes nothing: the log keeps writing to the first file.
    EXPECT_TRUE(log.open("second.log"));
    log.writeLine(4, "a");
    log.close();
    EXPECT_FALSE(std::filesystem::exists("second.log"));
    EXPECT_EQ(readBytes("first.log"), "[07-03-2024 18:05:09] [ TAVO  ] :: a\r\n");
}

TEST(LogFile, OpeningInAMissingFolderFailsAndStaysClosed) {
    ScratchDirectory scratch;
    Tavo::LogFile log(&fixedClock);
    EXPECT_FALSE(log.open("no-such-folder/test.log"));
    EXPECT_FALSE(log.isOpen());
    // After the failed open, writing must still be harmless; the line is dropped.
    log.writeLine(5, "lost");
}

TEST(LogFile, LongLinesAreWrittenWhole) {
    ScratchDirectory scratch;
    Tavo::LogFile log(&fixedClock);
    ASSERT_TRUE(log.open("test.log"));
    const std::string text(9000, 'y');
    log.writeLine(6, text);
    log.close();
    EXPECT_EQ(readBytes("test.log"), "[07-03-2024 18:05:09] [ DEBUG ] :: " + text + "\r\n");
}

TEST(LogFile, LinesFromSeveralThreadsNeverInterleave) {
    ScratchDirectory scratch;
    Tavo::LogFile log(&fixedClock);
    ASSERT_TRUE(log.open("test.log"));
    constexpr int threadCount = 4;
    constexpr int linesPerThread = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        // The log is captured by reference because the threads share it, and t by value because
        // the loop goes on changing it.
        threads.emplace_back([&log, t] {
            // Number and letter belong together: thread 2 writes "thread 2 " and then 200 times
            // 'c'.
            const std::string text = "thread " + std::to_string(t) + " " + std::string(200, char('a' + t));
            for (int i = 0; i < linesPerThread; ++i) {
                log.writeLine(4, text);
            }
        });
    }
    for (auto& thread : threads) {
        // The threads use the local log, so they must all end before it is closed and read.
        thread.join();
    }
    log.close();

    std::istringstream lines(readBytes("test.log"));
    const std::regex whole(R"(\[07-03-2024 18:05:09\] \[ TAVO  \] :: thread ([0-3]) ([a-d]{200})\r)");
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, whole)) << line;
        // The pattern alone would accept a mixture of the letters a to d. Rebuilding the text from
        // the thread's number shows that the whole line came from one thread.
        EXPECT_EQ(match[2].str(), std::string(200, char('a' + std::stoi(match[1].str()))));
        ++count;
    }
    // 4 * 300 = 1200 lines, so none was lost or merged with another.
    EXPECT_EQ(count, threadCount * linesPerThread);
}

} // namespace
