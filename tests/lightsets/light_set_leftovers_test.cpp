// What saves cut short left behind: a killed game leaves the new file of a save it had not put in place yet,
// "Last session.ini.<process>-<n>.tmp". The folder's next listing removes those (start-up does too:
// startup_test.cpp), and nothing else: not this process's saves under way, no other file, nothing that is a
// link or lies through one. Each removal is said in the log.

#include "light_set_fixture.h"

#include "lightsets/light_sets.h"
#include "memory/log_capture.h"
#include "platform/temporary_names.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace SolmaraAddon;
using testing_support::writeBytes;
namespace fs = std::filesystem;

const std::uint64_t killed = platform::currentProcessNumber() + 7; // a game of before

std::string leftover(const std::string& file, std::uint64_t process = killed, int n = 1) {
    return platform::temporaryName(file, process, static_cast<std::uint64_t>(n));
}

// A symbolic link, where the system makes one (Wine 8 answers that it made one and makes none).
bool madeLink(const fs::path& target, const fs::path& link, bool folder) {
    std::error_code error;
    if (folder) {
        fs::create_directory_symlink(target, link, error);
    } else {
        fs::create_symlink(target, link, error);
    }
    return !error && fs::is_symlink(fs::symlink_status(link));
}

class LeftoversOfSaves : public lightsets_testing::LightSetsInTheGame {
protected:
    void SetUp() override {
        LightSetsInTheGame::SetUp();
        log.emplace(); // the working directory from here on
        fs::create_directories(lightSetFolder);
        outside = fs::current_path() / "outside";
        fs::create_directories(outside);
        writeBytes(outside / "kept.txt", "not the add-on's");
    }
    void TearDown() override {
        log.reset();
        LightSetsInTheGame::TearDown();
    }

    static std::string inSets(const std::string& name) { return std::string(lightSetFolder) + "/" + name; }

    std::optional<memory_testing::LogCapture> log;
    fs::path outside;
};

TEST_F(LeftoversOfSaves, AreRemovedWhenTheFolderIsListedAndNothingElseIs) {
    const std::vector<std::string> removed = {leftover("Last session.ini"),
                                              leftover("Previous session.ini", 99, 4),
                                              leftover("Night market.ini", killed, 12)};
    const std::vector<std::string> kept = {
        leftover("Last session.ini", platform::currentProcessNumber()), // a save of this game, under way
        "Last session.ini",
        "notes.tmp",
        leftover("Last session.txt"),
        leftover("bad+name.ini"),
        "Last session.ini.12-1.tmp.bak",
        "Last session.ini.x-1.tmp"};
    for (const std::string& name : removed) {
        writeBytes(inSets(name), "[Light 1]\r\n");
    }
    for (const std::string& name : kept) {
        writeBytes(inSets(name), "[Light 1]\r\n");
    }
    const bool linked = madeLink(outside / "kept.txt", inSets(leftover("Linked.ini")), false);
    fs::create_directories(inSets(leftover("Folder.ini")));

    std::vector<std::string> names;
    ASSERT_TRUE(listLightSets(names));
    EXPECT_THAT(names, testing::ElementsAre("Last session"));
    for (const std::string& name : removed) {
        EXPECT_FALSE(fs::exists(inSets(name))) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(fs::exists(inSets(name))) << name;
    }
    EXPECT_EQ(fs::is_symlink(fs::symlink_status(inSets(leftover("Linked.ini")))), linked);
    EXPECT_TRUE(fs::exists(outside / "kept.txt"));
    EXPECT_TRUE(fs::is_directory(inSets(leftover("Folder.ini"))));
    std::vector<std::string> expectedLog;
    for (const std::string& name : removed) {
        expectedLog.push_back(memory_testing::infoLine(
            "Removed " + inSets(name) + ", which a save of a light set cut short left behind."));
    }
    EXPECT_THAT(log->lines(), testing::UnorderedElementsAreArray(expectedLog));
}

// A sets' folder that is a link is not looked into: nothing is removed through it.
TEST_F(LeftoversOfSaves, AreNotRemovedThroughAFolderThatIsALink) {
    fs::remove(lightSetFolder);
    writeBytes(outside / leftover("Last session.ini"), "[Light 1]\r\n");
    if (!madeLink(outside, lightSetFolder, true)) {
        GTEST_SKIP() << "this system makes no symbolic links";
    }
    std::vector<std::string> names;
    EXPECT_FALSE(listLightSets(names));
    removeLeftoversOfSaves();
    EXPECT_TRUE(fs::exists(outside / leftover("Last session.ini")));
}

} // namespace
