/*
 * Checks the process-wide Globals instance, the tick arithmetic behind elapsed times, and the way
 * from the log functions to the log file. The arithmetic is tested through a function that takes
 * the start, counter and frequency as arguments, so extreme values need no real clock. The log
 * test works on the shared instance's own log file and must leave it closed.
 */
#include "diagnostics/globals.h"
#include "diagnostics/log.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <regex>
#include <sstream>

namespace {

using testing_support::readBytes;
using testing_support::ScratchDirectory;

TEST(Globals, HoldsTheFrameworkSpeedFactors) {
    // The instance is shared by all tests in the process, so these values hold only while a test
    // that changes a factor also puts it back.
    const Tavo::Globals& globals = Tavo::Globals::instance();
    EXPECT_FLOAT_EQ(globals.movementSpeed, 6.0f);
    EXPECT_FLOAT_EQ(globals.movementUpMultiplier, 0.7f);
    EXPECT_FLOAT_EQ(globals.rotationSpeed, 0.02f);
    EXPECT_GT(globals.performanceFrequency, 0);
    EXPECT_EQ(&globals, &Tavo::Globals::instance());
}

TEST(Globals, ElapsedTimeNeverGoesBackwards) {
    const Tavo::Globals& globals = Tavo::Globals::instance();
    const double first = globals.elapsedMilliseconds();
    const double second = globals.elapsedMilliseconds();
    EXPECT_GE(first, 0.0);
    // Equality is allowed because two readings can fall within the same tick.
    EXPECT_GE(second, first);
}

struct ElapsedCase {
    std::int64_t start;
    std::int64_t counter;
    std::int64_t frequency;
    double milliseconds;
};

class ElapsedMilliseconds : public testing::TestWithParam<ElapsedCase> {};

TEST_P(ElapsedMilliseconds, ScalesTicksToMillisecondsWithoutOverflow) {
    const ElapsedCase& c = GetParam();
    EXPECT_DOUBLE_EQ(Tavo::millisecondsBetween(c.start, c.counter, c.frequency), c.milliseconds);
}

constexpr auto maxTicks = std::numeric_limits<std::int64_t>::max();
constexpr auto minTicks = std::numeric_limits<std::int64_t>::min();

// The tick difference is multiplied by 1000 before it is divided by the frequency: from 1000 to
// 1003 at 3 ticks a second gives 3 * 1000 / 3 = 1000. A counter before the start gives a negative
// time. Where the difference or the product leaves the 64-bit range, it stays at the nearest end,
// so maxTicks * 1000 remains maxTicks before the division. A frequency of zero gives 0 instead of
// dividing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElapsedMilliseconds,
    testing::Values(ElapsedCase{0, 10'000'000, 10'000'000, 1000.0}, // one second of 100 ns ticks
                    ElapsedCase{500, 500, 10'000'000, 0.0}, ElapsedCase{1000, 1003, 3, 1000.0},
                    ElapsedCase{10, 0, 1000, -10.0},
                    ElapsedCase{0, maxTicks, 1000,
                                static_cast<double>(maxTicks) / 1000.0},               // product saturates
                    ElapsedCase{maxTicks, minTicks, 1, static_cast<double>(minTicks)}, // difference too
                    ElapsedCase{0, 5, 0, 0.0}));

// The framework log is closed unless someone opens it; this test opens it in a scratch folder and closes
// it again, so that the three log calls can be seen with their levels.
TEST(Log, CallsReachTheFrameworkLogWithTheirLevels) {
    ScratchDirectory scratch;
    Tavo::LogFile& log = Tavo::Globals::instance().logFile;
    // Guards the rest of the test: had another test left the shared log open, the lines would go
    // to that file.
    ASSERT_FALSE(log.isOpen());
    Tavo::logError("before %s", "opening"); // dropped: the log is closed
    ASSERT_TRUE(log.open(Tavo::logFileName));
    Tavo::logDebug("Pattern for block '%s' found. Alternative: %d", "AOB", 0);
    Tavo::logInfo("%s:: Feature not available.", "SolmaraAddon");
    Tavo::logError("Can't find pattern for block '%s'!", "AOB");
    // Closed before reading, and so that later tests find the shared log closed again.
    log.close();

    std::istringstream lines(readBytes(Tavo::logFileName));
    // These lines carry the real time, so just the shape of the stamp is matched.
    const char* stamp = R"(\[\d\d-\d\d-\d{4} \d\d:\d\d:\d\d\] )";
    // Lines end in CR LF and getline removes only the LF, which is why each pattern ends in \r.
    const std::regex expected[] = {
        std::regex(std::string(stamp) + R"(\[ DEBUG \] :: Pattern for block 'AOB' found\. Alternative: 0\r)"),
        std::regex(std::string(stamp) + R"(\[ TAVO  \] :: SolmaraAddon:: Feature not available\.\r)"),
        std::regex(std::string(stamp) + R"(\[>ERROR<\] :: Can't find pattern for block 'AOB'!\r)"),
    };
    std::string line;
    for (const std::regex& pattern : expected) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_TRUE(std::regex_match(line, pattern)) << line;
    }
    // Exactly three lines: the message logged before opening was dropped, not kept for later.
    EXPECT_FALSE(std::getline(lines, line));
}

} // namespace
