// Reading replay scripts: the steps a script writes and the mistakes it is told about.

#include "sandbox/app/script/replay_script.h"

#include <gtest/gtest.h>

namespace {

using namespace sandbox;
using namespace sandbox::app;

// A script that does not parse fails the test with the parser's message, yet the test goes on with
// an empty script. That is why the tests below assert the number of steps before they index them:
// the assertion stops them from reaching into an empty vector. The name test.script is only what
// error messages call the text; no such file is read.
ReplayScript parsed(const std::string& text) {
    const Result<ReplayScript> script = parseScript(text, "test.script");
    EXPECT_TRUE(script) << script.error();
    return script ? *script : ReplayScript{};
}

std::string errorOf(const std::string& text) {
    const Result<ReplayScript> script = parseScript(text, "test.script");
    EXPECT_FALSE(script);
    return script.error();
}

// The occurrence counts from 1 and is taken from the word right after the label. What follows it
// stays text: "-2" and "0.5" are kept as strings, not numbers, because what a value means depends
// on the widget it is set in.
TEST(ReplayScript, QuotedLabelsKeepTheirBlanksAndAnOccurrenceFollowsThem) {
    const ReplayScript script = parsed("click \"Toggle on/off\" @2\nset \"X, Y, Z\" @3 1 -2 0.5\n");
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].kind, StepKind::click);
    EXPECT_EQ(script.steps[0].text, "Toggle on/off");
    EXPECT_EQ(script.steps[0].occurrence, 2);
    EXPECT_EQ(script.steps[1].text, "X, Y, Z");
    EXPECT_EQ(script.steps[1].occurrence, 3);
    EXPECT_EQ(script.steps[1].values, (std::vector<std::string>{"1", "-2", "0.5"}));
}

// Quotes decide the meaning here: a bare @2 after the label would pick the second widget of that
// name, while "@2" is the text to set. The occurrence therefore stays at 1, the number a step has
// when the script names none.
TEST(ReplayScript, AQuotedValueThatLooksLikeAnOccurrenceIsAValue) {
    const ReplayScript script = parsed("set \"Name\" \"@2\"\n");
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.steps[0].occurrence, 1);
    EXPECT_EQ(script.steps[0].values, (std::vector<std::string>{"@2"}));
}

// The codes are Windows virtual-key codes: F3 is 0x72, Home 0x24 and Page Up 0x21. Names are
// matched whatever their case, as "home" and "page up" show, and a number in hexadecimal is taken
// as the code itself. The frames of a hold go into the same field as those of a move or a drag.
TEST(ReplayScript, KeysAreNamedAsTheAddOnShowsThemOrByCode) {
    const ReplayScript script = parsed("press F3\npress home\nhold 0x75 10\npress \"page up\"\n");
    ASSERT_EQ(script.steps.size(), 4u);
    EXPECT_EQ(script.steps[0].keyCode, 0x72u);
    EXPECT_EQ(script.steps[1].keyCode, 0x24u);
    EXPECT_EQ(script.steps[2].keyCode, 0x75u);
    EXPECT_EQ(script.steps[2].frames, 10);
    EXPECT_EQ(script.steps[3].keyCode, 0x21u);
}

TEST(ReplayScript, CommentsAndBlankLinesAreSkippedButAHashInQuotesIsKept) {
    const ReplayScript script = parsed("# a comment\n\n   \nclick \"Edit light 3##\" # the editor\n");
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.steps[0].text, "Edit light 3##");
    EXPECT_EQ(script.steps[0].line, 4);
}

// Settings go into the script's settings and not among its steps. The last two numbers of
// camera-pose are yaw and pitch in degrees, after the three of the position. With "never" the
// delay tests false, which is how a run without camera tools is told from one with a delay.
TEST(ReplayScript, SettingsComeBeforeTheStepsAndShapeTheRun) {
    const ReplayScript script =
        parsed("display 800 600\ncamera-tools-delay never\n"
               "leave-out-site AOB_SOLMARA_OFFSET_CAMERASYSTEM\ncamera-pose 1 2 3 90 -10\n"
               "wait 1\n");
    EXPECT_EQ(script.settings.width, 800);
    EXPECT_EQ(script.settings.height, 600);
    EXPECT_FALSE(script.settings.cameraToolsDelay);
    EXPECT_EQ(script.settings.leftOutSites, (std::vector<std::string>{"AOB_SOLMARA_OFFSET_CAMERASYSTEM"}));
    EXPECT_FLOAT_EQ(script.settings.cameraYawDegrees, 90.0f);
    EXPECT_FLOAT_EQ(script.settings.cameraPitchDegrees, -10.0f);
}

