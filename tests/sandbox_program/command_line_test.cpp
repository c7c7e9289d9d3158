// The program's options.

#include "sandbox/program/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using sandbox::program::CommandLine;
using sandbox::program::parseCommandLine;

// Puts a program name in front, as argv has one, so the options start at index 1. The vector is a
// copy and has no null pointer after its last entry, so the parser has to go by the count.
std::optional<CommandLine> parsed(std::vector<const char*> arguments, std::string& error) {
    arguments.insert(arguments.begin(), "solmara-sandbox");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data(), error);
}

TEST(CommandLine, AReplayNeedsBothItsScriptAndItsOutputFolder) {
    std::string error;
    EXPECT_FALSE(parsed({"--script", "a.script"}, error));
    EXPECT_FALSE(parsed({"--out", "dir"}, error));
    const auto both = parsed({"--script", "a.script", "--out", "dir"}, error);
    ASSERT_TRUE(both) << error;
    EXPECT_EQ(both->scriptPath, "a.script");
    EXPECT_EQ(both->outputDirectory, "dir");
}

TEST(CommandLine, NoOptionsMeanTheWindow) {
    std::string error;
    const auto command = parsed({}, error);
    ASSERT_TRUE(command);
    EXPECT_TRUE(command->scriptPath.empty());
    // This flag tells a missing option from "never", as the delay itself is empty for "never" too.
    EXPECT_FALSE(command->cameraToolsDelayGiven);
}

TEST(CommandLine, TheCameraToolsDelayIsSecondsOrNever) {
    std::string error;
    const auto never = parsed({"--camera-tools-delay", "never"}, error);
    ASSERT_TRUE(never);
    EXPECT_TRUE(never->cameraToolsDelayGiven);
    EXPECT_FALSE(never->cameraToolsDelay);
    const auto later = parsed({"--camera-tools-delay", "2.5"}, error);
    ASSERT_TRUE(later);
    // The delay is optional and an empty one never equals a number, so this also checks that it is
    // present.
    EXPECT_EQ(later->cameraToolsDelay, 2.5f);
    EXPECT_FALSE(parsed({"--camera-tools-delay", "-1"}, error));
    EXPECT_FALSE(parsed({"--camera-tools-delay", "soon"}, error));
    // Common number parsers accept "nan", and a test for less than zero does not catch it, so it
    // needs a refusal of its own.
    EXPECT_FALSE(parsed({"--camera-tools-delay", "nan"}, error));
}

TEST(CommandLine, AnOptionWithoutItsValueOrAnUnknownOneIsRefused) {
    std::string error;
    EXPECT_FALSE(parsed({"--leave-out-site"}, error));
    EXPECT_FALSE(parsed({"--fullscreen"}, error));
    // The error string is shared by both calls, but only the second one mentions this option, so
    // the text must come from it.
    EXPECT_NE(error.find("--fullscreen"), std::string::npos);
}

} // namespace
