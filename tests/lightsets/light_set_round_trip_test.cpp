// Lights saved as a set, cleared and loaded back come back as they were.

#include "light_set_fixture.h"

#include "lights/history/light_history.h"
#include "lights/model/follow_at_its_place.h"
#include "lights/model/light_editor_fields.h"
#include "lights/model/light_field_access.h"
#include "lightsets/light_sets.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using REDEngine::entLightComponent;
using sandbox::GameCallKind;
using namespace SolmaraAddon;

// A value for every field the editor shows, inside the editor's range and unlike the constructor's, each
// light's its own.
void editEveryField(entLightComponent& light, int seed) {
    // n goes up by one for each row of each table, so neighbouring rows of one light get different
    // numbers, and a load that swaps two fields is likely to show. The seed shifts the whole run,
    // so the same row also differs from light to light.
    int n = seed;
    for (const auto& table : lightEditorFieldTables) {
        for (const LightEditorField& row : table) {
            ++n;
            switch (row.widget) {
            case LightWidget::dragFloat: // an odd fraction of the range: no short decimal
                // (n % 9 + 1) / 11 runs from 1/11 to 9/11, so the value stays off both ends of the
                // range. The round trip's seeds 0, 5, 10, 15, 20 and 25 leave 0, 5, 1, 6, 2 and 7
                // modulo 9, so its six lights get six different fractions in each such row.
                storeField(light, row.field,
                           row.min + (row.max - row.min) * static_cast<float>(n % 9 + 1) / 11.0f);
                break;
            case LightWidget::inputFloat:
                storeField(light, row.field, 0.1f * static_cast<float>(n) - 3.0f);
                break;
            case LightWidget::dragInt:
                // The + 1 makes row.max itself reachable: a range of 0 to 9 has a span of 10, and
                // n = 1 gives 37 % 10 = 7.
                storeIntField(light, row.field,
                              static_cast<int>(row.min) + (n * 37) % static_cast<int>(row.max - row.min + 1));
                break;
            case LightWidget::checkbox:
                // Flips what the constructor left: zero becomes row.max, the row's own value for
                // on, and anything else becomes 0.
                storeField(
                    light, row.field,
                    static_cast<std::uint8_t>(loadField<std::uint8_t>(light, row.field) == 0 ? row.max : 0));
                break;
            case LightWidget::combo:
                // The remainder keeps the stored number a valid index into row.items; a combo row
                // with no items would divide by zero here.
                storeIntField(light, row.field, n % static_cast<int>(row.items.size()));
                break;
            case LightWidget::colorPicker:
                // Written straight to light.color, without row.field. The cast keeps the low eight
                // bits, so n = 24 gives 264 and stores 8.
                light.color[0] = static_cast<std::uint8_t>(11 * n);
                light.color[1] = static_cast<std::uint8_t>(200 - n);
                light.color[2] = 77;
                break;
            }
        }
    }
    // Too large for a float to hold exactly: -123456789 would become -123456792. A set that passed
    // positions through float would fail the comparison.
    light.position[0] = -123456789 + seed;
    light.position[1] = 987654 * (seed + 1);
    light.position[2] = -5 - seed;
    light.orientation[0] = 0.1f * static_cast<float>(seed) + 0.01f;
    // These need up to nine significant digits in text to come back bit for bit. The four numbers
    // are not scaled to length one either, so a load that normalised them would be caught.
    light.orientation[1] = -0.33333334f;
    light.orientation[2] = 0.70710677f;
    light.orientation[3] = 0.25f + 0.001f * static_cast<float>(seed);
}

// Holds copies and no pointers, because clearLights() takes the components away before the
// comparison. The last three members come from the LightRecord, not from the component, so
// comparing the component's bytes alone would miss them.
struct SavedLight {
    std::array<unsigned char, REDEngine::lightAspectsEnd - REDEngine::lightAspectsBegin> aspects;
    std::int32_t position[3];
    float orientation[4];
    bool switchedOff;
    float savedIntensity;
    bool followAtItsPlace;
};

SavedLight snapshot(const LightRecord& record) {
    SavedLight saved{};
    // Copies the bytes from lightAspectsBegin up to, but not including, lightAspectsEnd, counted
    // from the start of the component. Taking them raw covers fields that have no editor row too.
    // record.component must still be live.
    std::memcpy(saved.aspects.data(),
                reinterpret_cast<const unsigned char*>(record.component) + REDEngine::lightAspectsBegin,
                saved.aspects.size());
    std::memcpy(saved.position, record.component->position, sizeof saved.position);
    std::memcpy(saved.orientation, record.component->orientation, sizeof saved.orientation);
    saved.switchedOff = record.switchedOff;
    saved.savedIntensity = record.savedIntensity;
    saved.followAtItsPlace = record.followAtItsPlace;
    return saved;
}

