/*
 * Runs the platform's folder and file calls against the real file system: making folders, listing
 * them by suffix, finding and deleting files, and telling what kind of thing a path names. Tests
 * work with relative paths such as "sets", so a ScratchDirectory must be built before the first
 * file is made and must live until the last check. Starting states and results go through
 * std::filesystem and writeBytes, not through the calls being tested. Link cases use linkTo, whose
 * non-empty answer becomes a skip instead of a failure.
 */
#include "platform/directory.h"
#include "platform/file_kind.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::ScratchDirectory;
using testing_support::writeBytes;

// The list starts with "stale", so a listing that appended to the caller's vector instead of
// replacing its contents would fail each comparison. Sorting makes the expected order independent
// of the order in which the system hands out names.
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
    // This file would be gone if the second call removed the folder and made it anew.
    writeBytes("sets/kept.ini", "x");
    EXPECT_TRUE(platform::createDirectory("sets"));
    EXPECT_TRUE(std::filesystem::exists("sets/kept.ini")); // the folder is left as it was
}

TEST(Directory, RefusesAFolderWhereAFileIsOrWhoseParentIsMissing) {
    ScratchDirectory scratch;
    writeBytes("sets", "a file");
    EXPECT_FALSE(platform::createDirectory("sets"));
    // Only the last part of a path is created. The next check makes sure the refused call has not
    // left the parent behind.
    EXPECT_FALSE(platform::createDirectory("missing/sets"));
    EXPECT_FALSE(std::filesystem::exists("missing"));
}

TEST(Directory, ListsOnlyTheFilesThatEndInTheSuffix) {
    ScratchDirectory scratch;
    // A folder whose name ends in the suffix: matching the name is not enough, the entry must also
    // be a file.
    std::filesystem::create_directories("sets/folder.ini");
    writeBytes("sets/b.ini", "x");
    writeBytes("sets/a b.ini", "x");
    // The suffix must stand at the very end, dot included: "c.ini.tmp" has it in the middle,
    // "d.inix" goes on after it and "ini" lacks the dot.
    writeBytes("sets/c.ini.tmp", "x");
    writeBytes("sets/d.inix", "x"); // its short name on Windows ends in .INI all the same
    writeBytes("sets/notes.txt", "x");
    writeBytes("sets/ini", "x");
    EXPECT_THAT(sortedListing("sets", ".ini"), ElementsAre("a b.ini", "b.ini"));
}

TEST(Directory, ListsNothingForAMissingOrEmptyFolder) {
    ScratchDirectory scratch;
    // A missing folder counts as a success with no names, since sortedListing expects true. The
    // "stale" entry must be gone here too.
    EXPECT_THAT(sortedListing("missing", ".ini"), IsEmpty());
    std::filesystem::create_directories("empty");
    EXPECT_THAT(sortedListing("empty", ".ini"), IsEmpty());
}

TEST(Directory, ListingAFileAsAFolderFails) {
    ScratchDirectory scratch;
    writeBytes("sets", "a file");
    std::vector<std::string> names;
    // Something that exists but is no folder is an error, unlike a missing folder, which lists as
    // empty and succeeds.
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
    // One path and whether fileExists should find it. "folder.ini" does exist, but as a folder, so
    // the expected answer is false.
    struct Case {
        const char* path;
        bool exists;
    };
    for (const Case& c :
         {Case{"Studio one.ini", true}, Case{"studio ONE.INI", otherCaseFound}, Case{"Studio two.ini", false},
          Case{"folder.ini", false}, Case{"missing/Studio one.ini", false}}) {
        // The path is added to the message because the loop would otherwise not show which case
        // failed.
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

    // Deleting what is not there reports false, so a caller cannot read false as "the file still
    // exists".
    EXPECT_FALSE(platform::deleteFile("a.ini")); // gone already
    std::filesystem::create_directories("folder.ini");
    // The folder is empty, so a general remove call could take it away. The refusal has to come
    // from its being a folder.
    EXPECT_FALSE(platform::deleteFile("folder.ini"));
    EXPECT_TRUE(std::filesystem::is_directory("folder.ini"));
}

// Names outside the system's code page come back as they are, in UTF-8, not as '?' or a look-alike that
// names another file.
TEST(Directory, ListsNamesInUtf8WhateverTheirLetters) {
    ScratchDirectory scratch;
    std::filesystem::create_directories("sets");
    // A path built from a u8 literal is read as UTF-8 on every system, so the file gets the
    // intended name whatever the code page is.
    writeBytes(std::filesystem::path(u8"sets/caf\u00e9.ini"), "x");
    writeBytes(std::filesystem::path(u8"sets/\u0416\u2160.ini"), "x"); // Cyrillic Zhe, Roman numeral one
    // The order is by bytes: "c" is 0x63 and comes before 0xD0, the first byte of Zhe. Zhe is D0
    // 96 and the numeral E2 85 A0.
    EXPECT_THAT(sortedListing("sets", ".ini"), ElementsAre("caf\xC3\xA9.ini", "\xD0\x96\xE2\x85\xA0.ini"));
    // The name is passed in the same UTF-8 form in which the listing returned it, so a listed name
    // can be used for deleting.
    EXPECT_TRUE(platform::deleteFile("sets/caf\xC3\xA9.ini"));
    EXPECT_THAT(sortedListing("sets", ".ini"), ElementsAre("\xD0\x96\xE2\x85\xA0.ini"));
}

// Makes a symbolic link, or answers why this system cannot.
std::string linkTo(const std::filesystem::path& target, const std::filesystem::path& link, bool folder) {
    // With an error_code the calls report failure here instead of throwing, which lets the test
    // skip.
    std::error_code error;
    // Windows keeps links to files and links to folders apart, so the caller has to say which one
    // it wants.
    if (folder) {
        std::filesystem::create_directory_symlink(target, link, error);
    } else {
        std::filesystem::create_symlink(target, link, error);
    }
    // The link is looked for even when no error was reported, since a system may claim success and
    // make nothing. symlink_status does not follow the link, so a dangling one still counts as
    // made.
    if (error || !std::filesystem::is_symlink(std::filesystem::symlink_status(link))) {
        return "this system makes no symbolic links (Wine 8 pretends to and makes none)";
    }
    // An empty answer means the link is there.
    return {};
}

TEST(Directory, LeavesLinksOutOfAListingAndRefusesToDeleteThem) {
    ScratchDirectory scratch;
    std::filesystem::create_directories("sets");
    writeBytes("target.ini", "x");
    writeBytes("sets/plain.ini", "x");
    // A relative target is resolved from the folder that holds the link, so "../target.ini" in
    // "sets" leads to the file beside "sets".
    if (const std::string missing = linkTo("../target.ini", "sets/link.ini", false); !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    EXPECT_THAT(sortedListing("sets", ".ini"), ElementsAre("plain.ini"));
    EXPECT_FALSE(platform::deleteFile("sets/link.ini"));
    // Both ends are checked: the link itself, looked at without following it, and the file it
    // leads to.
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status("sets/link.ini")));
    EXPECT_TRUE(std::filesystem::exists("target.ini"));
}

