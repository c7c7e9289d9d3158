// Set names, the folder of sets, saving and deleting: what each refuses, and that a failed save loses
// nothing.

#include "light_set_fixture.h"

#include "lightsets/light_sets.h"
#include "lightsets/set_name.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using namespace SolmaraAddon;
using testing::ElementsAre;
using testing_support::readBytes;
using testing_support::writeBytes;

// The name is a std::string rather than a C string because one case holds a zero byte. The problem
// is the bare text that setNameProblem returns; the test puts "Solmara Addon: " before it to get
// the message of the set functions.
struct BadName {
    std::string name;
    const char* problem;
};

// The cases also fix which rule wins. "COM" with a superscript 1 holds bytes outside the permitted
// characters, yet must get the device message, while the acute accent, just as foreign, gets the
// character message. The 65 letters are one past the limit. The explicit length 3 keeps the zero
// byte and the "b"; without it the string would be "a", a good name.
const BadName badNames[] = {
    {"", "Give the set a name."},
    {std::string(65, 'a'), "A name has at most 64 characters."},
    {"a/b", "A name may hold only letters, digits, spaces, '-' and '_'."},
    {"..", "A name may hold only letters, digits, spaces, '-' and '_'."},
    {"c:\\x", "A name may hold only letters, digits, spaces, '-' and '_'."},
    {"na\xC3\xAFve", "A name may hold only letters, digits, spaces, '-' and '_'."},
    {std::string("a\0b", 3), "A name may hold only letters, digits, spaces, '-' and '_'."},
    {" lead", "A name may not begin or end with a space."},
    {"trail ", "A name may not begin or end with a space."},
    {"CON", "Windows keeps that name for a device."},
    {"nul", "Windows keeps that name for a device."},
    {"Aux", "Windows keeps that name for a device."},
    {"prn", "Windows keeps that name for a device."},
    {"com1", "Windows keeps that name for a device."},
    {"LPT9", "Windows keeps that name for a device."},
    {"COM0", "Windows keeps that name for a device."},
    {"lpt0", "Windows keeps that name for a device."},
    {"COM\xC2\xB9", "Windows keeps that name for a device."},                      // a superscript 1
    {"Lpt\xC2\xB3", "Windows keeps that name for a device."},                      // a superscript 3
    {"COM\xC2\xB4", "A name may hold only letters, digits, spaces, '-' and '_'."}, // an acute accent
};

class ABadSetName : public lightsets_testing::LightSetsInTheGame,
                    public testing::WithParamInterface<BadName> {};

TEST_P(ABadSetName, IsRefusedWithItsMessageAndNeverReachesTheDisk) {
    const BadName& bad = GetParam();
    EXPECT_EQ(setNameProblem(bad.name), bad.problem);
    // With a light in the list, a save has something to write, so only the name can be the reason
    // it is refused.
    createdLight();
    const std::string refusal = std::string("Solmara Addon: ") + bad.problem;
    EXPECT_THAT(saveLightSet(bad.name), ElementsAre(refusal));
    EXPECT_THAT(loadLightSet(bad.name), ElementsAre(refusal));
    EXPECT_THAT(deleteLightSet(bad.name), ElementsAre(refusal));
    EXPECT_FALSE(std::filesystem::exists(lightSetFolder));
    EXPECT_EQ(lightList.size(), 1u);
    EXPECT_TRUE(game.calls().empty());
}

// Without a name function the cases are numbered by their place in the array, since names such as
// "a/b" cannot be part of a test name. A case put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Names, ABadSetName, testing::ValuesIn(badNames));

// Several of these come close to a device name without being one: COM10 and LPT00 have two digits,
// LPT has none, and CONSOLE and NUL_ go on after the reserved word. The 64 letters sit exactly on
// the limit.
TEST(SetName, TakesLettersDigitsSpacesDashesAndUnderscoresUpTo64) {
    const std::vector<std::string> good = {
        "a", "Night market 2", "x-y_z", "COM10", "LPT00", "CONSOLE", "LPT", "NUL_", std::string(64, 'Z')};
    for (const std::string& name : good) {
        EXPECT_EQ(setNameProblem(name), "") << name;
    }
}

class LightSetFiles : public lightsets_testing::LightSetsInTheGame {};

