// Light sets against what an attacker or a player editing files by hand leaves on the disk: links and hard
// links where a save writes, pipes and huge files where a load reads, files that lose lights without a
// word. Each case plants its files, saves or loads the set "full" once, and states the outcome: the
// messages, the lights a load then gives, what stays untouched outside the folder. Every step must return
// within a few seconds; one that hangs fails the case and is then set free.

#include "light_set_fixture.h"

#include "lightsets/light_sets.h"
#include "platform/file_kind.h"
#include "support/hang_guard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using namespace SolmaraAddon;
using testing::ElementsAreArray;
using testing_support::readBytes;
using testing_support::writeBytes;
namespace fs = std::filesystem;

constexpr const char* outsideFile = "outside.txt"; // beside the folder, where no save may write
constexpr const char* outsideBytes = "not the add-on's\r\n";
const std::string fullPath = std::string(lightSetFolder) + "/full.ini";
const std::string oldTemporaryPath = fullPath + ".tmp"; // the name every save of "full" once wrote first

enum class Step { save, load };

struct FaultCase {
    const char* name;
    int earlierLights; // lights of a set "full" saved before the files are planted; 0: none
    int listedLights;  // lights in the list when the step runs
    // Plants what the case is about, given the bytes a set of two lights is saved as. Answers why the case
    // cannot be made here (the system lacks what it needs), or nothing.
    std::function<std::string(const std::string& twoLights)> plant;
    Step step;
    std::function<std::vector<std::string>()> messages;
    int lightsAfter;             // lights in the list after the step, or after loading "full" after a save
    std::function<void()> check; // what else must hold afterwards
    std::function<void()> unfreeze = [] {}; // sets free a step that did not return
};

std::string caseName(const testing::TestParamInfo<FaultCase>& info) {
    return info.param.name;
}

void expectOutsideUntouched() {
    EXPECT_EQ(readBytes(outsideFile), outsideBytes);
}

void expectASetFileOfItsOwn() {
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(fullPath))) << "the set is a file, not a link";
    EXPECT_EQ(fs::hard_link_count(fullPath), 1u) << "the set shares its bytes with no other file";
}

// "[Light 1]" ... sections of one type each, padded with comment lines to exactly `bytes` bytes, and the
// number of sections in it.
std::string manySections(std::size_t bytes, std::size_t& sections) {
    std::string text;
    sections = 0;
    for (;;) {
        const std::string section = "[Light " + std::to_string(sections + 1) + "]\nType=Point\n";
        if (text.size() + section.size() > bytes) {
            break;
        }
        text += section;
        ++sections;
    }
    while (bytes - text.size() > 1) {
        const std::size_t line = std::min<std::size_t>(bytes - text.size(), 400);
        text += ";" + std::string(line - 2, 'x') + "\n";
    }
    if (text.size() < bytes) {
        text += "\n"; // one byte left: an empty line
    }
    return text;
}

std::size_t fourMebibyteSections = 0;
std::string fourMebibytes() {
    static const std::string text = manySections(maxLightSetBytes, fourMebibyteSections);
    return text;
}

