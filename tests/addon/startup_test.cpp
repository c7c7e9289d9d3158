#include "addon/solmara_manager.h"
#include "addon/startup.h"
#include "addon_globals.h"
#include "addresses/address_table.h"
#include "addresses/startup_blocks.h"
#include "camera/game_camera.h"
#include "game/light_class.h"
#include "lightsets/light_sets.h"
#include "platform/temporary_names.h"
#include "settings/lights_off_key.h"
#include "settings/published_picture_settings.h"
#include "settings/settings_store.h"
#include "support/picture_settings_print.h"
#include "support/scratch_directory.h"

#ifndef _WIN32
#include "sandbox/standins/process/stand_in_process.h"
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace SolmaraAddon;
using testing_support::readBytes;

// Builds the expected list from the start-up blocks themselves: the heading, then each name on its
// own line in table order, with a line break after the last one too.
std::string allBlocksMissing() {
    std::string text = "The following AOBs weren't found: \n";
    for (const auto& block : startupBlocks) {
        text.append(block.name).append("\n");
    }
    return text;
}

class Startup : public addon_testing::AddonGlobalsTest {
protected:
    testing_support::ScratchDirectory scratch; // start-up writes its log and reads its settings here
};

// The literal pins names and order. Without it, the comparison with the manager's list could pass
// on a wrong table, as both sides would follow it.
TEST_F(Startup, ListsEveryBlockAsMissingInTheFixedOrder) {
    EXPECT_EQ(allBlocksMissing(), "The following AOBs weren't found: \n"
                                  "AOB_SOLMARA_OFFSET_GAMEENGINE\n"
                                  "AOB_SOLMARA_OFFSET_RENDERINGSYSTEM\n"
                                  "AOB_SOLMARA_OFFSET_COMMANDQUEUEOFFSET\n"
                                  "AOB_SOLMARA_OFFSET_GETRTTIHASHMAP\n"
                                  "AOB_SOLMARA_OFFSET_WORLDENTITYREGISTRY\n"
                                  "AOB_SOLMARA_OFFSET_CAMERASYSTEM\n"
                                  "AOB_SOLMARA_OFFSET_COORDFACTOR\n");
    // No run has happened yet, so a block counts as missing until it has been found.
    EXPECT_EQ(solmaraManager.listMissingBlocks(), allBlocksMissing());
}

#ifndef _WIN32
// The stand-in process can be made to lack its first module; on Windows the test program is one.
TEST_F(Startup, WithoutTheGameModuleNothingIsScannedAndTheGameIsIncompatible) {
    runStartup(solmaraManager);

    EXPECT_EQ(solmaraManager.state.load(), StartupState::Incompatible);
    EXPECT_EQ(solmaraManager.listMissingBlocks(), allBlocksMissing());
    EXPECT_FALSE(addressTable.isPublished());
    EXPECT_EQ(gameCamera.load(), nullptr);
    EXPECT_EQ(lightClass.load(), nullptr);
    EXPECT_EQ(solmaraManager.toggleBinding.get().text, "F3"); // the settings still load

    // The log is searched for single lines, so other entries and their order do not matter. The
    // line ends are part of each search.
    const std::string log = readBytes("SolmaraAddon.log");
    EXPECT_NE(
        log.find("[>ERROR<] :: SolmaraAddon:: Can't read the game's module image; nothing was scanned.\r\n"),
        std::string::npos);
    // Each missing block is reported by name even though nothing was scanned; one of the seven
    // stands for them here.
    EXPECT_NE(log.find("[>ERROR<] :: Can't find pattern for block 'AOB_SOLMARA_OFFSET_CAMERASYSTEM'!\r\n"),
              std::string::npos);
    EXPECT_NE(log.find("[>ERROR<] :: SolmaraAddon:: One or more interception offsets weren't found.\r\n"),
              std::string::npos);
    EXPECT_NE(log.find("[ TAVO  ] :: SolmaraAddon:: Feature not available.\r\n"), std::string::npos);
}

TEST_F(Startup, ARequestWhoseThreadCannotBeCreatedChangesNothing) {
    sandbox::StandInProcess::instance().threadCreationFails = true;
    EXPECT_FALSE(startStartupThread());
    // A failed request must not count as a pending run, or this wait would never end.
    waitForStartupRuns();
    EXPECT_EQ(solmaraManager.state.load(), StartupState::NotStarted);
}
#endif