class ALightSetRoundTrip : public lightsets_testing::LightSetsInTheGame {};

TEST_F(ALightSetRoundTrip, BringsEveryLightBackWithTheSameAspectsPlaceAndState) {
    // A point, a spot set to follow at its place once stuck, an area light, an area spotlight capsule, a
    // spot switched off, a point stuck to the camera at its place.
    const std::int32_t types[] = {0, 1, 2, 2, 1, 0};
    for (int i = 0; i < 6; ++i) {
        entLightComponent* light = createdLight();
        editEveryField(*light, i * 5);
        // Set after editEveryField, so that these values stand whatever the edit left in the two
        // fields.
        light->lightType = types[i];
        light->spotlightCapsule = i == 3;
    }
    // Switched off through toggleLight rather than by setting the flag, so switchedOff and
    // savedIntensity are compared as toggling leaves them.
    toggleLight(lightList[4]);
    lightList[1].followAtItsPlace = true;
    lightList[5].followAtItsPlace = true;
    lightList[5].stickToCamera = true;
    REDEngine::CameraSystem& cameraSystem = game.cameraSystem();
    // The camera is placed before followCamera runs, so the sixth light's place beside it is taken
    // from a position other than the one set after the save.
    cameraSystem.position[0] = 4000000;
    cameraSystem.position[1] = -250000;
    cameraSystem.position[2] = 7;
    ASSERT_TRUE(followCamera(lightList[5], &cameraSystem));
    // Checked here because the test later expects cameraRelativePose to be false; had it never
    // been true, that would prove nothing.
    ASSERT_TRUE(lightList[5].cameraRelativePose);
    ASSERT_TRUE(lightList[4].switchedOff);
    std::vector<SavedLight> before;
    // Taken after toggling and following, so the snapshots hold the state that is about to be
    // saved.
    for (const LightRecord& record : lightList) {
        before.push_back(snapshot(record));
    }

    EXPECT_THAT(saveLightSet("Night market"),
                testing::ElementsAre("Solmara Addon: Saved 6 lights as Night market."));
    clearLights();
    cameraSystem.position[0] = -9; // the camera moves on: the lights load where they were saved
    cameraSystem.orientation[2] = 0.5f;
    // Comes after clearLights(), so that the calls recorded from here on belong to the load alone.
    game.clearCalls();
    EXPECT_THAT(loadLightSet("Night market"),
                testing::ElementsAre("Solmara Addon: Loaded 6 lights from Night market."));

    ASSERT_EQ(lightList.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE("light " + std::to_string(i + 1));
        const LightRecord& record = lightList[i];
        const SavedLight after = snapshot(record);
        // Compared byte by byte, so that a failure names the offset within the component instead
        // of just saying that the blocks differ.
        for (std::size_t b = 0; b < after.aspects.size(); ++b) {
            EXPECT_EQ(after.aspects[b], before[i].aspects[b])
                << "byte 0x" << std::hex << REDEngine::lightAspectsBegin + b;
        }
        // memcmp asks for the same bits, which is stricter than == for the floats below: it tells
        // -0.0 from 0.0.
        EXPECT_EQ(std::memcmp(after.position, before[i].position, sizeof after.position), 0);
        EXPECT_EQ(std::memcmp(after.orientation, before[i].orientation, sizeof after.orientation), 0);
        EXPECT_EQ(after.switchedOff, before[i].switchedOff);
        EXPECT_EQ(after.savedIntensity, before[i].savedIntensity);
        EXPECT_EQ(after.followAtItsPlace, before[i].followAtItsPlace);
        EXPECT_FALSE(record.cameraRelativePose) << "its place beside the camera is taken when it is stuck";
        EXPECT_EQ(record.number, static_cast<std::int32_t>(i + 1));
        EXPECT_FALSE(record.stickToCamera) << "a loaded light stays where it was saved";
        EXPECT_EQ(record.component->world, game.world().object(0));
        EXPECT_EQ(record.component->unk17C, 1) << "made as Create light makes a light";
    }
    // Each light made, then updated once; nothing else.
    std::vector<GameCallKind> expected;
    // Six lights give twelve calls: construct, update, construct, update and so on. The order
    // matters: a load that constructed all six first and updated them afterwards would fail.
    for (std::size_t i = 0; i < before.size(); ++i) {
        expected.insert(expected.end(), {GameCallKind::construct, GameCallKind::update});
    }
    EXPECT_EQ(game.callKinds(), expected);
    expectEveryCallAccepted();
    // Call 0 constructs the first light and call 1 updates it, so call 1 must carry the first
    // light's component.
    EXPECT_EQ(game.calls()[1].component, lightList[0].component);
}

