// The program's options.

#include "sandbox/app/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using sandbox::Result;
using sandbox::app::CommandLine;
using sandbox::app::defaultDataDirectory;
using sandbox::app::parseCommandLine;

Result<CommandLine> parsed(std::vector<const char*> arguments) {
    // The program's name goes first, as in a real argv, so argc counts it too: parsed({}) passes
    // one argument. The vector is the function's own copy, so the insert leaves the caller's list
    // alone.
    arguments.insert(arguments.begin(), "solmara-sandbox");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, AReplayNeedsBothItsScriptAndItsOutputFolder) {
    const auto scriptAlone = parsed({"--script", "a.script"});
    EXPECT_FALSE(scriptAlone);
    EXPECT_EQ(scriptAlone.error(), "--script FILE needs --out DIR, the folder for the replay's screenshots");
    const auto outAlone = parsed({"--out", "dir"});
    EXPECT_FALSE(outAlone);
    EXPECT_EQ(outAlone.error(), "--out DIR needs --script FILE, the replay that fills it");
    const auto both = parsed({"--script", "a.script", "--out", "dir"});
    // ASSERT before the arrows below: a refused command line has no value to read, only an error.
    ASSERT_TRUE(both) << both.error();
    EXPECT_EQ(both->scriptPath, "a.script");
    EXPECT_EQ(both->outputDirectory, "dir");
    EXPECT_EQ(both->lightSetsDirectory, "");
    const auto withSets = parsed({"--script", "a.script", "--out", "dir", "--light-sets", "sets"});
    ASSERT_TRUE(withSets) << withSets.error();
    EXPECT_EQ(withSets->lightSetsDirectory, "sets");
}

TEST(CommandLine, NoOptionsMeanTheWindow) {
    const auto command = parsed({});
    ASSERT_TRUE(command);
    EXPECT_TRUE(command->scriptPath.empty());
    // This flag, not the delay, tells whether the option was there: after never it is true while
    // the delay is empty.
    EXPECT_FALSE(command->cameraToolsDelayGiven);
}

TEST(CommandLine, TheWindowsDataFolderIsTheOneGivenOrOneInTheBuildTree) {
    const auto given = parsed({"--data", "my-folder"});
    ASSERT_TRUE(given);
    EXPECT_EQ(given->dataDirectory, "my-folder");
    const auto none = parsed({});
    ASSERT_TRUE(none);
    // The parser leaves the folder empty and does not fill in the default, which
    // defaultDataDirectory() gives separately.
    EXPECT_TRUE(none->dataDirectory.empty());
    const std::filesystem::path fallback = defaultDataDirectory();
    EXPECT_TRUE(fallback.is_absolute()) << fallback;
    EXPECT_EQ(fallback.filename(), "window-data");
    const std::filesystem::path source = SOLMARA_SOURCE_DIR;
    // Either under build or outside the checkout altogether: with the source in /src/s,
    // /src/s/build/window-data and /tmp/window-data pass, while /src/s/window-data fails both
    // halves.
    EXPECT_TRUE(fallback.string().starts_with((source / "build").string()) ||
                !fallback.string().starts_with(source.string()))
        << "in a checkout, the window's files stay in its build folder: " << fallback;
}

TEST(CommandLine, TheCameraToolsDelayIsSecondsOrNever) {
    const auto never = parsed({"--camera-tools-delay", "never"});
    ASSERT_TRUE(never);
    EXPECT_TRUE(never->cameraToolsDelayGiven);
    EXPECT_FALSE(never->cameraToolsDelay);
    const auto later = parsed({"--camera-tools-delay", "2.5"});
    ASSERT_TRUE(later);
    // An exact comparison works here, as 2.5 has an exact value in binary floating point.
    EXPECT_EQ(later->cameraToolsDelay, 2.5f);
    // One below the range, one that is no number, one just above 3600, and nan, which float
    // parsers accept and which compares false with both bounds, so plain checks for too small or
    // too large would let it by.
    for (const char* wrong : {"-1", "soon", "nan", "3601"}) {
        const auto refused = parsed({"--camera-tools-delay", wrong});
        EXPECT_FALSE(refused);
        EXPECT_EQ(refused.error(), "--camera-tools-delay needs seconds from 0 to 3600, or never, got \"" +
                                       std::string(wrong) + "\"");
    }
}

struct WrongOptions {
    std::vector<const char*> arguments;
    const char* error;
};

// Holds nothing of its own: the options and the expected error come in through GetParam().
class CommandLineMistakes : public testing::TestWithParam<WrongOptions> {};

TEST_P(CommandLineMistakes, SayWhatIsWrong) {
    const auto refused = parsed(GetParam().arguments);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error(), GetParam().error);
}

// The six cases become tests ending in Case0 to Case5, as a suffix needs to be unique and of
// letters, digits or underscores. The second also fixes an order: --out without --script would be
// refused too, but the missing value is reported first.
INSTANTIATE_TEST_SUITE_P(
    Each, CommandLineMistakes,
    testing::Values(
        WrongOptions{{"--script"}, "the option --script needs a value: --script FILE"},
        WrongOptions{{"--out", "dir", "--leave-out-site"},
                     "the option --leave-out-site needs a value: --leave-out-site NAME"},
        WrongOptions{{"--fullscreen"},
                     "unknown option \"--fullscreen\"; options are --script FILE, --out DIR, "
                     "--leave-out-site NAME, --light-sets DIR, --data DIR, --camera-tools-delay "
                     "SECONDS|never, --help"},
        WrongOptions{{"--light-sets", "sets"},
                     "--light-sets DIR needs --script FILE, the replay that starts with them"},
        WrongOptions{{"--script", "a.script", "--out", "out", "--data", "data"},
                     "--data DIR is the window's folder; a replay keeps the add-on's files in --out DIR"},
        WrongOptions{{"--leave-out-site", "AOB_NOTHING"},
                     "--leave-out-site needs a code site of the game, got \"AOB_NOTHING\"; sites are "
                     "AOB_SOLMARA_OFFSET_GAMEENGINE, AOB_SOLMARA_OFFSET_RENDERINGSYSTEM, "
                     "AOB_SOLMARA_OFFSET_COMMANDQUEUEOFFSET, AOB_SOLMARA_OFFSET_GETRTTIHASHMAP, "
                     "AOB_SOLMARA_OFFSET_WORLDENTITYREGISTRY, AOB_SOLMARA_OFFSET_CAMERASYSTEM, "
                     "AOB_SOLMARA_OFFSET_COORDFACTOR"}),
    [](const testing::TestParamInfo<WrongOptions>& param) { return "Case" + std::to_string(param.index); });

} // namespace
