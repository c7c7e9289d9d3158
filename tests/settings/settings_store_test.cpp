/*
 * Checks how the toggle shortcut and the picture settings pass through the settings file, and what
 * a load makes of missing, odd or out-of-range values. Packing is tested by itself first, because
 * the file cases state shortcuts as packed decimal numbers. Load tests write exact bytes and
 * compare what loadSettings leaves in bindings and settings that already held something; save
 * tests compare the file's text; round trips join the two. The SettingsFile fixture gives each
 * file test a scratch folder and a capture of standard output, which reports() ends early where
 * the printed lines are checked.
 */
#include "settings/settings_store.h"
#include "support/picture_settings_print.h"
#include "support/scratch_directory.h"
#include "support/settings_file_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>

namespace {

using namespace SolmaraAddon;
using testing_support::readBytes;
using testing_support::savedSettingsFile;
using testing_support::ScratchDirectory;
using testing_support::writeBytes;

// updateText must run last, as it derives the text from the fields set above it, and
// expectSameShortcut compares that text too.
KeyBinding shortcut(std::uint8_t keyCode, bool alt = false, bool ctrl = false, bool shift = false) {
    KeyBinding result;
    result.keyCode = keyCode;
    result.alt = alt;
    result.ctrl = ctrl;
    result.shift = shift;
    result.updateText();
    return result;
}

// What a load starts from at start-up, so that a file without a usable ToggleKey ends with F3.
KeyBinding defaultShortcut() {
    KeyBinding result;
    setDefaultToggleKey(result);
    return result;
}

// Compares field by field and not by the packed number, so a failure shows which part differs and
// an error in packToggleKey cannot hide one.
void expectSameShortcut(const KeyBinding& actual, const KeyBinding& expected) {
    EXPECT_EQ(actual.keyCode, expected.keyCode);
    EXPECT_EQ(actual.alt, expected.alt);
    EXPECT_EQ(actual.ctrl, expected.ctrl);
    EXPECT_EQ(actual.shift, expected.shift);
    // A load that set the keys but did not refresh the text would be caught only here.
    EXPECT_EQ(actual.text, expected.text);
}

// Loads the settings file as start-up does: F3 and, whatever the picture settings held, those of the file.
PictureSettings loadedPictureSettings() {
    KeyBinding binding = defaultShortcut();
    // These three values all differ from the defaults true, 60 and vertical, so a load that left
    // one alone would show. The fields not listed start at their defaults.
    PictureSettings picture{false, 5.0f, FieldOfViewAxis::horizontal};
    KeyBinding noLightsOffKey; // not looked at here
    loadSettings(binding, picture, noLightsOffKey);
    return picture;
}

// The settings file lies in the working directory, and loading one prints the file class's reports.
class SettingsFile : public testing::Test {
protected:
    void SetUp() override { testing::internal::CaptureStdout(); }
    // GoogleTest lets a capture be taken once. The flag keeps TearDown from taking it again after
    // reports(), and makes sure that a test which never asked for it still closes it before the
    // next SetUp.
    void TearDown() override {
        if (!reportsTaken) {
            testing::internal::GetCapturedStdout();
        }
    }
    // Returns what was printed since SetUp and ends the capture, so call it at most once in a test
    // and after the steps whose output matters. Anything printed later goes to the console.
    std::string reports() {
        reportsTaken = true;
        return testing::internal::GetCapturedStdout();
    }