TEST_F(LightSetFiles, ListsTheSetsWithSetNamesSortedWithoutRegardToCase) {
    // A folder whose name ends like a set's must not be listed. Making it also makes the folder of
    // sets around it.
    std::filesystem::create_directories(std::string(lightSetFolder) + "/folder.ini");
    for (const char* file :
         {"zeta.ini", "Alpha.ini", "beta 2.ini", "a.b.ini", " lead.ini", "notes.txt", "gamma.ini.tmp"}) {
        writeBytes(std::string(lightSetFolder) + '/' + file, "");
    }
    // The old entry shows that listing replaces what the vector held instead of adding to it.
    std::vector<std::string> sets{"stale"};
    ASSERT_TRUE(listLightSets(sets));
    EXPECT_THAT(sets, ElementsAre("Alpha", "beta 2", "zeta"));
}

// The return value tells two empty results apart: a folder that does not exist yet is a success
// with no sets, while a file in its place is a failure. The vector is emptied in both cases, so it
// is filled again before the second call.
TEST_F(LightSetFiles, ListsNothingBeforeTheFirstSaveAndFailsOnAFolderItCannotRead) {
    std::vector<std::string> sets{"stale"};
    EXPECT_TRUE(listLightSets(sets));
    EXPECT_TRUE(sets.empty());
    writeBytes(lightSetFolder, "a file, not a folder");
    sets = {"stale"};
    EXPECT_FALSE(listLightSets(sets));
    EXPECT_TRUE(sets.empty());
}

TEST_F(LightSetFiles, SavingWithoutLightsWritesNothing) {
    EXPECT_THAT(saveLightSet("empty"), ElementsAre("Solmara Addon: There are no lights to save."));
    EXPECT_FALSE(std::filesystem::exists(lightSetFolder));
}

TEST_F(LightSetFiles, SavingWhereTheFolderCannotBeMadeSaysSo) {
    // Without a light the save would stop earlier, at the message that there are no lights to
    // save.
    createdLight();
    writeBytes(lightSetFolder, "a file, not a folder");
    EXPECT_THAT(
        saveLightSet("studio"),
        ElementsAre("Solmara Addon: Could not save studio: the folder SolmaraLights cannot be made."));
}

// A save that the system refuses or stops while it writes, as a full disk does: natively a child process
// with a file-size limit of 512 bytes saves, on Windows the earlier set is read-only. The earlier set stays
// as it was, the file class reports the failure once (the failed save is not tried again when the file
// object ends), and the message says what became of an earlier set.
struct FailedSave {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int earlierLights; // 0: no set of that name yet
    const char* message;
};

// The second case is native only: on Windows it is the read-only earlier file that makes the save
// fail, and with no such file nothing would stop it.
const FailedSave failedSaves[] = {
    {"OverAnEarlierSet", 1,
     "Solmara Addon: Could not save studio; the set saved before under that name is unchanged."},
#ifndef _WIN32
    {"WithoutAnEarlierSet", 0, "Solmara Addon: Could not save studio."},
#endif
};

class AFailedSave : public lightsets_testing::LightSetsInTheGame,
                    public testing::WithParamInterface<FailedSave> {
protected:
    // Saves "studio" where the save cannot write, with standard output captured: the messages and the
    // file class's reports.
    std::vector<std::string> saveThatCannotWrite(std::string& reports) {
        std::vector<std::string> messages;
        // Capturing starts before the fork, so the child inherits the redirected output and its
        // reports arrive in the same capture.
        testing::internal::CaptureStdout();
#ifdef _WIN32
        if (std::filesystem::exists(lightSetPath("studio"))) {
            std::filesystem::permissions(lightSetPath("studio"), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::remove);
        }
        messages = saveLightSet("studio");
        // Made writable again, as Windows refuses to delete or replace a read-only file.
        if (std::filesystem::exists(lightSetPath("studio"))) {
            std::filesystem::permissions(lightSetPath("studio"), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add);
        }
#else
        // The limit is set in a child because a lowered hard limit cannot normally be raised again
        // and would hamper the rest of the test run. The pipe brings the messages back; a
        // file-size limit does not apply to it.
        int channel[2];
        EXPECT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            const rlimit limit{512, 512};
            std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails instead of ending the process
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                _exit(2);
            }
            std::string text;
            for (const std::string& message : saveLightSet("studio")) {
                text += message + '\n';
            }
            // _exit does not flush stdio buffers, so reports still waiting there would be lost
            // without this.
            std::fflush(stdout);
            // The exit codes tell the failures apart: 2 when the limit could not be set, 3 when
            // the messages did not all get into the pipe.
            _exit(write(channel[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 3);
        }
        // The parent must close its own writing end, or the read loop below would never see the
        // end of the pipe.
        close(channel[1]);
        std::string text;
        char buffer[512];
        for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(got));
        }
        close(channel[0]);
        // Starts as a value that does not count as a normal exit, so a fork or wait that fails
        // also fails the check below. On Linux exit code 3 is printed there as 768, that is 3
        // times 256.
        int status = -1;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        // Splits the text at the line ends the child added, so a message must not contain one
        // itself. The last line end yields no empty extra message.
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            messages.push_back(line);
        }