// The direction is kept as the step's text and the distance or angle as its amount. Without "over"
// a step takes 1 frame, so the turn is done at once while the move is spread over 40.
TEST(ReplayScript, MovesAndTurnsMaySpreadOverFrames) {
    const ReplayScript script = parsed("move right 3 over 40\nturn up 10\n");
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].text, "right");
    EXPECT_FLOAT_EQ(script.steps[0].amount, 3.0f);
    EXPECT_EQ(script.steps[0].frames, 40);
    EXPECT_EQ(script.steps[1].frames, 1);
}

// Both endings are optional and independent, but "over" has to come before "hold"; the mistakes
// below refuse the other order. describe leaves out what has its default, so the plain drag reads
// back without "@1" or "over 1", and its 80 without decimals.
TEST(ReplayScript, AWidgetDragMayTakeFramesAndKeepHolding) {
    const ReplayScript script = parsed("drag \"Intensity\" 80\n"
                                       "drag \"Outer angle\" @2 -30.5 over 10 hold\n"
                                       "drag \"Radius\" 5 hold\n"
                                       "release\n");
    ASSERT_EQ(script.steps.size(), 4u);
    const ScriptStep& plain = script.steps[0];
    EXPECT_EQ(plain.kind, StepKind::drag);
    EXPECT_FLOAT_EQ(plain.amount, 80.0f);
    EXPECT_EQ(plain.frames, 1);
    EXPECT_FALSE(plain.hold);
    EXPECT_EQ(describe(plain), "drag \"Intensity\" 80");
    const ScriptStep& held = script.steps[1];
    EXPECT_EQ(held.occurrence, 2);
    EXPECT_FLOAT_EQ(held.amount, -30.5f);
    EXPECT_EQ(held.frames, 10);
    EXPECT_TRUE(held.hold);
    EXPECT_EQ(describe(held), "drag \"Outer angle\" @2 -30.5 over 10 hold");
    EXPECT_TRUE(script.steps[2].hold);
    EXPECT_EQ(script.steps[2].frames, 1);
    EXPECT_EQ(script.steps[3].kind, StepKind::release);
}

// RIGHT goes into x and DOWN into y, so -40.5 drags upwards by 40.5 pixels. The words after the
// frames may come in another order than the usage shows: "hold shift" is accepted, and describe
// writes it back in its own fixed order as "shift hold". A step's description can thus differ from
// its line in the script. "escape" and "hold" exclude each other, which the mistakes below check.
TEST(ReplayScript, AMarkerDragNamesItsLightAndMayTakeFramesShiftAndEscOrKeepHolding) {
    const ReplayScript script = parsed("drag-marker \"Key light\" 120 -40.5\n"
                                       "drag-marker \"Light 2\" @2 0 30 over 12 shift escape\n"
                                       "drag-marker \"Light 3\" -5 0 escape\n"
                                       "drag-marker \"Light 3\" -5 0 over 4 hold shift\n"
                                       "release\n");
    ASSERT_EQ(script.steps.size(), 5u);
    const ScriptStep& plain = script.steps[0];
    EXPECT_EQ(plain.kind, StepKind::dragMarker);
    EXPECT_EQ(plain.text, "Key light");
    EXPECT_FLOAT_EQ(plain.x, 120.0f);
    EXPECT_FLOAT_EQ(plain.y, -40.5f);
    EXPECT_EQ(plain.frames, 1);
    EXPECT_FALSE(plain.shift || plain.escape);
    const ScriptStep& full = script.steps[1];
    EXPECT_EQ(full.occurrence, 2);
    EXPECT_EQ(full.frames, 12);
    EXPECT_TRUE(full.shift && full.escape);
    EXPECT_EQ(describe(full), "drag-marker \"Light 2\" @2 0 30 over 12 shift escape");
    EXPECT_TRUE(script.steps[2].escape && !script.steps[2].shift && !script.steps[2].hold);
    const ScriptStep& held = script.steps[3];
    EXPECT_TRUE(held.hold && held.shift && !held.escape);
    EXPECT_EQ(describe(held), "drag-marker \"Light 3\" -5 0 over 4 shift hold");
    EXPECT_EQ(script.steps[4].kind, StepKind::release);
    EXPECT_EQ(describe(script.steps[4]), "release");
}

