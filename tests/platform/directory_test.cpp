#include "platform/directory.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::ScratchDirectory;
using testing_support::writeBytes;

std::vector<std::string> sortedListing(const char* folder, const char* suffix) {
    std::vector<std::string> names{"stale"};
    EXPECT_TRUE(platform::listFiles(folder, suffix, names));
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Directory, MakesAFolderAndTakesOneThatIsThereAlready) {
    ScratchDirectory scratch;
    EXPECT_TRUE(platform::createDirectory("sets"));
    EXPECT_TRUE(std::filesystem::is_directory("sets"));
    writeBytes("sets/kept.ini", "x");
    EXPECT_TRUE(platform::createDirectory("sets"));
    EXPECT_TRUE(std::filesystem::exists("sets/kept.ini")); // the folder is left as it was
}

TEST(Directory, RefusesAFolderWhereAFileIsOrWhoseParentIsMissing) {
    ScratchDirectory scratch;
    writeBytes("sets", "a file");
    EXPECT_FALSE(platform::createDirectory("sets"));
    EXPECT_FALSE(platform::createDirectory("missing/sets"));
    EXPECT_FALSE(std::filesystem::exists("missing"));
}

TEST(Directory, ListsOnlyTheFilesThatEndInTheSuffix) {
    ScratchDirectory scratch;
    std::filesystem::create_directories("sets/folder.ini");
    writeBytes("sets/b.ini", "x");
    writeBytes("sets/a b.ini", "x");
    writeBytes("sets/c.ini.tmp", "x");
    writeBytes("sets/d.inix", "x"); // its short name on Windows ends in .INI all the same
    writeBytes("sets/notes.txt", "x");
    writeBytes("sets/ini", "x");
    EXPECT_THAT(sortedListing("sets", ".ini"), ElementsAre("a b.ini", "b.ini"));
}

TEST(Directory, ListsNothingForAMissingOrEmptyFolder) {
    ScratchDirectory scratch;
    EXPECT_THAT(sortedListing("missing", ".ini"), IsEmpty());
    std::filesystem::create_directories("empty");
    EXPECT_THAT(sortedListing("empty", ".ini"), IsEmpty());
}

TEST(Directory, ListingAFileAsAFolderFails) {
    ScratchDirectory scratch;
    writeBytes("sets", "a file");
    std::vector<std::string> names;
    EXPECT_FALSE(platform::listFiles("sets", ".ini", names));
    EXPECT_THAT(names, IsEmpty());
}

TEST(Directory, FindsAFileButNoFolderAndMatchesNamesAsTheSystemDoes) {
    ScratchDirectory scratch;
    writeBytes("Studio one.ini", "x");
    std::filesystem::create_directories("folder.ini");
#ifdef _WIN32
    constexpr bool otherCaseFound = true; // one file, however its name is written
#else
    constexpr bool otherCaseFound = false;
#endif
    struct Case {
        const char* path;
        bool exists;
    };
    for (const Case& c :
         {Case{"Studio one.ini", true}, Case{"studio ONE.INI", otherCaseFound}, Case{"Studio two.ini", false},
          Case{"folder.ini", false}, Case{"missing/Studio one.ini", false}}) {
        EXPECT_EQ(platform::fileExists(c.path), c.exists) << c.path;
    }
}

TEST(Directory, DeletesAFileAndNothingElse) {
    ScratchDirectory scratch;
    writeBytes("a.ini", "x");
    writeBytes("b.ini", "y");
    EXPECT_TRUE(platform::deleteFile("a.ini"));
    EXPECT_FALSE(std::filesystem::exists("a.ini"));
    EXPECT_TRUE(std::filesystem::exists("b.ini"));

    EXPECT_FALSE(platform::deleteFile("a.ini")); // gone already
    std::filesystem::create_directories("folder.ini");
    EXPECT_FALSE(platform::deleteFile("folder.ini"));
    EXPECT_TRUE(std::filesystem::is_directory("folder.ini"));
}

} // namespace
