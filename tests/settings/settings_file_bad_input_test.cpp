// Settings files as a player's disk may hold them: damaged, edited by hand, made by other tools, or not a
// file at all. Each is loaded at start-up and then saved over by a new shortcut; none may crash the add-on,
// the toggle key is F3 or the stored one, and a save that fails leaves what was there whole.

#include "settings/settings_store.h"
#include "support/hang_guard.h"
#include "support/scratch_directory.h"
#include "support/settings_file_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using namespace SolmaraAddon;
using testing_support::readBytes;
using testing_support::writeBytes;

constexpr std::uint32_t f3 = 0x72000000;
constexpr std::uint32_t f5 = 0x74000000;          // ToggleKey=1946157056
constexpr std::uint32_t ctrlShiftF5 = 0x74000101; // what every case saves afterwards
const std::string savedCtrlShiftF5 = testing_support::savedSettingsFile("1946157313");
constexpr const char* openFailure = "<info> [CDataFile::Load] Unable to open file. Does it exist?\n";
constexpr const char* saveFailure = "<error> [CDataFile::Save] Unable to save file.\n";

struct BadFile {
    const char* name;
    std::string bytes;
    std::uint32_t expectedKey; // packed, as the file stores it
};

void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.name;
}

std::string binaryJunk() {
    // A fixed sequence, so a failure can be replayed; every byte value occurs.
    std::string bytes;
    std::uint32_t state = 0x2545F491u;
    for (int i = 0; i < 4096; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes.push_back(static_cast<char>(i < 256 ? i : static_cast<int>(state & 0xFFu)));
    }
    return bytes;
}

const BadFile badFiles[] = {
    {"Empty", "", f3},
    {"BinaryJunk", binaryJunk(), f3},
    {"NulBytesBeforeTheKey", std::string("\0\0\0ToggleKey=1946157056\r\n", 25), f3},
    {"NulBytesAfterTheNumber", std::string("ToggleKey=1946157056\0\0\r\n", 24), f5},
    {"OneLineOfOneMegabyteEndsTheLoad", std::string(1 << 20, 'x') + "\r\nToggleKey=1946157056\r\n", f3},
    {"OneMegabyteNumberIsCutAndSaturates", "ToggleKey=" + std::string(1 << 20, '7') + "\r\n", f3},
    {"NoFinalLineEnd", "X=1\r\nToggleKey=1946157056", f5},
    {"CarriageReturnsOnlyMakeOneLine", "ToggleKey=1946157056\rX=1\r", f5},
    {"CarriageReturnsOnlyBehindAComment", "; mine\rToggleKey=1946157056\r", f3},
    {"LineFeedsOnly", "X=1\nToggleKey=1946157056\n", f5},
    {"ByteOrderMarkJoinsTheFirstKeysName", "\xEF\xBB\xBFToggleKey=1946157056\r\n", f3},
    {"ByteOrderMarkOnALineOfItsOwn", "\xEF\xBB\xBF\r\nToggleKey=1946157056\r\n", f5},
    {"NumberAboveThirtyTwoBitsKeepsItsLowBits", "ToggleKey=6241124352\r\n", f5},
    {"AllOnesReadsAsNoKey", "ToggleKey=4294967295\r\n", f3},
    {"NumberBeyondSixtyFourBits", "ToggleKey=99999999999999999999999999\r\n", f3},
    {"NegativeNumberWrapsToItsLowBits", "ToggleKey=-2348810240\r\n", f5},
    {"MinusOne", "ToggleKey=-1\r\n", f3},
    {"NegativeBeyondSixtyFourBits", "ToggleKey=-99999999999999999999999999\r\n", f3},
};

// The settings file lies in the working directory; the file class reports on standard output.
class BadSettingsFile : public testing::Test {
protected:
    void SetUp() override { testing::internal::CaptureStdout(); }
    void TearDown() override {
        const std::string output = reportsTaken ? std::string() : testing::internal::GetCapturedStdout();
        if (HasFailure()) {
            std::fputs(output.c_str(), stdout); // the failures' own messages went into the capture too
        }
    }
    std::string reports() {
        reportsTaken = true;
        return testing::internal::GetCapturedStdout();
    }

    // The binding start-up would use after loading the file.
    static KeyBinding loaded() {
        KeyBinding binding;
        setDefaultToggleKey(binding);
        PictureSettings picture;
        KeyBinding noLightsOffKey; // not looked at here
        loadSettings(binding, picture, noLightsOffKey);
        return binding;
    }

    static void saveCtrlShiftF5() {
        KeyBinding binding;
        unpackToggleKey(ctrlShiftF5, binding);
        saveSettings(binding, PictureSettings{}, KeyBinding{});
    }

    testing_support::ScratchDirectory scratch;
    bool reportsTaken = false;
};

// Every report is one whole line with the file class's prefix.
void expectOnlyReportLines(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(line.rfind("<info> ", 0) == 0 || line.rfind("<warn> ", 0) == 0 ||
                    line.rfind("<error> ", 0) == 0)
            << line;
    }
}

class BadSettingsFileContent : public BadSettingsFile, public testing::WithParamInterface<BadFile> {};