// The modifiers are read in either order and described with shift before alt, so "alt shift hold"
// comes back as "shift alt hold". The labels of pick-markers are kept in values, in the order
// written, and not in text, since one step can name several. describe puts each of them in quotes
// again.
TEST(ReplayScript, AMarkerDragMayHoldAltAndPickMarkersNamesEachMarkerToCtrlClick) {
    const ReplayScript script = parsed("drag-marker \"Key light\" 200 0 over 20 alt\n"
                                       "drag-marker \"Key light\" 0 -30 alt shift hold\n"
                                       "release\n"
                                       "pick-markers \"Key light\" \"Light 2\"\n");
    ASSERT_EQ(script.steps.size(), 4u);
    const ScriptStep& turn = script.steps[0];
    EXPECT_TRUE(turn.alt && !turn.shift && !turn.escape && !turn.hold);
    EXPECT_EQ(describe(turn), "drag-marker \"Key light\" 200 0 over 20 alt");
    EXPECT_TRUE(script.steps[1].alt && script.steps[1].shift && script.steps[1].hold);
    EXPECT_EQ(describe(script.steps[1]), "drag-marker \"Key light\" 0 -30 shift alt hold");
    const ScriptStep& picks = script.steps[3];
    EXPECT_EQ(picks.kind, StepKind::pickMarkers);
    EXPECT_EQ(picks.values, (std::vector<std::string>{"Key light", "Light 2"}));
    EXPECT_EQ(describe(picks), "pick-markers \"Key light\" \"Light 2\"");
}

// One faulty line and the message it must give. The error leaves out the file and the line number,
// which the test puts in front of it.
struct BadLine {
    const char* text;
    const char* error; // after "test.script:2: "
};

class ReplayScriptMistakes : public testing::TestWithParam<BadLine> {};

TEST_P(ReplayScriptMistakes, NameTheFileTheLineAndTheFault) {
    EXPECT_EQ(errorOf(std::string("wait 1\n") + GetParam().text + "\n"),
              std::string("test.script:2: ") + GetParam().error);
}