TEST_F(Startup, TheToggleShortcutComesFromTheSettingsFile) {
    // The number is 0x74000101: the top byte 0x74 is the key code of F5, and the two low bits that
    // are set are Ctrl and Shift.
    testing_support::writeBytes("SolmaraAddon.ini", "ToggleKey=1946157313\r\n"); // Ctrl+Shift+F5
    runStartup(solmaraManager);
    const KeyBinding binding = solmaraManager.toggleBinding.get();
    EXPECT_EQ(binding.keyCode, 0x74);
    EXPECT_TRUE(binding.ctrl);
    EXPECT_TRUE(binding.shift);
    EXPECT_FALSE(binding.alt);
    EXPECT_EQ(binding.text, "Ctrl + Shift + F5");
    EXPECT_EQ(pictureSettings.get(), PictureSettings{}); // a file from before the picture settings
}

TEST_F(Startup, ThePictureSettingsComeFromTheSettingsFile) {
    testing_support::writeBytes("SolmaraAddon.ini", "ToggleKey=1946157313\r\nShowLightsInPicture=0\r\n"
                                                    "FieldOfView=85\r\nFieldOfViewSpans=Horizontal\r\n");
    runStartup(solmaraManager);
    // The three values follow the order of the lines in the file: lights not shown in the picture,
    // 85 degrees, spanning horizontally.
    EXPECT_EQ(pictureSettings.get(), (PictureSettings{false, 85.0f, FieldOfViewAxis::horizontal}));
    EXPECT_EQ(solmaraManager.toggleBinding.get().text, "Ctrl + Shift + F5");
}

TEST_F(Startup, TheLightsOffKeyComesFromTheSettingsFileAndThereIsNoneWithout) {
    runStartup(solmaraManager);
    EXPECT_EQ(lightsOffKeyText(lightsOffBinding.get()), "None");

    // The second number is 0x4C000100: key code 0x4C, which is L, with Ctrl as 0x100. That leaves
    // 0x1 as Shift in the toggle key's 0x74000101. Writing the file between two runs also shows
    // that each run reads the settings anew.
    testing_support::writeBytes("SolmaraAddon.ini", "ToggleKey=1946157313\r\nLightsOffKey=1275068672\r\n");
    runStartup(solmaraManager);
    const KeyBinding binding = lightsOffBinding.get();
    EXPECT_EQ(binding.keyCode, 0x4C);
    EXPECT_TRUE(binding.ctrl);
    EXPECT_FALSE(binding.alt || binding.shift);
    EXPECT_EQ(binding.text, "Ctrl + L");
    EXPECT_EQ(solmaraManager.toggleBinding.get().text, "Ctrl + Shift + F5");
}

// What saves cut short by a killed game left behind goes at start-up, before anything is saved anew: the
// light sets' and the settings file's, and nothing else.
TEST_F(Startup, RemovesTheLeftoversOfSavesCutShortAndNothingElse) {
    namespace fs = std::filesystem;
    // The names come from the platform's own function, so the test keeps matching if their form
    // changes.
    const auto leftover = [](const std::string& file, std::uint64_t process) {
        return platform::temporaryName(file, process, 1);
    };
    // Any number other than this process's own will do; it stands for the process that was killed
    // while saving.
    const std::uint64_t killed = platform::currentProcessNumber() + 7;
    fs::create_directories(lightSetFolder);
    const std::vector<std::string> removed = {std::string(lightSetFolder) + "/" +
                                                  leftover("Last session.ini", killed),
                                              leftover(settingsFileName, killed)};
    // Each name misses one condition: the first belongs to a file that is neither a light set in
    // the folder nor the settings file, the second lacks the form of a temporary name, and the
    // third carries the running process's own number.
    const std::vector<std::string> kept = {leftover("Other.ini", killed),
                                           std::string(settingsFileName) + ".tmp",
                                           leftover(settingsFileName, platform::currentProcessNumber())};
    for (const std::vector<std::string>* names : {&removed, &kept}) {
        for (const std::string& name : *names) {
            // Every file gets the same content, so only its name and place can decide whether it
            // goes.
            testing_support::writeBytes(name, "ToggleKey=1912602624\r\n");
        }
    }
    runStartup(solmaraManager);
    for (const std::string& name : removed) {
        EXPECT_FALSE(fs::exists(name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(fs::exists(name)) << name;
    }
}

} // namespace