TEST_P(BadSettingsFileContent, LoadsTheStoredKeyOrF3AndIsReplacedWholeBySaving) {
    writeBytes(settingsFileName, GetParam().bytes);

    const KeyBinding binding = loaded();
    EXPECT_EQ(packToggleKey(binding), GetParam().expectedKey);
    KeyBinding shown = binding;
    shown.updateText();
    EXPECT_EQ(binding.text, shown.text);
    EXPECT_EQ(readBytes(settingsFileName), GetParam().bytes); // loading never writes

    saveCtrlShiftF5();
    EXPECT_EQ(readBytes(settingsFileName), savedCtrlShiftF5);
    EXPECT_EQ(packToggleKey(loaded()), ctrlShiftF5);

    const std::string output = reports();
    EXPECT_EQ(output.find(openFailure), std::string::npos);
    EXPECT_EQ(output.find(saveFailure), std::string::npos);
    expectOnlyReportLines(output);
}

INSTANTIATE_TEST_SUITE_P(Files, BadSettingsFileContent, testing::ValuesIn(badFiles),
                         [](const testing::TestParamInfo<BadFile>& file) { return file.param.name; });

TEST_F(BadSettingsFile, ADirectoryInItsPlaceIsReportedUnreadableAndUnwritableAndStaysADirectory) {
    std::filesystem::create_directory(settingsFileName);
    writeBytes(std::filesystem::path(settingsFileName) / "inside", "kept");

    EXPECT_EQ(packToggleKey(loaded()), f3);
    saveCtrlShiftF5();

    EXPECT_TRUE(std::filesystem::is_directory(settingsFileName));
    EXPECT_EQ(readBytes(std::filesystem::path(settingsFileName) / "inside"), "kept");
    const std::string output = reports();
    EXPECT_NE(output.find(openFailure), std::string::npos);
    EXPECT_NE(output.find(saveFailure), std::string::npos);
    expectOnlyReportLines(output);
}

// Whether permissions stop this process from writing the file: they do not for an administrator (root).
bool writableDespiteReadOnly(const char* path) {
    std::FILE* file = std::fopen(path, "r+b"); // opens for writing without cutting the file
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    return true;
}

TEST_F(BadSettingsFile, AReadOnlyFileIsLoadedAndASaveThatCannotWriteItLeavesItWhole) {
    const std::string stored = "ToggleKey=1946157056\r\n; mine\r\nOther=1\r\n";
    writeBytes(settingsFileName, stored);
    std::filesystem::permissions(settingsFileName, std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::group_read |
                                                       std::filesystem::perms::others_read);
    if (writableDespiteReadOnly(settingsFileName)) {
        std::filesystem::permissions(settingsFileName, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        GTEST_SKIP() << "running with rights that ignore read-only files (root): the save would succeed";
    }

    EXPECT_EQ(packToggleKey(loaded()), f5);
    saveCtrlShiftF5();

    EXPECT_EQ(readBytes(settingsFileName), stored);
    EXPECT_NE(reports().find(saveFailure), std::string::npos);
    std::filesystem::permissions(settingsFileName, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add); // so the scratch folder can go
}

// Each line searched every section before it, so that a settings file of many sections froze the start-up
// for tens of seconds.
TEST_F(BadSettingsFile, SixtyFourThousandSectionsLoadWithoutHanging) {
    std::string bytes = "ToggleKey=1946157056\r\n";
    for (int i = 1; i <= 64000; ++i) {
        bytes += "[Section " + std::to_string(i) + "]\r\nKey=" + std::to_string(i) + "\r\n";
    }
    writeBytes(settingsFileName, bytes);
    EXPECT_EQ(packToggleKey(testing_support::withoutHanging([] { return loaded(); })), f5);
}

// A hard link planted under the name a save once wrote its temporary file by had the new settings written
// into the file it leads to.
TEST_F(BadSettingsFile, AHardLinkAtTheOldTemporaryNameIsLeftAloneAndNothingIsWrittenThroughIt) {
    writeBytes("outside.txt", "not the add-on's");
    std::filesystem::create_hard_link("outside.txt", std::string(settingsFileName) + ".tmp");
    saveCtrlShiftF5();
    EXPECT_EQ(readBytes(settingsFileName), savedCtrlShiftF5);
    EXPECT_EQ(readBytes("outside.txt"), "not the add-on's");
    EXPECT_EQ(std::filesystem::hard_link_count(settingsFileName), 1u);
    expectOnlyReportLines(reports());
}

#ifndef _WIN32
TEST_F(BadSettingsFile, ASymbolicLinkAtTheOldTemporaryNameIsLeftAloneAndNothingIsWrittenThroughIt) {
    writeBytes("outside.txt", "not the add-on's");
    ASSERT_EQ(symlink("outside.txt", (std::string(settingsFileName) + ".tmp").c_str()), 0);
    saveCtrlShiftF5();
    EXPECT_EQ(readBytes(settingsFileName), savedCtrlShiftF5);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(settingsFileName)));
    EXPECT_EQ(readBytes("outside.txt"), "not the add-on's");
    expectOnlyReportLines(reports());
}

// Opened for reading, a pipe without a writer held the start-up thread for good.
TEST_F(BadSettingsFile, APipeInItsPlaceIsUnreadableAndGivesF3WithoutWaiting) {
    ASSERT_EQ(mkfifo(settingsFileName, 0600), 0);
    const KeyBinding binding = testing_support::withoutHanging(
        [] { return loaded(); }, [] { close(open(settingsFileName, O_WRONLY | O_NONBLOCK)); });
    EXPECT_EQ(packToggleKey(binding), f3);
    EXPECT_EQ(reports(), openFailure);
}
#endif

} // namespace