// The messages are compared whole, usage text included, so a changed grammar or a new command has
// to be changed here as well. Columns count from 1: in the first case "click" and the blank take
// six, so the open quote is at column 7. The cases are named by their index because test names may
// not hold the quotes and blanks of the script lines; a case put in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ReplayScriptMistakes,
    testing::Values(
        BadLine{"click \"Create light", "the quote at column 7 is not closed"},
        BadLine{"fly away",
                "unknown command \"fly\"; commands are display, camera-pose, camera-tools-delay, "
                "leave-out-site, wait, press, hold, click, hover, drag, close, set, type, move, turn, place, "
                "scroll, drag-marker, pick-markers, release, screenshot, expect"},
        BadLine{"wait five", "wait needs a whole number of frames, got \"five\""},
        BadLine{"wait -5", "wait needs 0 to 1000000 frames, got \"-5\""},
        BadLine{"wait", "wait needs FRAMES: wait FRAMES"},
        BadLine{"wait 1 2", "unexpected \"2\": wait FRAMES"},
        BadLine{"press NoSuchKey",
                "unknown key \"NoSuchKey\"; keys are the names the add-on shows, such as Home, F3, A, 7, "
                "\"Page Up\", \"Left Shift\" or \"Numpad 7\" (docs/sandbox-scripts.md lists them all), or a "
                "code from 0x01 to 0xFF"},
        BadLine{"press 0x100", "press needs a key code from 0x01 to 0xFF, got \"0x100\""},
        BadLine{"press Page Up", "the key name \"Page Up\" holds a blank, so it goes in quotes: \"Page Up\""},
        BadLine{"press Z with", "press needs a KEY after with: press KEY [with KEY...]"},
        BadLine{"press Z with Shfit",
                "unknown key \"Shfit\"; keys are the names the add-on shows, such as Home, F3, A, 7, "
                "\"Page Up\", \"Left Shift\" or \"Numpad 7\" (docs/sandbox-scripts.md lists them all), or a "
                "code from 0x01 to 0xFF"},
        BadLine{"hold F3", "hold needs FRAMES: hold KEY FRAMES"},
        BadLine{"hold F3 0", "hold needs 1 to 100000 frames, got \"0\""},
        BadLine{"click \"X\" @0", "click needs @1 to @1000 after the label, got \"@0\""},
        BadLine{"click \"X\" now", "unexpected \"now\": click \"LABEL\" [@N]"},
        BadLine{"close \"X\" @2", "unexpected \"@2\": close \"WINDOW\""},
        BadLine{"hover \"Undo\" now", "unexpected \"now\": hover \"LABEL\" [@N]"},
        BadLine{"drag \"Intensity\"", "drag needs PIXELS: drag \"LABEL\" [@N] PIXELS [over FRAMES] [hold]"},
        BadLine{"drag \"Intensity\" @2",
                "drag needs PIXELS after the label: drag \"LABEL\" [@N] PIXELS [over FRAMES] [hold]"},
        BadLine{"drag \"Intensity\" far", "drag needs a number of pixels, got \"far\""},
        BadLine{"drag \"Intensity\" 5 over",
                "drag needs FRAMES after over: drag \"LABEL\" [@N] PIXELS [over FRAMES] [hold]"},
        BadLine{"drag \"Intensity\" 5 over 0", "drag needs 1 to 100000 frames after over, got \"0\""},
        BadLine{"drag \"Intensity\" 5 hold over 3",
                "unexpected \"over\": drag \"LABEL\" [@N] PIXELS [over FRAMES] [hold]"},
        BadLine{"drag \"Intensity\" 5 hold hold",
                "unexpected \"hold\": drag \"LABEL\" [@N] PIXELS [over FRAMES] [hold]"},
        BadLine{"set \"Radius\"", "set needs a VALUE after the label: set \"LABEL\" [@N] VALUE..."},
        BadLine{"move sideways 2", "move goes forward, back, right, left, up or down, got \"sideways\""},
        BadLine{"move left", "move needs METRES: move forward|back|right|left|up|down METRES [over FRAMES]"},
        BadLine{"move left 2 over 0", "move needs 1 to 100000 frames after over, got \"0\""},
        BadLine{"move left 2 soon",
                "unexpected \"soon\": move forward|back|right|left|up|down METRES [over FRAMES]"},
        BadLine{"turn left nan", "turn needs a number of degrees, got \"nan\""},
        BadLine{"place \"W\" 10 y", "place needs a number for Y, got \"y\""},
        BadLine{"scroll \"W\" sideways 3", "scroll goes down or up, got \"sideways\""},
        BadLine{
            "drag-marker \"Light 1\" 20",
            "drag-marker needs RIGHT and DOWN in pixels after the label: drag-marker \"LABEL\" [@N] RIGHT "
            "DOWN [over FRAMES] [shift] [alt] [escape|hold]"},
        BadLine{"drag-marker \"Light 1\" 20 down", "drag-marker needs a number of pixels down, got \"down\""},
        BadLine{"drag-marker \"Light 1\" 20 5 over",
                "drag-marker needs FRAMES after over: drag-marker \"LABEL\" "
                "[@N] RIGHT DOWN [over FRAMES] [shift] [alt] [escape|hold]"},
        BadLine{"drag-marker \"Light 1\" 20 5 shift shift",
                "unexpected \"shift\": drag-marker \"LABEL\" [@N] RIGHT DOWN [over FRAMES] [shift] [alt] "
                "[escape|hold]"},
        BadLine{"drag-marker \"Light 1\" 20 5 slowly",
                "unexpected \"slowly\": drag-marker \"LABEL\" [@N] "
                "RIGHT DOWN [over FRAMES] [shift] [alt] [escape|hold]"},
        BadLine{"drag-marker \"Light 1\" 20 5 escape hold",
                "unexpected \"hold\": drag-marker \"LABEL\" [@N] RIGHT DOWN [over FRAMES] [shift] [alt] "
                "[escape|hold]"},
        BadLine{"drag-marker \"Light 1\" 20 5 hold escape",
                "unexpected \"escape\": drag-marker \"LABEL\" [@N] RIGHT DOWN [over FRAMES] [shift] [alt] "
                "[escape|hold]"},
        BadLine{"drag-marker \"Light 1\" 20 5 alt alt",
                "unexpected \"alt\": drag-marker \"LABEL\" [@N] RIGHT DOWN [over FRAMES] [shift] [alt] "
                "[escape|hold]"},
        BadLine{"pick-markers", "pick-markers needs \"LABEL\"...: pick-markers \"LABEL\"..."},
        BadLine{"release now", "unexpected \"now\": release"},
        BadLine{"screenshot ../escape", "screenshot takes a file name of up to 100 letters, digits, \"-\", "
                                        "\"_\" and \".\", not beginning with \".\", got \"../escape\""},
        BadLine{"expect light 2", "unexpected \"light\": expect lights N"},
        BadLine{"expect lights -1", "expect needs 0 to 100000 lights, got \"-1\""},
        BadLine{"display 800 600", "display is a setting and belongs before the first step (line 1)"}),
    [](const testing::TestParamInfo<BadLine>& param) { return "Case" + std::to_string(param.index); });