// The program's working directory at its start, where the Windows test run made wine-links (see
// tests/windows/make_wine_links.cmake): a folder SolmaraLights that Wine shows as a reparse point.
const std::filesystem::path startDirectory = std::filesystem::current_path();

TEST(Directory, RefusesAFolderThatIsALinkToListOrToTakeAsMade) {
    ScratchDirectory scratch;
    std::filesystem::create_directories("elsewhere");
    writeBytes("elsewhere/a.ini", "x");
    std::string folder = "sets";
    if (const std::string missing = linkTo("elsewhere", folder, true); !missing.empty()) {
        // Where no link can be made, the test falls back on a folder outside the scratch one,
        // hence the path built from startDirectory. It is used only if fileKindAt sees it as a
        // link; otherwise the test is skipped.
        folder = (startDirectory / "wine-links" / "SolmaraLights").string();
        if (platform::fileKindAt(folder.c_str()) != platform::FileKind::link) {
            GTEST_SKIP() << missing << ", and the test run made no wine-links";
        }
    }
    std::vector<std::string> names{"stale"};
    EXPECT_FALSE(platform::listFiles(folder.c_str(), "", names));
    // A failed listing also empties the list, so "stale" must not survive.
    EXPECT_THAT(names, IsEmpty());
    // createDirectory accepts a real folder that is there already, but a link leading to a folder
    // does not pass for one.
    EXPECT_FALSE(platform::createDirectory(folder.c_str()));
}

// One row of the table below: how to set up the path, and what fileKindAt should then answer for
// it.
struct KindCase {
    const char* name;
    std::function<std::string()> make; // makes "it", or answers why it cannot be made here
    platform::FileKind kind;
    const char* path = "it";
};

// The path itself is judged, not what it leads to: a link to a file, a link to a folder and a link
// to nothing all give link.
const KindCase kindCases[] = {
    {"Missing", [] { return std::string(); }, platform::FileKind::missing},
    {"UnderAFile",
     [] {
         // "file" is a regular file, so nothing can lie beneath it. Asking for "file/it" should
         // answer missing.
         writeBytes("file", "x");
         return std::string();
     },
     platform::FileKind::missing, "file/it"},
    {"AFile",
     [] {
         writeBytes("it", "x");
         return std::string();
     },
     platform::FileKind::regularFile},
    {"AFolder",
     [] {
         std::filesystem::create_directories("it");
         return std::string();
     },
     platform::FileKind::folder},
    {"ALinkToAFile",
     [] {
         writeBytes("target", "x");
         return linkTo("target", "it", false);
     },
     platform::FileKind::link},
    {"ALinkToAFolder",
     [] {
         std::filesystem::create_directories("target");
         return linkTo("target", "it", true);
     },
     platform::FileKind::link},
    {"ADanglingLink", [] { return linkTo("target", "it", false); }, platform::FileKind::link},
#ifndef _WIN32
    {"APipe",
     [] {
         // A named pipe is neither file, folder nor link, so it stands for what falls under other.
         EXPECT_EQ(mkfifo("it", 0600), 0);
         return std::string();
     },
     platform::FileKind::other},
#endif
};

class AFileKind : public testing::TestWithParam<KindCase> {};

TEST_P(AFileKind, IsWhatThePathNamesItself) {
    ScratchDirectory scratch;
    // make writes relative paths, so it may run only once the scratch directory is there.
    if (const std::string missing = GetParam().make(); !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    EXPECT_EQ(platform::fileKindAt(GetParam().path), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Paths, AFileKind, testing::ValuesIn(kindCases),
                         [](const testing::TestParamInfo<KindCase>& kind) {
                             // The row's name becomes part of the test's name, so GoogleTest needs
                             // it to be unique and made of letters, digits and underscores.
                             return std::string(kind.param.name);
                         });

} // namespace