std::string plantSet(const std::string& bytes) {
    fs::create_directories(lightSetFolder);
    writeBytes(fullPath, bytes);
    return {};
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

#ifdef _WIN32
// Wine 8 answers CreateSymbolicLinkW with success and makes nothing, and makes no junctions at all.
std::string symbolicLink(const fs::path& target, const fs::path& link, bool folder) {
    std::error_code error;
    if (folder) {
        fs::create_directory_symlink(target, link, error);
    } else {
        fs::create_symlink(target, link, error);
    }
    if (error || !fs::is_symlink(fs::symlink_status(link))) {
        return "this system makes no symbolic links (Wine 8 pretends to and makes none)";
    }
    return {};
}
#else
std::string symbolicLink(const fs::path& target, const fs::path& link, bool) {
    fs::create_symlink(target, link);
    return {};
}
#endif

std::string plantOutside() {
    writeBytes(outsideFile, outsideBytes);
    return {};
}

const FaultCase faultCases[] = {
    // F3: a link planted where a save once wrote its temporary file took the set to its target, and with a
    // symbolic link the set's file itself became the link.
    {"ASymbolicLinkAtTheOldTemporaryName", 1, 2,
     [](const std::string&) {
         plantOutside();
         return symbolicLink(fs::path("..") / outsideFile, oldTemporaryPath, false);
     },
     Step::save, [] { return std::vector<std::string>({"Solmara Addon: Saved 2 lights as full."}); }, 2,
     [] {
         expectOutsideUntouched();
         expectASetFileOfItsOwn();
     }},
    {"AHardLinkAtTheOldTemporaryName", 1, 2,
     [](const std::string&) {
         plantOutside();
         fs::create_hard_link(outsideFile, oldTemporaryPath);
         return std::string();
     },
     Step::save, [] { return std::vector<std::string>({"Solmara Addon: Saved 2 lights as full."}); }, 2,
     [] {
         expectOutsideUntouched();
         expectASetFileOfItsOwn();
     }},
    // The set's own file as a hard link: the save puts a new file in its place and leaves the other name's
    // bytes alone.
    {"TheSetAHardLinkToAFileOutside", 0, 2,
     [](const std::string&) {
         plantOutside();
         fs::create_directories(lightSetFolder);
         fs::create_hard_link(outsideFile, fullPath);
         return std::string();
     },
     Step::save, [] { return std::vector<std::string>({"Solmara Addon: Saved 2 lights as full."}); }, 2,
     [] {
         expectOutsideUntouched();
         expectASetFileOfItsOwn();
     }},
    {"TheSetASymbolicLinkToAFileOutside", 0, 2,
     [](const std::string&) {
         plantOutside();
         fs::create_directories(lightSetFolder);
         return symbolicLink(fs::path("..") / outsideFile, fullPath, false);
     },
     Step::save,
     [] {
         return std::vector<std::string>(
             {"Solmara Addon: Could not save full: SolmaraLights/full.ini is a link, which Solmara "
              "leaves alone."});
     },
     -1, [] { expectOutsideUntouched(); }},
    {"LoadingASetThatIsASymbolicLink", 0, 0,
     [](const std::string& twoLights) {
         writeBytes(outsideFile, twoLights);
         fs::create_directories(lightSetFolder);
         return symbolicLink(fs::path("..") / outsideFile, fullPath, false);
     },
     Step::load,
     [] {
         return std::vector<std::string>(
             {"Solmara Addon: Could not read the light set full: SolmaraLights/full.ini is a link, "
              "which Solmara leaves alone."});
     },
     0, [] {}},
    // A link in the folder's place would take every set somewhere else.
    {"TheFolderASymbolicLinkToAFolderOutside", 0, 2,
     [](const std::string&) {
         fs::create_directories("elsewhere");
         fs::remove_all(lightSetFolder);
         return symbolicLink("elsewhere", lightSetFolder, true);
     },
     Step::save,
     [] {
         return std::vector<std::string>(
             {"Solmara Addon: Could not save full: the folder SolmaraLights is a link, which Solmara "
              "leaves alone."});
     },
     -1, [] { EXPECT_TRUE(fs::is_empty("elsewhere")); }},
    // F2: loading took time growing with the square of the file, on the render thread; the 256-light cap
    // applied only after the whole file was read.
    {"AFourMebibyteSetOfTinySections", 0, 0, [](const std::string&) { return plantSet(fourMebibytes()); },
     Step::load,
     [] {
         return std::vector<std::string>(
             {"Solmara Addon: Loaded 256 lights from full.", "Solmara Addon: Left out " +
                                                                 std::to_string(fourMebibyteSections - 256) +
                                                                 " lights of full beyond the first 256."});
     },
     256, [] {}},
    {"ASetLargerThanFourMebibytes", 0, 0, [](const std::string&) { return plantSet(fourMebibytes() + "\n"); },
     Step::load,
     [] {
         return std::vector<std::string>(
             {"Solmara Addon: Could not read the light set full: SolmaraLights/full.ini is larger "
              "than 4 MiB."});
     },
     0, [] {}},
    // F5: lights lost from a hand-edited file without a word.
    {"AByteOrderMarkBeforeTheFirstLight", 0, 0,
     [](const std::string& twoLights) { return plantSet("\xEF\xBB\xBF" + twoLights.substr(2)); }, Step::load,
     [] { return std::vector<std::string>({"Solmara Addon: Loaded 2 lights from full."}); }, 2, [] {}},
    {"ALongCommentLineBeforeTheLights", 0, 0,
     [](const std::string& twoLights) { return plantSet("; " + std::string(600, 'x') + "\r\n" + twoLights); },
     Step::load,
     [] {
         return std::vector<std::string>(
             {"Solmara Addon: Loaded 0 lights from full.",
              "Solmara Addon: Stopped reading full at line 1: the line is longer than 511 "
              "characters."});
     },
     0, [] {}},
    {"TwoSavedSetsJoined", 0, 0, [](const std::string& twoLights) { return plantSet(twoLights + twoLights); },
     Step::load,
     [] {
         return std::vector<std::string>(
             {"Solmara Addon: Loaded 2 lights from full.",
              "Solmara Addon: In full, two sections are named [Light 1]; loaded the first. The log "
              "lists 1 more such line."});
     },
     2, [] {}},
    {"ASavedSetWithCarriageReturnsOnly", 0, 0,
     [](const std::string& twoLights) { return plantSet(replaceAll(twoLights, "\r\n", "\r")); }, Step::load,
     [] {
         return std::vector<std::string>(
             {"Solmara Addon: Loaded 0 lights from full.",
              "Solmara Addon: Stopped reading full at line 1: the line is longer than 511 "
              "characters.",
              "Solmara Addon: Line 1 of full holds line ends of CR only; read it as one line.",
              "Solmara Addon: Skipped 1 section of full without a known light type."});
     },
     0, [] {}},
#ifndef _WIN32
    // F1: the failed save was tried again when the file object ended, and that second try could succeed:
    // the add-on said the earlier set was unchanged while it had been replaced.
    {"ALinkToAFullDeviceAtTheOldTemporaryName", 1, 3,
     [](const std::string&) { return symbolicLink("/dev/full", oldTemporaryPath, false); }, Step::save,
     [] { return std::vector<std::string>({"Solmara Addon: Saved 3 lights as full."}); }, 3,
     [] {
         EXPECT_EQ(fs::read_symlink(oldTemporaryPath), "/dev/full");
         expectASetFileOfItsOwn();
     }},
    // F4: loading a pipe (or a link to one) waited for a writer for good.
    {"APipeInThePlaceOfTheSet", 0, 0,
     [](const std::string&) {
         fs::create_directories(lightSetFolder);
         EXPECT_EQ(mkfifo(fullPath.c_str(), 0600), 0);
         return std::string();
     },
     Step::load,
     [] {
         return std::vector<std::string>(
             {"Solmara Addon: Could not read the light set full: SolmaraLights/full.ini is a device or "
              "a pipe, not a file."});
     },
     0, [] {}, [] { close(open(fullPath.c_str(), O_WRONLY | O_NONBLOCK)); }},
    {"ALinkToAPipe", 0, 0,
     [](const std::string&) {
         EXPECT_EQ(mkfifo("pipe", 0600), 0);
         fs::create_directories(lightSetFolder);
         return symbolicLink("../pipe", fullPath, false);
     },
     Step::load,
     [] {
         return std::vector<std::string>(
             {"Solmara Addon: Could not read the light set full: SolmaraLights/full.ini is a link, "
              "which Solmara leaves alone."});
     },
     0, [] {}, [] { close(open("pipe", O_WRONLY | O_NONBLOCK)); }},
#endif
};

class AFault : public lightsets_testing::LightSetsInTheGame, public testing::WithParamInterface<FaultCase> {
protected:
    void makeLights(int count) {
        for (int i = 0; i < count; ++i) {
            createdLight();
        }
    }

    // The bytes of a set of two lights as the add-on saves it; the list is empty again afterwards.
    std::string twoLightsAsSaved() {
        makeLights(2);
        EXPECT_THAT(saveLightSet("two"), testing::ElementsAre("Solmara Addon: Saved 2 lights as two."));
        const std::string bytes = readBytes(lightSetPath("two"));
        EXPECT_THAT(deleteLightSet("two"), testing::ElementsAre("Solmara Addon: Deleted the light set two."));
        clearLights();
        return bytes;
    }
};

TEST_P(AFault, LosesNothingWritesNothingOutsideAndSaysWhatIsTrue) {
    const FaultCase& fault = GetParam();
    const std::string twoLights = twoLightsAsSaved();
    if (fault.earlierLights > 0) {
        makeLights(fault.earlierLights);
        ASSERT_THAT(saveLightSet("full"), testing::SizeIs(1));
        clearLights();
    }
    if (const std::string missing = fault.plant(twoLights); !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    makeLights(fault.listedLights);

    const std::vector<std::string> messages = testing_support::withoutHanging(
        [&fault] { return fault.step == Step::save ? saveLightSet("full") : loadLightSet("full"); },
        fault.unfreeze);

    EXPECT_THAT(messages, ElementsAreArray(fault.messages()));
    if (fault.step == Step::save && fault.lightsAfter >= 0) {
        clearLights();
        EXPECT_THAT(loadLightSet("full"),
                    testing::Contains("Solmara Addon: Loaded " + std::to_string(fault.lightsAfter) +
                                      " lights from "
                                      "full."));
    }
    if (fault.lightsAfter >= 0) {
        EXPECT_EQ(lightList.size(), static_cast<std::size_t>(fault.lightsAfter));
    }
    fault.check();
}

INSTANTIATE_TEST_SUITE_P(Faults, AFault, testing::ValuesIn(faultCases), caseName);

#ifdef _WIN32
// The program's working directory at its start, where the test run made wine-links (see
// tests/windows/make_wine_links.cmake): a folder SolmaraLights that Wine shows as a reparse point.
const fs::path startDirectory = fs::current_path();

class ASetFolderThatIsAReparsePoint : public lightsets_testing::LightSetsInTheGame {};

TEST_F(ASetFolderThatIsAReparsePoint, IsNeitherListedNorSavedIntoNorReadNorDeletedFrom) {
    const fs::path links = startDirectory / "wine-links";
    if (platform::fileKindAt((links / lightSetFolder).string().c_str()) != platform::FileKind::link) {
        GTEST_SKIP() << "no reparse point at " << links.string() << " (the test run's windows.WineLinks.Make "
                     << "makes it; a Windows program alone cannot)";
    }
    fs::current_path(links);
    writeBytes("elsewhere/kept.ini", "[Light 1]\r\nType=Point\r\n");
    createdLight();

    std::vector<std::string> sets{"stale"};
    EXPECT_FALSE(listLightSets(sets));
    EXPECT_THAT(sets, testing::IsEmpty());
    const std::string link = ": the folder SolmaraLights is a link, which Solmara leaves alone.";
    EXPECT_THAT(saveLightSet("new"), testing::ElementsAre("Solmara Addon: Could not save new" + link));
    EXPECT_THAT(loadLightSet("kept"),
                testing::ElementsAre("Solmara Addon: Could not read the light set kept" + link));
    EXPECT_THAT(deleteLightSet("kept"),
                testing::ElementsAre("Solmara Addon: Could not delete the light set kept" + link));
    EXPECT_EQ(lightList.size(), 1u);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator("elsewhere")) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(left, testing::ElementsAre("kept.ini"));
    fs::remove("elsewhere/kept.ini");
}
#endif

} // namespace