TEST_F(ALightSetRoundTrip, AddsToTheLightsAlreadyInTheListAndNumbersThemOnFromThere) {
    createdLight();
    ASSERT_THAT(saveLightSet("one"), testing::ElementsAre("Solmara Addon: Saved 1 light as one."));
    createdLight();
    EXPECT_THAT(loadLightSet("one"), testing::ElementsAre("Solmara Addon: Loaded 1 light from one."));
    ASSERT_EQ(lightList.size(), 3u);
    // The light was saved as number 1 but comes back as 3, after the two already listed, so its
    // number follows the list and not the set.
    EXPECT_EQ(lightList[2].number, 3);
    EXPECT_EQ(game.liveComponents().size(), 3u);
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// Names, as the editor takes them, come back from a set exactly, whatever they begin or end with: the
// file's reading drops blanks, '=' and ':' at the ends of a line, and takes ';', '#' and '[' at its start
// for a comment or a section.
struct NameCase {
    // Used as the test's name suffix, so it must be unique in the list and made of letters and
    // digits; the names under test could not serve for that.
    const char* what;
    std::string name;
};

// GoogleTest finds this by the type's namespace and prints the label in its messages; without it,
// it would dump the struct's raw bytes.
void PrintTo(const NameCase& name, std::ostream* out) {
    *out << name.what;
}

// LightSetsInTheGame is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class ANamedLightsRoundTrip : public lightsets_testing::LightSetsInTheGame,
                              public testing::WithParamInterface<NameCase> {};

TEST_P(ANamedLightsRoundTrip, BringsTheNameBackExactlyBesideAnUnnamedLight) {
    createdLight();
    createdLight();
    lightList[1].name = GetParam().name;
    ASSERT_THAT(saveLightSet("named"), testing::ElementsAre("Solmara Addon: Saved 2 lights as named."));
    clearLights();
    // ElementsAre with one entry also demands that no second message reports a name that could not
    // be read.
    ASSERT_THAT(loadLightSet("named"), testing::ElementsAre("Solmara Addon: Loaded 2 lights from named."));
    ASSERT_EQ(lightList.size(), 2u);
    EXPECT_EQ(lightList[0].name, "");
    EXPECT_EQ(lightList[1].name, GetParam().name);
}

// Sixty-four of these make 256 bytes, yet the name must be kept, while 65 plain letters are
// refused further down: the limit counts characters, not bytes.
const std::string lightBulb = "\xF0\x9F\x92\xA1"; // one character of four bytes

INSTANTIATE_TEST_SUITE_P(
    Names, ANamedLightsRoundTrip,
    testing::Values(
        NameCase{"Plain", "Key light"}, NameCase{"SixtyFourCharactersOfFourBytes", repeated(lightBulb, 64)},
        NameCase{"SixtyFourCharactersEndingInAColon", repeated(lightBulb, 63) + ":"},
        NameCase{"WithTheFilesOwnMarks", "[rim] = back; #2"}, NameCase{"BlanksAround", "  fill  "},
        NameCase{"OneBlank", " "}, NameCase{"EndsInAColon", "Key:"}, NameCase{"EndsInAnEqualsSign", "Fill ="},
        NameCase{"EndsInBoth", "Rim =:"}, NameCase{"AnEqualsSign", "="}, NameCase{"AColon", ":"},
        NameCase{"BeginsWithSeparators", "=: back"}, NameCase{"BeginsWithABlank", " Key"},
        NameCase{"EndsInABlank", "Key "}, NameCase{"ASection", "[Key]"}, NameCase{"AnOpeningBracket", "["},
        NameCase{"AClosingBracket", "]"}, NameCase{"BeginsWithASemicolon", ";Key"},
        NameCase{"BeginsWithAHash", "#Key"}, NameCase{"EndsInCommentMarks", "Key ;#"},
        NameCase{"InQuotes", "\"Hero\""}, NameCase{"AQuote", "\""}, NameCase{"TwoQuotes", "\"\""},
        NameCase{"QuotesAndBlanks", "\" Hero \""}),
    [](const testing::TestParamInfo<NameCase>& param) { return std::string(param.param.what); });

// Sets written before names were kept exactly load as they did: a name's blanks around it and the '=' and
// ':' at its end were lost. A hand may quote a name to keep them.
TEST_F(ALightSetRoundTrip, LoadsNamesOfSetsWrittenBeforeAsBeforeAndAQuotedNameExactly) {
    // The set is written by hand here, not by saveLightSet, so the test makes the folder itself; a
    // folder that already exists is no error.
    std::filesystem::create_directories(lightSetFolder);
    testing_support::writeBytes(lightSetPath("earlier"),
                                "[Light 1]\r\nName=  fill  \r\nType=Point\r\n[Light 2]\r\nName=Rim =:\r\n"
                                "Type=Point\r\n[Light 3]\r\nName=  \" Key: \"  \r\nType=Point\r\n");
    EXPECT_THAT(loadLightSet("earlier"),
                testing::ElementsAre("Solmara Addon: Loaded 3 lights from earlier."));
    ASSERT_EQ(lightList.size(), 3u);
    EXPECT_EQ(lightList[0].name, "fill");
    // The line reads "Name=Rim =:". The ':' and '=' at its end go, and so does the blank before
    // them.
    EXPECT_EQ(lightList[1].name, "Rim");
    // The blanks outside the quotes are dropped and the quotes taken off, but the blanks and the
    // ':' between them stay.
    EXPECT_EQ(lightList[2].name, " Key: ");
}

// A set written before lights had names, and names a hand made that no light can have.
TEST_F(ALightSetRoundTrip, LoadsASetWithoutNamesAsBeforeAndLeavesOutANameNoLightCanHave) {
    std::filesystem::create_directories(lightSetFolder);
    testing_support::writeBytes(lightSetPath("old"), "[Light 1]\nType=Spot\nIntensity=50\n");
    EXPECT_THAT(loadLightSet("old"), testing::ElementsAre("Solmara Addon: Loaded 1 light from old."));
    ASSERT_EQ(lightList.size(), 1u);
    EXPECT_EQ(lightList[0].name, "");
    EXPECT_EQ(lightList[0].component->lightType, 1);

    // One character over the 64 that a name may have. The name is the third line of the file,
    // after the section and Type, which is where the message points.
    testing_support::writeBytes(lightSetPath("hand"), "[Light 1]\nType=Point\nName=" + std::string(65, 'n') +
                                                          "\n[Light 2]\nType=Point\nName=Rim\n");
    EXPECT_THAT(
        loadLightSet("hand"),
        testing::ElementsAre("Solmara Addon: Loaded 2 lights from hand.",
                             "Solmara Addon: Kept the game's value for 1 value in hand that could not be "
                             "read, e.g. Name of Light 1, line 3."));
    ASSERT_EQ(lightList.size(), 3u);
    // The light from "old" is still at index 0, so these two are at 1 and 2. The refused name
    // costs Light 1 its name, not its place in the list.
    EXPECT_EQ(lightList[1].name, "");
    EXPECT_EQ(lightList[2].name, "Rim");
}

// A load is one step: undone, its lights leave the list and the game; redone, they come back.
TEST_F(ALightSetRoundTrip, IsOneStepOfTheHistoryThatUndoTakesBackWhole) {
    createdLight();
    createdLight();
    lightList[0].name = "Key";
    ASSERT_THAT(saveLightSet("pair"), testing::ElementsAre("Solmara Addon: Saved 2 lights as pair."));
    createdLight();
    // Forgotten after the third light is made, so that the load is the step the history has to
    // offer next.
    lightHistory.forget();
    ASSERT_THAT(loadLightSet("pair"), testing::ElementsAre("Solmara Addon: Loaded 2 lights from pair."));
    ASSERT_EQ(lightList.size(), 5u);
    EXPECT_EQ(lightHistory.nextUndo(), "load pair");

    EXPECT_EQ(lightHistory.undo().result, HistoryOutcome::Result::done);
    EXPECT_EQ(lightList.size(), 3u);
    // The live components are counted as well as the list, since a light dropped from the list
    // alone would stay in the game.
    EXPECT_EQ(game.liveComponents().size(), 3u);
    EXPECT_EQ(lightHistory.redo().result, HistoryOutcome::Result::done);
    ASSERT_EQ(lightList.size(), 5u);
    // Index 3 is the first loaded light, after the three already there. Its name shows that redo
    // restores what the lights held and not just their number.
    EXPECT_EQ(lightList[3].name, "Key");
}

} // namespace
