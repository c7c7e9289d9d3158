// Reading replay scripts: the steps a script writes and the mistakes it is told about.

#include "sandbox/program/replay_script.h"

#include <gtest/gtest.h>

namespace {

using namespace sandbox::program;

// A script that fails to parse is recorded as a failure and replaced by an empty one, and the test
// goes on. Tests therefore assert the number of steps before they index into them.
ReplayScript parsed(const std::string& text) {
    std::string error;
    const auto script = parseScript(text, error);
    EXPECT_TRUE(script) << error;
    return script.value_or(ReplayScript{});
}

// The reverse of parsed: a script that is accepted counts as a failure, and the returned text is
// then whatever the parser left there.
std::string errorOf(const std::string& text) {
    std::string error;
    EXPECT_FALSE(parseScript(text, error));
    return error;
}

TEST(ReplayScript, QuotedLabelsKeepTheirBlanksAndAnOccurrenceFollowsThem) {
    const ReplayScript script = parsed("click \"Toggle on/off\" @2\nset \"X, Y, Z\" @3 1 -2 0.5\n");
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].kind, StepKind::click);
    EXPECT_EQ(script.steps[0].text, "Toggle on/off");
    EXPECT_EQ(script.steps[0].occurrence, 2);
    EXPECT_EQ(script.steps[1].text, "X, Y, Z");
    EXPECT_EQ(script.steps[1].occurrence, 3);
    // Values stay text in the order written, so "-2" keeps its sign and is not taken for anything
    // but a value.
    EXPECT_EQ(script.steps[1].values, (std::vector<std::string>{"1", "-2", "0.5"}));
}

TEST(ReplayScript, AQuotedValueThatLooksLikeAnOccurrenceIsAValue) {
    const ReplayScript script = parsed("set \"Name\" \"@2\"\n");
    ASSERT_EQ(script.steps.size(), 1u);
    // The quotes decide: an unquoted @2 would be the occurrence, while a quoted one goes to the
    // values and leaves the occurrence at its default of 1.
    EXPECT_EQ(script.steps[0].occurrence, 1);
    EXPECT_EQ(script.steps[0].values, (std::vector<std::string>{"@2"}));
}

TEST(ReplayScript, KeysAreNamedAsTheAddOnShowsThemOrByCode) {
    const ReplayScript script = parsed("press F3\npress home\nhold 0x75 10\n");
    ASSERT_EQ(script.steps.size(), 3u);
    // Names become Windows virtual-key codes, where F1 is 0x70 and F3 therefore 0x72. The
    // lower-case "home" shows that letter case does not matter, and a hexadecimal code is taken as
    // it is.
    EXPECT_EQ(script.steps[0].keyCode, 0x72u);
    EXPECT_EQ(script.steps[1].keyCode, 0x24u);
    EXPECT_EQ(script.steps[2].keyCode, 0x75u);
    EXPECT_EQ(script.steps[2].frames, 10);
}

TEST(ReplayScript, CommentsAndBlankLinesAreSkippedButAHashInQuotesIsKept) {
    const ReplayScript script = parsed("# a comment\n\n   \nclick \"Edit light 3##\" # the editor\n");
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.steps[0].text, "Edit light 3##");
    EXPECT_EQ(script.steps[0].line, 4);
}

TEST(ReplayScript, SettingsComeBeforeTheStepsAndShapeTheRun) {
    const ReplayScript script =
        parsed("display 800 600\ncamera-tools-delay never\n"
               "leave-out-site AOB_SOLMARA_OFFSET_CAMERASYSTEM\ncamera-pose 1 2 3 90 -10\n"
               "wait 1\n");
    EXPECT_EQ(script.settings.width, 800);
    EXPECT_EQ(script.settings.height, 600);
    // "never" is stored as an empty delay.
    EXPECT_FALSE(script.settings.cameraToolsDelay);
    EXPECT_EQ(script.settings.leftOutSites, (std::vector<std::string>{"AOB_SOLMARA_OFFSET_CAMERASYSTEM"}));
    EXPECT_FLOAT_EQ(script.settings.cameraYawDegrees, 90.0f);
    EXPECT_FLOAT_EQ(script.settings.cameraPitchDegrees, -10.0f);

    // Once a step has been read, a setting is refused, and the message names the setting's line
    // rather than the step's.
    EXPECT_NE(errorOf("wait 1\ndisplay 800 600\n").find("line 2"), std::string::npos);
}

TEST(ReplayScript, MovesAndTurnsMaySpreadOverFrames) {
    const ReplayScript script = parsed("move right 3 over 40\nturn up 10\n");
    ASSERT_EQ(script.steps.size(), 2u);
    // The direction is kept in the same field that holds a click's label. Without "over", the
    // whole amount happens in one frame.
    EXPECT_EQ(script.steps[0].text, "right");
    EXPECT_FLOAT_EQ(script.steps[0].amount, 3.0f);
    EXPECT_EQ(script.steps[0].frames, 40);
    EXPECT_EQ(script.steps[1].frames, 1);
}

// A line that must be refused, with the reason, which is only printed when the check fails.
struct BadLine {
    const char* text;
    const char* why;
};

class ReplayScriptMistakes : public testing::TestWithParam<BadLine> {};

TEST_P(ReplayScriptMistakes, AreReportedWithTheirLine) {
    const std::string error = errorOf(std::string("wait 1\n") + GetParam().text + "\n");
    // rfind with position 0 looks only at the start of the text, so the message has to begin with
    // the line number.
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << GetParam().why << ": " << error;
}

// The cases are named by index because their texts hold blanks and quotes, which a test name may
// not contain.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ReplayScriptMistakes,
    testing::Values(BadLine{"click \"Create light", "an unclosed quote"},
                    BadLine{"press F99", "an unknown key"}, BadLine{"wait -1", "a negative wait"},
                    BadLine{"move sideways 2", "an unknown direction"},
                    BadLine{"move left 2 over 0", "no frames"}, BadLine{"screenshot ../escape", "a path"},
                    BadLine{"screenshot .hidden", "a hidden file"},
                    BadLine{"display 10 10", "a setting late"}, BadLine{"set \"Radius\"", "no value"},
                    BadLine{"click \"X\" @0", "occurrence 0"}, BadLine{"turn left nan", "no number"},
                    BadLine{"fly away", "an unknown step"}),
    [](const testing::TestParamInfo<BadLine>& param) { return "Case" + std::to_string(param.index); });

TEST(ReplayScript, DescribesAStepAsTheScriptWroteIt) {
    const ReplayScript script = parsed("set \"Type\" @2 Spot\nmove left 3 over 40\n");
    ASSERT_EQ(script.steps.size(), 2u);
    // The label gets its quotes back, a value of one word stays bare, and an occurrence other than
    // 1 is written out.
    EXPECT_EQ(describe(script.steps[0]), "set \"Type\" @2 Spot");
    EXPECT_EQ(describe(script.steps[1]), "move left 3 over 40");
}

} // namespace