    // A member, so the folder is there before SetUp and is removed only after TearDown.
    ScratchDirectory scratch;
    bool reportsTaken = false;
};

TEST(ToggleKeyPacking, PutsKeyAltCtrlShiftFromTheHighByteDown) {
    // F3 is key code 0x72, or 114, and 114 times 16777216 is 1912602624.
    EXPECT_EQ(packToggleKey(defaultShortcut()), 1912602624u);
    EXPECT_EQ(packToggleKey(shortcut(0x74, false, true, true)), 0x74000101u);
    EXPECT_EQ(packToggleKey(shortcut(0xC0, true)), 3221291008u);
    // Alt without a key still packs to a number other than zero, 1 in the third byte from the
    // right. That lets the file tell it from ToggleKey=0.
    EXPECT_EQ(packToggleKey(shortcut(0, true)), 65536u);
    EXPECT_EQ(packToggleKey(shortcut(0xFF, true, true, true)), 0xFF010101u);
}

TEST(ToggleKeyPacking, CountsAModifierByteOtherThanOneAsNotHeld) {
    KeyBinding binding;
    // From the top the bytes are key 0x41, Alt 2, Ctrl 3 and Shift 1. Only a byte of exactly 1
    // counts as held, so the result is Shift + A; a test for "not zero" would give all three
    // modifiers.
    unpackToggleKey(0x41020301u, binding);
    expectSameShortcut(binding, shortcut(0x41, false, false, true));
}

TEST(DefaultToggleKey, IsF3WithoutModifiers) {
    // Starting with another key and all modifiers held shows that the default clears the modifiers
    // as well as replacing the key.
    KeyBinding binding = shortcut(0x41, true, true, true);
    setDefaultToggleKey(binding);
    expectSameShortcut(binding, shortcut(0x72));
    // Checked against a literal, because the comparison above takes its expected text from
    // updateText and would not notice a wrong name there.
    EXPECT_EQ(binding.text, "F3");
}

// The name doubles as the test's name, so it has to be unique and without blanks or punctuation.
// `loaded` is the shortcut expected after a load that starts from F3.
struct LoadCase {
    const char* name;
    std::string onDisk;
    KeyBinding loaded;
};

// Without this overload GoogleTest would print the struct as raw bytes when a case fails.
void PrintTo(const LoadCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class SettingsLoad : public SettingsFile, public testing::WithParamInterface<LoadCase> {};

TEST_P(SettingsLoad, GivesThisShortcutAndLeavesTheFileAsItWas) {
    writeBytes(settingsFileName, GetParam().onDisk);
    KeyBinding binding = defaultShortcut();
    PictureSettings picture;
    KeyBinding noLightsOffKey; // not looked at here
    loadSettings(binding, picture, noLightsOffKey);
    expectSameShortcut(binding, GetParam().loaded);
    // A load must never write, not even to tidy up: blanks, other letter case and unusable values
    // stay in the file as they were.
    EXPECT_EQ(readBytes(settingsFileName), GetParam().onDisk);
}

// 65536 is Alt without a key and is accepted for the toggle shortcut, whereas zero, -1, an empty
// value and text are not. Each case starts from F3, so those that keep F3 cannot tell a shortcut
// left alone from one set back to the default; the test with Alt + A further down makes that
// difference.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsLoad,
    testing::Values(
        LoadCase{"StoredF3", "ToggleKey=1912602624\r\n", shortcut(0x72)},
        LoadCase{"OtherCaseAndBlanksAroundTheSeparator", "togglekey = 1912602624\n", shortcut(0x72)},
        LoadCase{"CtrlShiftF5", "ToggleKey=1946157313\r\n", shortcut(0x74, false, true, true)},
        LoadCase{"AltOemTilde", "ToggleKey=3221291008\r\n", shortcut(0xC0, true)},
        LoadCase{"AltWithoutAKey", "ToggleKey=65536\r\n", shortcut(0, true)},
        LoadCase{"ZeroKeepsF3", "ToggleKey=0\r\n", shortcut(0x72)},
        LoadCase{"MinusOneKeepsF3", "ToggleKey=-1\r\n", shortcut(0x72)},
        LoadCase{"NoValueKeepsF3", "ToggleKey=\r\n", shortcut(0x72)},
        LoadCase{"TextKeepsF3", "ToggleKey=abc\r\n", shortcut(0x72)},
        LoadCase{"AnEmptyFileKeepsF3", "", shortcut(0x72)},
        LoadCase{"OtherKeysOnlyKeepF3", "Other=5\r\n", shortcut(0x72)},
        LoadCase{"TheKeyInANamedSectionIsNotSeen", "[Main]\r\nToggleKey=1946157313\r\n", shortcut(0x72)}),
    [](const testing::TestParamInfo<LoadCase>& testCase) { return testCase.param.name; });

TEST_F(SettingsFile, AMissingFileKeepsF3GivesTheDefaultPictureSettingsAndIsNotCreated) {
    KeyBinding binding = defaultShortcut();
    // Values other than the defaults, so that the comparison with PictureSettings{} proves that a
    // missing file resets them.
    PictureSettings picture{false, 5.0f, FieldOfViewAxis::horizontal};
    KeyBinding noLightsOffKey; // not looked at here
    loadSettings(binding, picture, noLightsOffKey);
    expectSameShortcut(binding, shortcut(0x72));
    EXPECT_EQ(picture, PictureSettings{});
    EXPECT_FALSE(std::filesystem::exists(settingsFileName));
    // This line is the whole output: the report about a missing file name, which ends the load of
    // an existing file, does not appear here.
    EXPECT_EQ(reports(), "<info> [CDataFile::Load] Unable to open file. Does it exist?\n");
}

TEST_F(SettingsFile, ALoadedFileEndsWithTheReportThatThereIsNoFileNameToSaveTo) {
    writeBytes(settingsFileName, "ToggleKey=1946157313\r\n");
    loadedPictureSettings();
    // A load that succeeds prints this error line and nothing else. By its own report the file
    // object has no name to save to at that point, which fits the rule that loading leaves the
    // file alone.
    EXPECT_EQ(reports(), "<error> [CDataFile::Save] No filename has been set.\n");
}

// Tells apart two cases that look the same when the load starts from F3. Without a ToggleKey line
// the shortcut becomes F3, whatever it was; with the value 0 it stays what it was.
TEST_F(SettingsFile, AMissingKeySetsF3AgainButAZeroLeavesTheShortcutAlone) {
    writeBytes(settingsFileName, "Other=1\r\n");
    KeyBinding binding = shortcut(0x41, true);
    PictureSettings picture;
    KeyBinding noLightsOffKey; // not looked at here
    loadSettings(binding, picture, noLightsOffKey);
    expectSameShortcut(binding, shortcut(0x72));

    writeBytes(settingsFileName, "ToggleKey=0\r\n");
    // The first load turned the binding into F3, so Alt + A has to be put back, or the second half
    // would prove nothing.
    binding = shortcut(0x41, true);
    loadSettings(binding, picture, noLightsOffKey);
    expectSameShortcut(binding, shortcut(0x41, true));
}

TEST_F(SettingsFile, ASaveWritesTheShortcutThenThePictureSettings) {
    // All defaults. A whole number of degrees is written without a decimal point, and there is no
    // LightsOffKey line for an empty binding.
    saveSettings(defaultShortcut(), PictureSettings{}, KeyBinding{});
    EXPECT_EQ(readBytes(settingsFileName), "ToggleKey=1912602624\r\n"
                                           "ShowLightsInPicture=1\r\n"
                                           "FieldOfView=60\r\n"
                                           "FieldOfViewSpans=Vertical\r\n"
                                           "ShowWhatLightsReach=0\r\n"
                                           "ConeAngles=Full opening\r\n");
    // A save that works prints nothing. This also ends the capture, so the second save's output is
    // not checked.
    EXPECT_EQ(reports(), "");

    // Each of the five picture settings now differs from its default, so every line must change;
    // 72.5 shows that the fraction is kept.
    saveSettings(
        defaultShortcut(),
        PictureSettings{false, 72.5f, FieldOfViewAxis::horizontal, true, ConeAngleReading::halfOpening},
        KeyBinding{});
    EXPECT_EQ(readBytes(settingsFileName), "ToggleKey=1912602624\r\n"
                                           "ShowLightsInPicture=0\r\n"
                                           "FieldOfView=72.5\r\n"
                                           "FieldOfViewSpans=Horizontal\r\n"
                                           "ShowWhatLightsReach=1\r\n"
                                           "ConeAngles=Half opening\r\n");
}

TEST_F(SettingsFile, ASaveReplacesEverythingTheFileHeld) {
    writeBytes(settingsFileName, "; mine\r\nOther=1\r\nToggleKey=1912602624\r\n[Main]\r\nx=2\r\n");
    // The save does not merge with what it finds: the comment, the unknown key and the named
    // section are all gone afterwards.
    saveSettings(shortcut(0x74, false, true, true), PictureSettings{}, KeyBinding{});
    EXPECT_EQ(readBytes(settingsFileName), savedSettingsFile("1946157313"));
}

TEST_F(SettingsFile, ASaveThatCannotWriteReportsTwice) {
    // A folder blocks the save whatever rights the tests run with, unlike a read-only file, which
    // an administrator may still write.
    std::filesystem::create_directory(settingsFileName); // a folder of that name cannot be opened as a file
    saveSettings(defaultShortcut(), PictureSettings{}, KeyBinding{});
    // One call gives the same line twice; the comparison is exact, so a change in the number of
    // reports fails here.
    EXPECT_EQ(reports(), "<error> [CDataFile::Save] Unable to save file.\n"
                         "<error> [CDataFile::Save] Unable to save file.\n");
}

class SettingsRoundTrip : public SettingsFile, public testing::WithParamInterface<KeyBinding> {};

TEST_P(SettingsRoundTrip, LoadsBackTheSavedShortcut) {
    saveSettings(GetParam(), PictureSettings{}, KeyBinding{});
    // The binding starts at F3, so the case that saves F3 would pass even if nothing were loaded.
    // The other shortcuts carry the proof.
    KeyBinding binding = defaultShortcut();
    PictureSettings picture;
    KeyBinding noLightsOffKey; // not looked at here
    loadSettings(binding, picture, noLightsOffKey);
    expectSameShortcut(binding, GetParam());
}

// 0x80 packs to 2147483648, the first number beyond the signed 32-bit range, and 0xFF with all
// modifiers to 0xFF010101, so reading the number as signed must not lose the key. The last one,
// Alt without a key, must come back too, although its key code is zero.
INSTANTIATE_TEST_SUITE_P(Shortcuts, SettingsRoundTrip,
                         testing::Values(shortcut(0x72), shortcut(0xC0, true),
                                         shortcut(0x74, false, true, true), shortcut(0xFF, true, true, true),
                                         shortcut(0x80), shortcut(0x07, false, true), shortcut(0, true)));

// `loaded` is often given with its first three fields only; the rest then take the defaults of
// PictureSettings, and the comparison covers them as well.
struct PictureLoadCase {
    const char* name;
    std::string onDisk;
    PictureSettings loaded;
};

void PrintTo(const PictureLoadCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class PictureSettingsLoad : public SettingsFile, public testing::WithParamInterface<PictureLoadCase> {};

TEST_P(PictureSettingsLoad, GivesTheseSettings) {
    writeBytes(settingsFileName, GetParam().onDisk);
    // The helper starts from hidden lights, 5 degrees and horizontal, so a setting that the file
    // lacks must be put back to its default and not just left as it was.
    EXPECT_EQ(loadedPictureSettings(), GetParam().loaded);
}

// Short names, so that the rows of the tables below stay readable.
constexpr auto vertical = FieldOfViewAxis::vertical;
constexpr auto horizontal = FieldOfViewAxis::horizontal;
constexpr auto fullOpening = ConeAngleReading::fullOpening;
constexpr auto halfOpening = ConeAngleReading::halfOpening;

// Numbers outside a range are moved to its nearest end: a field of view of 0.25 becomes 1 and 180
// becomes 179, a distance of -3 becomes 0 and 5000 becomes 1000, an intensity of 1e9 becomes
// 100000. What is not a finite number, or has text behind it, gives the default instead, such as
// 60 for "75 degrees". The two switches lean opposite ways: only 0 hides the lights, and only 1
// outlines every light, so 2 or text leaves each at its default.
INSTANTIATE_TEST_SUITE_P(
    Files, PictureSettingsLoad,
    testing::Values(
        PictureLoadCase{"AFileOfTheShortcutAloneShowsTheLightsAt60Vertical",
                        "ToggleKey=1912602624\r\n",
                        {true, 60.0f, vertical}},
        PictureLoadCase{"AllThree",
                        "ShowLightsInPicture=0\r\nFieldOfView=72.5\r\nFieldOfViewSpans=Horizontal\r\n",
                        {false, 72.5f, horizontal}},
        PictureLoadCase{"OtherCaseAndBlanksAroundTheValues",
                        "showlightsinpicture = 0 \r\nfieldofview = 90 \r\nfieldofviewspans = horizontal \r\n",
                        {false, 90.0f, horizontal}},
        PictureLoadCase{"ShownWhenSaidSo", "ShowLightsInPicture=1\r\n", {true, 60.0f, vertical}},
        PictureLoadCase{
            "ShownForAValueThatIsNeitherOneNorZero", "ShowLightsInPicture=2\r\n", {true, 60.0f, vertical}},
        PictureLoadCase{"ShownForText", "ShowLightsInPicture=off\r\n", {true, 60.0f, vertical}},
        PictureLoadCase{
            "ShownForAZeroWithTextAfterIt", "ShowLightsInPicture=0 please\r\n", {true, 60.0f, vertical}},
        PictureLoadCase{"AFieldOfViewBelowOneDegreeIsOne", "FieldOfView=0.25\r\n", {true, 1.0f, vertical}},
        PictureLoadCase{"ANegativeFieldOfViewIsOne", "FieldOfView=-30\r\n", {true, 1.0f, vertical}},
        PictureLoadCase{"AFieldOfViewAbove179Is179", "FieldOfView=180\r\n", {true, 179.0f, vertical}},
        PictureLoadCase{"AFieldOfViewOfTextIs60", "FieldOfView=wide\r\n", {true, 60.0f, vertical}},
        PictureLoadCase{"AFieldOfViewWithAUnitIs60", "FieldOfView=75 degrees\r\n", {true, 60.0f, vertical}},
        PictureLoadCase{"AFieldOfViewOfNanIs60", "FieldOfView=nan\r\n", {true, 60.0f, vertical}},
        PictureLoadCase{"AnInfiniteFieldOfViewIs60", "FieldOfView=inf\r\n", {true, 60.0f, vertical}},
        PictureLoadCase{"AFieldOfViewBeyondFloatsIs60", "FieldOfView=1e999\r\n", {true, 60.0f, vertical}},
        PictureLoadCase{"AnUnknownSpanIsVertical", "FieldOfViewSpans=Diagonal\r\n", {true, 60.0f, vertical}},
        PictureLoadCase{"TheStudioSetupsSettings",
                        "SubjectDistance=4.5\r\nKeyIntensity=1250\r\n",
                        {true, 60.0f, vertical, false, fullOpening, 4.5f, 1250.0f}},
        PictureLoadCase{"ASubjectDistanceBelowZeroIsZeroAndAboveAThousandIsAThousand",
                        "SubjectDistance=-3\r\nKeyIntensity=1e9\r\n",
                        {true, 60.0f, vertical, false, fullOpening, 0.0f, 100000.0f}},
        PictureLoadCase{"AStudioSettingOfTextOrNanIsItsDefault",
                        "SubjectDistance=far\r\nKeyIntensity=nan\r\n",
                        {true, 60.0f, vertical, false, fullOpening, 2.0f, 300.0f}},
        PictureLoadCase{"ASubjectDistanceBeyondAThousandIsAThousand",
                        "SubjectDistance=5000\r\n",
                        {true, 60.0f, vertical, false, fullOpening, 1000.0f, 300.0f}},
        PictureLoadCase{"KeysInANamedSectionAreNotSeen",
                        "[Main]\r\nShowLightsInPicture=0\r\nFieldOfView=90\r\nFieldOfViewSpans=Horizontal\r\n"
                        "ShowWhatLightsReach=1\r\nConeAngles=Half opening\r\n",
                        {true, 60.0f, vertical}},
        PictureLoadCase{"AFileFromBeforeTheOutlinesOutlinesThePickedLightAndReadsWholeOpenings",
                        "ShowLightsInPicture=0\r\nFieldOfView=72.5\r\nFieldOfViewSpans=Horizontal\r\n",
                        {false, 72.5f, horizontal, false, fullOpening}},
        PictureLoadCase{"BothOutlineSettings",
                        "ShowWhatLightsReach=1\r\nConeAngles=Half opening\r\n",
                        {true, 60.0f, vertical, true, halfOpening}},
        PictureLoadCase{"OutlineSettingsInOtherCaseWithBlanks",
                        "showwhatlightsreach = 1 \r\nconeangles = half OPENING \r\n",
                        {true, 60.0f, vertical, true, halfOpening}},
        PictureLoadCase{"EveryLightOutlinedOnlyForOne", "ShowWhatLightsReach=2\r\n", {true, 60.0f, vertical}},
        PictureLoadCase{
            "EveryLightOutlinedNotForText", "ShowWhatLightsReach=on\r\n", {true, 60.0f, vertical}},
        PictureLoadCase{"AnUnknownReadingIsTheWholeOpening", "ConeAngles=Half\r\n", {true, 60.0f, vertical}}),
    [](const testing::TestParamInfo<PictureLoadCase>& testCase) { return testCase.param.name; });

// Saving applies the limits that loading does, so the file never holds a field of view that the
// next load would change: 0 is saved as 1, 500 as 179, and NaN, which has no nearest end, as 60.
TEST_F(SettingsFile, AFieldOfViewOutsideItsRangeIsSavedHeldWithinIt) {
    const struct {
        float given;
        const char* saved;
    } cases[] = {{0.0f, "1"}, {500.0f, "179"}, {std::numeric_limits<float>::quiet_NaN(), "60"}};
    for (const auto& testCase : cases) {
        saveSettings(defaultShortcut(), PictureSettings{true, testCase.given, vertical}, KeyBinding{});
        const std::string file = readBytes(settingsFileName);
        // The line ends on both sides are part of the search. Without the closing one,
        // "FieldOfView=1" would also be found in "FieldOfView=179". The opening one is there
        // because ToggleKey's line always comes first.
        EXPECT_NE(file.find(std::string("\r\nFieldOfView=") + testCase.saved + "\r\n"), std::string::npos)
            << testCase.given << ": " << file;
    }
}

class PictureSettingsRoundTrip : public SettingsFile, public testing::WithParamInterface<PictureSettings> {};

// Compares for exact equality with no tolerance, so the number's text in the file must lead back
// to the very same float.
TEST_P(PictureSettingsRoundTrip, LoadsBackTheSavedSettingsExactly) {
    saveSettings(shortcut(0x74, false, true, true), GetParam(), KeyBinding{});
    EXPECT_EQ(loadedPictureSettings(), GetParam());
}

// 33.333332 and 90.000008 need more than the six digits a stream writes by default: the second
// would be saved as 90 and come back as another float. 1 and 179 are the ends of the range and
// must pass unchanged, as must a distance and an intensity of 0.
INSTANTIATE_TEST_SUITE_P(
    Settings, PictureSettingsRoundTrip,
    testing::Values(PictureSettings{}, PictureSettings{false, 60.0f, vertical},
                    PictureSettings{true, 1.0f, horizontal}, PictureSettings{false, 179.0f, horizontal},
                    PictureSettings{true, 33.333332f, vertical},
                    PictureSettings{true, 90.000008f, horizontal},
                    PictureSettings{true, 60.0f, vertical, true, fullOpening},
                    PictureSettings{false, 60.0f, horizontal, false, halfOpening},
                    PictureSettings{true, 45.0f, vertical, true, halfOpening},
                    PictureSettings{true, 60.0f, vertical, false, fullOpening, 0.0f, 0.0f},
                    PictureSettings{false, 60.0f, horizontal, true, halfOpening, 3.3333333f, 99999.5f}));

// A player who never set them has no studio lines in the file; once set, they follow the picture settings.
TEST_F(SettingsFile, TheStudioSettingsAreWrittenOnlyOnceTheyAreNotTheirDefaults) {
    // 2 and 300 are the defaults, spelled out here. Giving them explicitly makes no difference:
    // the values decide whether a line is written, not who set them.
    saveSettings(defaultShortcut(), PictureSettings{true, 60.0f, vertical, false, fullOpening, 2.0f, 300.0f},
                 KeyBinding{});
    EXPECT_EQ(readBytes(settingsFileName).find("Subject"), std::string::npos);
    EXPECT_EQ(readBytes(settingsFileName).find("KeyIntensity"), std::string::npos);
    // Only the distance differs, so only its line is added. The intensity is judged separately and
    // stays out.
    saveSettings(defaultShortcut(), PictureSettings{true, 60.0f, vertical, false, fullOpening, 5.0f, 300.0f},
                 KeyBinding{});
    EXPECT_EQ(readBytes(settingsFileName), "ToggleKey=1912602624\r\n"
                                           "ShowLightsInPicture=1\r\n"
                                           "FieldOfView=60\r\n"
                                           "FieldOfViewSpans=Vertical\r\n"
                                           "ShowWhatLightsReach=0\r\n"
                                           "ConeAngles=Full opening\r\n"
                                           "SubjectDistance=5\r\n");
    // The distance is back at its default, so its line disappears again with the rewritten file,
    // and the intensity's line stands alone. A load then fills in 2 for the missing distance.
    saveSettings(defaultShortcut(), PictureSettings{true, 60.0f, vertical, false, fullOpening, 2.0f, 120.0f},
                 KeyBinding{});
    EXPECT_EQ(readBytes(settingsFileName), "ToggleKey=1912602624\r\n"
                                           "ShowLightsInPicture=1\r\n"
                                           "FieldOfView=60\r\n"
                                           "FieldOfViewSpans=Vertical\r\n"
                                           "ShowWhatLightsReach=0\r\n"
                                           "ConeAngles=Full opening\r\n"
                                           "KeyIntensity=120\r\n");
}

} // namespace