// Settings are read before any step, so their faults show in a script that starts with them.
TEST(ReplayScript, SettingsNameTheirFaultToo) {
    // A width of 10 is below the smallest, 64. The message names WIDTH because the command takes
    // two numbers and either could be at fault.
    EXPECT_EQ(errorOf("display 10 600\n"),
              "test.script:1: display needs 64 to 4096 pixels for WIDTH, got \"10\"");
    EXPECT_EQ(errorOf("camera-tools-delay soon\n"),
              "test.script:1: camera-tools-delay needs seconds from 0 to 3600, or never, got \"soon\"");
    // The message lists the known sites in a fixed order, so adding, renaming or reordering one
    // changes this text too.
    EXPECT_EQ(errorOf("leave-out-site AOB_NOTHING\n"),
              "test.script:1: leave-out-site needs a code site of the game, got \"AOB_NOTHING\"; sites are "
              "AOB_SOLMARA_OFFSET_GAMEENGINE, AOB_SOLMARA_OFFSET_RENDERINGSYSTEM, "
              "AOB_SOLMARA_OFFSET_COMMANDQUEUEOFFSET, AOB_SOLMARA_OFFSET_GETRTTIHASHMAP, "
              "AOB_SOLMARA_OFFSET_WORLDENTITYREGISTRY, AOB_SOLMARA_OFFSET_CAMERASYSTEM, "
              "AOB_SOLMARA_OFFSET_COORDFACTOR");
}

// Neither comments nor settings count as steps. The message has no line number, since the fault is
// that of the whole script and not of one line.
TEST(ReplayScript, AScriptWithoutStepsIsRefused) {
    EXPECT_EQ(errorOf(""), "test.script: the script has no steps");
    EXPECT_EQ(errorOf("# only a comment\ndisplay 800 600\n"), "test.script: the script has no steps");
}

// On Linux a directory can be opened for reading and only the read itself fails, so the first half
// covers a failed read and the second a failed open. The reasons are the system's own words for
// the two errors, which ties this test to a system that words them so. The path is quoted as it
// was given, even where the folder already ends in a slash and the joined path has two.
TEST(ReplayScript, AFileThatCannotBeReadIsRefusedWithTheSystemsReason) {
    const std::string folder = testing::TempDir();
    const Result<ReplayScript> directory = loadScript(folder);
    EXPECT_FALSE(directory);
    EXPECT_EQ(directory.error(), "cannot read the script \"" + folder + "\": Is a directory");
    const Result<ReplayScript> missing = loadScript(folder + "/no-such.script");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error(),
              "cannot read the script \"" + folder + "/no-such.script\": No such file or directory");
}

// Quotes come back around labels but not around key names: "Left Shift" is described without them,
// so this line could not be read as a script again. The modifiers keep the order in which they
// were written, here Control (0x11) and then Left Shift (0xA0), apart from the key itself, Z
// (0x5A).
TEST(ReplayScript, DescribesAStepAsTheScriptWroteIt) {
    const ReplayScript script = parsed("set \"Type\" @2 Spot\nmove left 3 over 40\npress Z with Control "
                                       "\"Left Shift\"\ndrag \"Radius\" @3 -40\n");
    ASSERT_EQ(script.steps.size(), 4u);
    EXPECT_EQ(describe(script.steps[0]), "set \"Type\" @2 Spot");
    EXPECT_EQ(describe(script.steps[1]), "move left 3 over 40");
    EXPECT_EQ(describe(script.steps[2]), "press Z with Control Left Shift");
    EXPECT_EQ(script.steps[2].keyCode, 0x5Au);
    EXPECT_EQ(script.steps[2].modifiers, (std::vector<unsigned>{0x11, 0xA0}));
    EXPECT_EQ(describe(script.steps[3]), "drag \"Radius\" @3 -40");
}

} // namespace