#endif
        reports = testing::internal::GetCapturedStdout();
        return messages;
    }
};

TEST_P(AFailedSave, LeavesTheEarlierSetWholeIsFinalAndSaysWhatBecameOfIt) {
    const FailedSave& failed = GetParam();
    std::string earlier;
    if (failed.earlierLights > 0) {
        createdLight();
        ASSERT_THAT(saveLightSet("studio"), ElementsAre("Solmara Addon: Saved 1 light as studio."));
        earlier = readBytes(lightSetPath("studio"));
    }
    // The list now differs from the earlier set, with three lights against one, so a replaced file
    // would show in the byte comparison. Natively the new set must also come to more than 512
    // bytes, or the limit would not stop it.
    createdLight();
    createdLight();

    std::string reports;
    EXPECT_THAT(saveThatCannotWrite(reports), ElementsAre(failed.message));

    EXPECT_EQ(reports, "<error> [CDataFile::Save] Unable to save file.\n");
    if (failed.earlierLights > 0) {
        EXPECT_EQ(readBytes(lightSetPath("studio")), earlier);
    }
    // Nothing but the set's own file may remain, such as a half-written temporary one. The
    // iterator throws if the folder is missing, so this also relies on the failed save having made
    // it. A partial studio.ini would pass here and is caught by the count below when there was no
    // earlier set.
    for (const auto& entry : std::filesystem::directory_iterator(lightSetFolder)) {
        EXPECT_EQ(entry.path().filename(), "studio.ini") << "left behind";
    }
    std::vector<std::string> sets;
    ASSERT_TRUE(listLightSets(sets));
    EXPECT_EQ(sets.size(), failed.earlierLights > 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Saves, AFailedSave, testing::ValuesIn(failedSaves),
                         [](const testing::TestParamInfo<FailedSave>& save) { return save.param.name; });

TEST_F(LightSetFiles, SavingAgainReplacesTheSetWhole) {
    createdLight();
    createdLight();
    ASSERT_THAT(saveLightSet("studio"), ElementsAre("Solmara Addon: Saved 2 lights as studio."));
    // The second save has one light fewer, so a section left over from the first would make the
    // load report two.
    removeLight(lightList[0]);
    ASSERT_THAT(saveLightSet("studio"), ElementsAre("Solmara Addon: Saved 1 light as studio."));
    clearLights();
    EXPECT_THAT(loadLightSet("studio"), ElementsAre("Solmara Addon: Loaded 1 light from studio."));
}

TEST_F(LightSetFiles, DeletesASetAndSaysWhenThereIsNone) {
    createdLight();
    ASSERT_THAT(saveLightSet("studio"), ElementsAre("Solmara Addon: Saved 1 light as studio."));
    EXPECT_THAT(deleteLightSet("studio"), ElementsAre("Solmara Addon: Deleted the light set studio."));
    EXPECT_FALSE(std::filesystem::exists(lightSetPath("studio")));
    EXPECT_THAT(deleteLightSet("studio"),
                ElementsAre("Solmara Addon: Could not delete the light set studio."));
    EXPECT_EQ(lightList.size(), 1u) << "deleting a set leaves the lights alone";
}

} // namespace
