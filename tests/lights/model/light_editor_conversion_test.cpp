// What the light editor shows of a light's fields and what it writes back: the position through
// the coordinate factor, the angles and their wrap, the colour, the contact-shadow byte, the 8-bit fields
// through their int copies, and which edits count as a change. The editor never updates the light itself.

#include "lights/light_window_fixture.h"

#include "camera/angle_wrap.h"
#include "lights/model/light_editor_fields.h"
#include "lights/model/light_operations.h"
#include "sandbox/standins/imgui/imgui_transcript_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using REDEngine::entLightComponent;
using SolmaraAddon::LightRecord;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();

// Holds one light and a record of its own for it, outside the light list, and draws the editor on
// that record through a scripted ImGui. Tests script an answer by widget label, draw a frame, then
// look at the transcript, the record and the light's raw fields.
class TheLightEditor : public lights_testing::LightWindowInTheGame {
protected:
    void SetUp() override {
        LightWindowInTheGame::SetUp();
        // One stored unit shows as half a unit: a stored 10 appears as 5, and an entered 5 is
        // stored as 10.
        camera.coordinateFactor = 0.5f;
        light = SolmaraAddon::createLightComponent();
        ASSERT_NE(light, nullptr);
        record.component = light;
        // Synced before any frame, so that a test can put its own angles into the record and find
        // them still there when the editor draws.
        SolmaraAddon::syncOrientation(record, false);
        // Forgets the construct call made above, leaving the log to the editor.
        game.clearCalls();
    }

    void TearDown() override {
        // Runs after each test of this fixture and of those derived from it. Acting on a reported
        // change is the caller's part, so no test may leave an update behind.
        EXPECT_TRUE(updated().empty()) << "the editor updated the light itself";
        LightWindowInTheGame::TearDown();
    }

    // One frame of the editor in full mode (or creation mode); answers its change result.
    bool draw(bool creationMode = false) {
        bool changed = false;
        // The lambda writes to a local by reference, so the frame has to run it before returning.
        frame([&] { changed = SolmaraAddon::drawLightEditor(record, creationMode); });
        return changed;
    }

    // The frame's call of the widget with this label (the first), or "".
    std::string callOf(const std::string& label) const {
        // The quotes keep "Softness" from finding "Softness mode". The space after the label means
        // that a call ending with its label is not found; the empty result then fails the caller's
        // comparison.
        for (const std::string& call : imgui.transcript()) {
            if (call.find(" " + sandbox::transcript::quoted(label) + " ") != std::string::npos) {
                return call;
            }
        }
        return "";
    }

    // Takes stored units, not the scaled values that the editor shows.
    void setPosition(std::int32_t x, std::int32_t y, std::int32_t z) {
        light->position[0] = x;
        light->position[1] = y;
        light->position[2] = z;
    }

    // The same component as record.component, kept apart so that a test can clear the record's
    // pointer.
    entLightComponent* light = nullptr;
    LightRecord record;
};

// The position and the coordinate factor

TEST_F(TheLightEditor, ShowsTheStoredPositionTimesTheCoordinateFactor) {
    setPosition(10, -3, 0);
    EXPECT_FALSE(draw());
    // 10 * 0.5 = 5 and -3 * 0.5 = -1.5. Equal minimum and maximum tell ImGui to leave the drag
    // unbounded.
    EXPECT_EQ(callOf("X, Y, Z"), "DragFloat3 \"X, Y, Z\" v=5,-1.5,0 speed=0.01 min=0 max=0 \"%.3f\"");
}

TEST_F(TheLightEditor, StoresAnEnteredPositionDividedByTheFactorTruncatedTowardZero) {
    setPosition(10, 10, 10);
    // 2.6 / 0.5 = 5.2 is stored as 5, and -5.2 as -5, where rounding down would give -6; 0.4
    // becomes 0.
    imgui.setValue("X, Y, Z", std::array<float, 3>{2.6f, -2.6f, 0.2f});
    EXPECT_TRUE(draw());
    EXPECT_THAT(light->position, ElementsAre(5, -5, 0));
}

TEST_F(TheLightEditor, SaturatesAnEnteredPositionOutsideTheInt32RangeAndStoresNaNAsZero) {
    // 2.0e9 / 0.5 = 4.0e9 is beyond 2147483647. Converting such a float, or a NaN, straight to an
    // int32 is undefined in C++, so the limits have to be applied before the cast.
    imgui.setValue("X, Y, Z", std::array<float, 3>{2.0e9f, -2.0e9f, std::nanf("")});
    EXPECT_TRUE(draw());
    EXPECT_THAT(light->position, ElementsAre(int32Max, int32Min, 0));

    // Infinities must go to the limit on their own side and not be taken for NaN, which is stored
    // as zero.
    imgui.setValue("X, Y, Z", std::array<float, 3>{std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity(), 1.0e30f});
    EXPECT_TRUE(draw());
    EXPECT_THAT(light->position, ElementsAre(int32Max, int32Min, int32Max));
}

TEST_F(TheLightEditor, StoresTheEnteredValueItselfWhenTheFactorIsNotPositive) {
    // A factor of zero shows each coordinate as 0 and cannot be divided by, so the entered number
    // is stored unscaled, still cut toward zero: 7.9 becomes 7.
    camera.coordinateFactor = 0.0f;
    setPosition(40, 40, 40);
    EXPECT_FALSE(draw());
    EXPECT_THAT(callOf("X, Y, Z"), HasSubstr("v=0,0,0 "));
    imgui.setValue("X, Y, Z", std::array<float, 3>{7.9f, -7.9f, 3.0f});
    EXPECT_TRUE(draw());
    EXPECT_THAT(light->position, ElementsAre(7, -7, 3));
}

TEST_F(TheLightEditor, WithoutAGameCameraShowsTheOriginAndStoresZero) {
    SolmaraAddon::gameCamera.store(nullptr);
    setPosition(10, 20, 30);
    EXPECT_FALSE(draw());
    EXPECT_THAT(callOf("X, Y, Z"), HasSubstr("v=0,0,0 "));
    EXPECT_THAT(light->position, ElementsAre(10, 20, 30)); // shown, not written
    // With no camera the entered numbers are lost: the edit counts as a change, yet all three
    // coordinates become zero.
    imgui.setValue("X, Y, Z", std::array<float, 3>{1.0f, 2.0f, 3.0f});
    EXPECT_TRUE(draw());
    EXPECT_THAT(light->position, ElementsAre(0, 0, 0));
}

TEST_F(TheLightEditor, ExplainsThePositionDragWhenHovered) {
    EXPECT_FALSE(draw());
    EXPECT_THAT(imgui.transcript(), Not(Contains(HasSubstr("SetTooltip"))));
    imgui.hover("X, Y, Z");
    EXPECT_FALSE(draw());
    // The text goes in as the argument of "%s" and not as the format itself, so a percent sign in
    // it would be printed as it stands.
    EXPECT_THAT(imgui.transcript(),
                Contains("SetTooltip \"Click and hold left mouse button and drag to change the values.\\n"
                         "Hold shift or alt to go faster/slower.\" fmt=\"%s\""));
}

// The orientation

TEST_F(TheLightEditor, ShowsANegativeAngleAsItIsAndStoresItWrappedInTheSameFrame) {
    // Both angles lie outside the slider's range of 0 to two pi, one on each side.
    record.orientationCamera.pitch = -0.5f;
    record.orientationCamera.yaw = 7.0f;
    const auto before = std::to_array(light->orientation);
    EXPECT_FALSE(draw()); // the wrap is no change
    EXPECT_EQ(callOf("Pitch"), "SliderFloat \"Pitch\" v=-0.5 min=0 max=6.2831855 \"%.3f\"");
    EXPECT_EQ(callOf("Yaw"), "SliderFloat \"Yaw\" v=7 min=0 max=6.2831855 \"%.3f\"");
    // The sliders were given the old values, so the wrap comes after them: -0.5 ends at about
    // 5.783 and 7 at about 0.717, which the next frame would show.
    EXPECT_EQ(record.orientationCamera.pitch, -0.5f + Tavo::twoPi);
    EXPECT_EQ(record.orientationCamera.yaw, 7.0f - Tavo::twoPi);
    EXPECT_EQ(std::to_array(light->orientation), before); // the light is not turned by the wrap
}

TEST_F(TheLightEditor, TurnsTheLightWhenAnAngleChanges) {
    Tavo::GameSpecific::Camera& angles = record.orientationCamera;
    // A pending movement has to be present, or the test could not tell whether the edit folds it
    // into the position.
    angles.position = {10.0f, 20.0f, 30.0f};
    angles.movementOffset = {1.0f, 2.0f, 3.0f};
    angles.moved = true;
    // What the editor is to do: the new quaternion first, then the position with the offset moved in.
    Tavo::GameSpecific::Camera expected = angles;
    expected.yaw = 1.0f;
    const Tavo::Quaternion q = expected.orientationFromAngles();
    // Set before currentPosition is called, which turns the offset by this quaternion; with the
    // old one the expected position would be wrong.
    expected.orientation = q;
    const Tavo::Vector3 position = expected.currentPosition();
    ASSERT_NE(position.x, 11.0f); // the offset is turned by the new orientation, not just added

    imgui.setValue("Yaw", 1.0f);
    EXPECT_TRUE(draw());
    // The light stores its quaternion as x, y, z, w, and must match the record's exactly.
    EXPECT_THAT(light->orientation, ElementsAre(q.x, q.y, q.z, q.w));
    EXPECT_EQ(angles.orientation.x, q.x);
    EXPECT_EQ(angles.orientation.y, q.y);
    EXPECT_EQ(angles.orientation.z, q.z);
    EXPECT_EQ(angles.orientation.w, q.w);
    EXPECT_EQ(angles.position.x, position.x);
    EXPECT_EQ(angles.position.y, position.y);
    EXPECT_EQ(angles.position.z, position.z);
    // The offset is now part of the position, so it has to be cleared with its flag; left in place
    // it would be added a second time.
    EXPECT_FALSE(angles.moved);
    EXPECT_EQ(angles.movementOffset.x, 0.0f);
    EXPECT_EQ(angles.movementOffset.y, 0.0f);
    EXPECT_EQ(angles.movementOffset.z, 0.0f);
}

// The colour

TEST_F(TheLightEditor, ShowsTheColourAsChannelsOver255AndStoresItWithAlpha255) {
    // 255 / 255 = 1 and 51 / 255 = 0.2. The alpha of 7 has no place in a three-channel picker and
    // only matters for the check after the edit.
    light->color[0] = 255;
    light->color[1] = 51;
    light->color[2] = 0;
    light->color[3] = 7;
    EXPECT_FALSE(draw());
    EXPECT_EQ(callOf("Color"), "ColorPicker3 \"Color\" v=1,0.2,0");

    // Channels are cut, not rounded: 0.5 * 255 = 127.5 is stored as 127 and 25.5 as 25. The edit
    // also replaces the alpha of 7 with 255.
    imgui.setValue("Color", std::array<float, 3>{1.0f, 0.5f, 0.1f});
    EXPECT_TRUE(draw());
    EXPECT_THAT(light->color, ElementsAre(255, 127, 25, 255));
}

TEST_F(TheLightEditor, ClampsAnEnteredColourIntoItsBytes) {
    // 1.5 * 255 = 382.5 does not fit a byte and must end at 255; the negative channel and the NaN
    // both end at 0.
    imgui.setValue("Color", std::array<float, 3>{1.5f, -0.25f, std::nanf("")});
    EXPECT_TRUE(draw());
    EXPECT_THAT(light->color, ElementsAre(255, 0, 0, 255));
}

// The contact shadows

TEST_F(TheLightEditor, ShowsAContactShadowByteOfOneUntickedAndWritesZeroWithoutAChange) {
    // The ticked box stands for 3, so a 1 reads as unticked. The byte is written back from the box
    // on each frame and therefore drops to 0, although the caller is told that nothing changed.
    light->useContactShadows = 1;
    EXPECT_FALSE(draw());
    EXPECT_EQ(callOf("Use contact shadows"), "Checkbox \"Use contact shadows\" v=false");
    EXPECT_EQ(light->useContactShadows, 0);
}

TEST_F(TheLightEditor, StoresThreeForTickedContactShadows) {
    imgui.click("Use contact shadows");
    EXPECT_TRUE(draw());
    EXPECT_EQ(light->useContactShadows, 3);
    // A frame without a click: the 3 has to read back as ticked and survive the write-back, or the
    // setting would be lost one frame after it was made.
    EXPECT_FALSE(draw());
    EXPECT_EQ(callOf("Use contact shadows"), "Checkbox \"Use contact shadows\" v=true");
    EXPECT_EQ(light->useContactShadows, 3);
    imgui.click("Use contact shadows");
    EXPECT_TRUE(draw());
    EXPECT_EQ(light->useContactShadows, 0);
}

// A game byte other than 0 or 1 in a bool field reads as ticked and stays as it is until the box flips.
TEST_F(TheLightEditor, ShowsAnyNonZeroFlagByteTickedAndLeavesItUntilTheBoxFlips) {
    // Goes through unsigned char because reading a bool whose byte holds 2 is undefined, while any
    // object may be inspected as unsigned char.
    const auto flagByte = [&]() -> unsigned char& {
        return reinterpret_cast<unsigned char*>(light)[offsetof(entLightComponent, directional)];
    };
    flagByte() = 2;
    EXPECT_FALSE(draw());
    EXPECT_EQ(callOf("Directional"), "Checkbox \"Directional\" v=true");
    EXPECT_EQ(flagByte(), 2);
    // The 2 counts as ticked, so the click unticks it and stores 0.
    imgui.click("Directional");
    EXPECT_TRUE(draw());
    EXPECT_EQ(flagByte(), 0);
}

// The 8-bit fields and the softness mode

TEST_F(TheLightEditor, HandsTheEightBitFieldsToTheirWidgetsZeroOrSignExtended) {
    // 200 as a signed byte would show as -56, and -100 as an unsigned one would show as 156; each
    // field must be widened by its own signedness.
    light->volumetricFogScale = 200;
    light->intensityFalloff = 1;
    light->roughnessBias = -100;
    EXPECT_FALSE(draw());
    EXPECT_THAT(callOf("Volumetric fog scale"), HasSubstr(" v=200 "));
    EXPECT_THAT(callOf("Light intensity falloff"), HasSubstr(" v=1 "));
    EXPECT_THAT(callOf("Roughness bias"), HasSubstr(" v=-100 "));
    // The frame also writes the int copies back, and the round trip through int must give the same
    // bytes.
    EXPECT_EQ(light->volumetricFogScale, 200);
    EXPECT_EQ(light->roughnessBias, -100);
}

TEST_F(TheLightEditor, WritesTheLowByteOfTheEightBitFieldsIntCopiesBack) {
    // 300 is 0x12C, so its low byte is 0x2C, or 44: the value wraps and is not clamped to 255.
    imgui.setValue("Global illumination scale", 300); // beyond the drag's range, as typed with Ctrl+click
    imgui.setValue("Env probes scale", 17);
    // The low byte of -1 is 0xFF, which this unsigned field holds as 255.
    imgui.setValue("Scene Specular scale", -1);
    imgui.setValue("Volumetric fog scale", 0);
    // In a signed byte 200 reads back as 200 - 256 = -56.
    imgui.setValue("Roughness bias", 200);
    // A combo can be answered by the text of an item; this one is item 1.
    imgui.setValue("Light intensity falloff", std::string("None"));
    EXPECT_TRUE(draw());
    EXPECT_EQ(light->globalIlluminationScale, 300 & 0xFF);
    EXPECT_EQ(light->envProbesScale, 17);
    EXPECT_EQ(light->sceneSpecularScale, 255);
    EXPECT_EQ(light->volumetricFogScale, 0);
    EXPECT_EQ(light->roughnessBias, static_cast<std::int8_t>(200 - 256));
    EXPECT_EQ(light->intensityFalloff, 1);

    imgui.setValue("Roughness bias", -127);
    EXPECT_TRUE(draw());
    EXPECT_EQ(light->roughnessBias, -127);
}

// A table whose int drags, combos and checkboxes write a value through their pointer without reporting a
// change: what the editor writes back then shows that it writes back on every frame, changed or not.
namespace silent {
// 0x1FF is 511, so an unsigned byte keeps 255 and a signed one -1. The signatures of these three
// functions must match the table entries they replace.
bool dragInt(const char*, int* v, float, int, int, const char*, gui::ImGuiSliderFlags) {
    *v = 0x1FF;
    return false;
}
bool combo(const char*, int* current_item, const char* const[], int, int) {
    *current_item = 3;
    return false;
}
// Ticks one box only and leaves the others as they came, so that the other flags keep their
// values.
bool checkbox(const char* label, bool* v) {
    *v = std::string_view(label) == "Use contact shadows" ? true : *v;
    return false;
}
} // namespace silent

TEST_F(TheLightEditor, WritesTheIntCopiesBackOnEveryFrameChangedOrNot) {
    // A copy is patched, which leaves the fixture's own table whole.
    host::ImGuiFunctionTable table = imgui.table();
    table.DragInt = &silent::dragInt;
    table.Combo = &silent::combo;
    table.Checkbox = &silent::checkbox;
    gui::setFunctionTable(&table);
    light->roughnessBias = 5;
    light->lightType = 0;
    // Starts as true, so that the false expected below can only come from the editor.
    bool changed = true;
    imgui.frame([&] { changed = SolmaraAddon::drawLightEditor(record, false); });
    // The patched table is a local, so the fixture's has to be back in place before the test
    // returns.
    gui::setFunctionTable(&imgui.table());

    EXPECT_FALSE(changed);
    EXPECT_EQ(light->globalIlluminationScale, 0xFF); // the low byte of 0x1FF
    EXPECT_EQ(light->envProbesScale, 0xFF);
    EXPECT_EQ(light->sceneSpecularScale, 0xFF);
    EXPECT_EQ(light->volumetricFogScale, 0xFF);
    // Was 5 before the frame; the low byte 0xFF is -1 in this signed field.
    EXPECT_EQ(light->roughnessBias, -1);
    EXPECT_EQ(light->intensityFalloff, 3);
    EXPECT_EQ(light->softnessMode, 3);
    EXPECT_EQ(light->lightType, 3); // edited in place
    EXPECT_EQ(light->useContactShadows, 3);
}

TEST_F(TheLightEditor, EditsTheSoftnessModeTypeAndShapeByTheirItems) {
    // The shape combo is drawn for area lights, so the type is set before the frame.
    light->lightType = 2;
    imgui.setValue("Softness mode", std::string("Extra Sharp"));
    imgui.setValue("Shape", std::string("Capsule"));
    EXPECT_TRUE(draw());
    EXPECT_EQ(light->softnessMode, 4);
    EXPECT_EQ(light->shape, 1);
    // Left to a second frame, because the type decides which widgets appear and changing it
    // earlier could hide the shape combo.
    imgui.setValue("Type", std::string("Spot"));
    EXPECT_TRUE(draw());
    EXPECT_EQ(light->lightType, 1);
}

// Every widget's field, and what counts as a change

// One row of the editor's tables, with a light type (and "Spotlight capsule" flag) under which it is shown.
struct FieldEdit {
    // Points into the editor's own tables, and rowOf depends on that address.
    const SolmaraAddon::LightEditorField* row;
    int lightType;
    bool capsule;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it a failing case would be shown as raw bytes.
void PrintTo(const FieldEdit& edit, std::ostream* out) {
    *out << '"' << edit.row->label << "\" under type " << edit.lightType
         << (edit.capsule ? " with capsule" : "");
}

bool rowOf(std::span<const SolmaraAddon::LightEditorField> table, const SolmaraAddon::LightEditorField& row) {
    // Compares addresses, not contents, so the row must be a reference to the table's element. A
    // copy of it would belong to no table.
    return std::any_of(table.begin(), table.end(),
                       [&](const SolmaraAddon::LightEditorField& r) { return &r == &row; });
}

std::vector<FieldEdit> everyFieldEdit() {
    std::vector<FieldEdit> edits;
    for (const auto& table : SolmaraAddon::lightEditorFieldTables) {
        for (const SolmaraAddon::LightEditorField& row : table) {
            // Angle rows are tried twice, under a plain spotlight and under an area light with the
            // capsule flag, as either one shows them. A new table whose rows appear only under
            // some type needs a branch here; otherwise its value would be scripted for a widget
            // that is not drawn.
            if (rowOf(SolmaraAddon::angleFields, row)) {
                edits.push_back({&row, SolmaraAddon::spotLightType, false});
                edits.push_back({&row, SolmaraAddon::areaLightType, true});
            } else if (rowOf(SolmaraAddon::areaShapeFields, row) ||
                       rowOf(SolmaraAddon::areaSideFields, row)) {
                edits.push_back({&row, SolmaraAddon::areaLightType, false});
            } else {
                // The remaining rows do not depend on the type, so type 0 will do.
                edits.push_back({&row, 0, false});
            }
        }
    }
    return edits;
}

// Gives the width of the range that an edit may touch. A new field type wider than a byte has to
// be listed here, or its upper bytes would be reported as stray writes.
std::size_t bytesOf(SolmaraAddon::LightFieldType type) {
    switch (type) {
    case SolmaraAddon::LightFieldType::float32:
    case SolmaraAddon::LightFieldType::int32:
    case SolmaraAddon::LightFieldType::rgba8:
        return 4;
    default:
        return 1;
    }
}

class EachWidgetOfTheEditor : public TheLightEditor, public testing::WithParamInterface<FieldEdit> {
protected:
    template <typename T>
    T fieldValue() const {
        // The caller picks T to fit the row's field type; copying the bytes lets one function read
        // any field by its offset.
        T value{};
        std::memcpy(&value, reinterpret_cast<const unsigned char*>(light) + GetParam().row->field.offset,
                    sizeof value);
        return value;
    }

    // A value the widget can be given that differs from what the field holds now: the end of the widget's
    // range that the field is not at, the other state of a checkbox, another item of a combo.
    sandbox::ScriptedValue anotherValue() const {
        const SolmaraAddon::LightEditorField& row = *GetParam().row;
        using SolmaraAddon::LightFieldType;
        switch (row.widget) {
        case SolmaraAddon::LightWidget::dragFloat:
        case SolmaraAddon::LightWidget::inputFloat:
            // A field already at its minimum gets the maximum, so the row's two limits must differ
            // for the edit to change anything.
            return fieldValue<float>() != row.min ? row.min : row.max;
        case SolmaraAddon::LightWidget::dragInt: {
            // Signedness matters here: a field at -127 read as unsigned would be 129, seem
            // different from a minimum of -127, and be given the value it already has.
            const int now = row.field.type == LightFieldType::int8 ? fieldValue<std::int8_t>()
                                                                   : fieldValue<std::uint8_t>();
            return now != static_cast<int>(row.min) ? static_cast<int>(row.min) : static_cast<int>(row.max);
        }
        case SolmaraAddon::LightWidget::checkbox:
            return fieldValue<std::uint8_t>() == 0;
        case SolmaraAddon::LightWidget::combo: {
            const int now = row.field.type == LightFieldType::int32 ? fieldValue<std::int32_t>()
                                                                    : fieldValue<std::uint8_t>();
            // Picks the last item, or the first if the last is already chosen, which needs a combo
            // of at least two items.
            const int last = static_cast<int>(row.items.size()) - 1;
            return std::string(row.items[now != last ? last : 0]);
        }
        case SolmaraAddon::LightWidget::colorPicker:
            // Stored as 127, 63 and 191, on the assumption that the light's colour is not already
            // that.
            return std::array<float, 3>{0.5f, 0.25f, 0.75f};
        }
        return 0;
    }
};

TEST_P(EachWidgetOfTheEditor, ReportsItsChangeAndWritesOnlyItsField) {
    const FieldEdit& edit = GetParam();
    light->lightType = edit.lightType;
    light->spotlightCapsule = edit.capsule;
    // This frame settles whatever the editor writes back without reporting it, such as a
    // contact-shadow byte of 1, so that the snapshot below differs from the next frame by the edit
    // alone.
    EXPECT_FALSE(draw());
    std::array<unsigned char, sizeof(entLightComponent)> before{};
    std::memcpy(before.data(), light, sizeof before);

    imgui.setValue(edit.row->label, anotherValue());
    EXPECT_TRUE(draw());
    const std::size_t begin = edit.row->field.offset;
    const std::size_t end = begin + bytesOf(edit.row->field.type);
    std::size_t changedBytes = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (reinterpret_cast<const unsigned char*>(light)[i] != before[i]) {
            ++changedBytes;
            EXPECT_TRUE(i >= begin && i < end) << "byte 0x" << std::hex << i;
        }
    }
    // Not the full width: a float going from 0 to 1.0, which is 0x3F800000, changes just two of
    // its four bytes.
    EXPECT_GE(changedBytes, 1u);
}

INSTANTIATE_TEST_SUITE_P(Widgets, EachWidgetOfTheEditor, testing::ValuesIn(everyFieldEdit()));

TEST_F(TheLightEditor, WritesTheEnteredPositionOnlyIntoThePosition) {
    std::array<unsigned char, sizeof(entLightComponent)> before{};
    // No frame is drawn before this snapshot, so the test also requires the write-backs to leave a
    // new light's other fields as they were.
    std::memcpy(before.data(), light, sizeof before);
    imgui.setValue("X, Y, Z", std::array<float, 3>{1.0f, 2.0f, 3.0f});
    EXPECT_TRUE(draw());
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Twelve bytes, three int32 coordinates.
        const bool inPosition = i >= 0xE0 && i < 0xEC;
        EXPECT_TRUE(inPosition || reinterpret_cast<const unsigned char*>(light)[i] == before[i])
            << "byte 0x" << std::hex << i;
    }
    // Each entered value is divided by 0.5, so 1, 2 and 3 become 2, 4 and 6.
    EXPECT_THAT(light->position, ElementsAre(2, 4, 6));
}

// The offsets as the game lays them out, against what each widget writes.
TEST_F(TheLightEditor, WritesEachWidgetToItsOwnOffset) {
    // Type 2 with the capsule flag shows the angle widgets and the area sides together, so one
    // frame can reach every label below.
    light->lightType = 2;
    light->spotlightCapsule = true;
    // Offsets are written out as numbers and not taken from the struct, so a field that shifts in
    // the struct fails here.
    const std::pair<const char*, std::size_t> floats[] = {{"Auto-hide distance", 0x120},
                                                          {"Temperature", 0x144},
                                                          {"Intensity", 0x150},
                                                          {"Raytracing intensity scale", 0x19C},
                                                          {"Radius", 0x148},
                                                          {"Inner angle", 0x1A4},
                                                          {"Outer angle", 0x1A8},
                                                          {"Softness", 0x1B4},
                                                          {"Shadow angle", 0x1AC},
                                                          {"Shadow radius", 0x1B0},
                                                          {"Source radius", 0x1C0},
                                                          {"Capsule length", 0x1C4},
                                                          {"Area rectangle side A", 0x1C8},
                                                          {"Area rectangle side B", 0x1CC},
                                                          {"Fade distance", 0x170},
                                                          {"Fade range", 0x174},
                                                          {"Raytracing radius (PCSS emu)", 0x180}};
    // Counts from 1 to 17, a different value for each label, so two swapped fields cannot pass.
    // The second loop must start again at 1 and keep the same order.
    float value = 1.0f;
    for (const auto& [label, offset] : floats) {
        imgui.setValue(label, value++);
    }
    EXPECT_TRUE(draw());
    value = 1.0f;
    for (const auto& [label, offset] : floats) {
        float stored = 0.0f;
        std::memcpy(&stored, reinterpret_cast<const unsigned char*>(light) + offset, sizeof stored);
        EXPECT_EQ(stored, value++) << label;
    }
}

TEST_F(TheLightEditor, WritesEachCheckboxIntAndComboToItsOwnOffset) {
    std::memset(reinterpret_cast<unsigned char*>(light) + 0x158, 0, 0x1D0 - 0x158); // every flag off
    // Has to follow the clearing above, which starts at 0x158 and so wipes the type as well.
    light->lightType = 2;
    const auto byteAt = [&](std::size_t offset) {
        return reinterpret_cast<const unsigned char*>(light)[offset];
    };
    const std::pair<const char*, std::size_t> checkboxes[] = {
        {"Override global illumination scale for Path Tracing", 0x199},
        {"Two sided", 0x1BC},
        {"Spotlight capsule", 0x1BD},
        {"Enable local shadows", 0x16A},
        {"Use in transparents", 0x161},
        {"Use in particles", 0x162},
        {"Scene diffuse", 0x163},
        {"Directional", 0x164},
        {"Clamp attenuation", 0x165},
        {"Allow distant light", 0x197},
        {"Use contact shadows", 0x16C}};
    for (const auto& [label, offset] : checkboxes) {
        imgui.click(label);
    }
    imgui.setValue("Global illumination scale", 0x11);
    imgui.setValue("Env probes scale", 0x12);
    imgui.setValue("Scene Specular scale", 0x13);
    imgui.setValue("Volumetric fog scale", 0x14);
    imgui.setValue("Roughness bias", 0x15);
    // Here the combos are answered by item index instead of by text.
    imgui.setValue("Light intensity falloff", 1);
    imgui.setValue("Softness mode", 4);
    imgui.setValue("Shape", 1);
    EXPECT_TRUE(draw());
    for (const auto& [label, offset] : checkboxes) {
        // The clicks start from zeroed bytes, so each box ends up ticked: 3 for the contact
        // shadows, 1 for a plain flag.
        EXPECT_EQ(byteAt(offset), std::string_view(label) == "Use contact shadows" ? 3 : 1) << label;
    }
    EXPECT_EQ(byteAt(0x15C), 0x11);
    EXPECT_EQ(byteAt(0x15D), 0x12);
    EXPECT_EQ(byteAt(0x15E), 0x13);
    EXPECT_EQ(byteAt(0x15F), 0x14);
    EXPECT_EQ(byteAt(0x160), 0x15);
    EXPECT_EQ(byteAt(0x169), 1);
    EXPECT_EQ(byteAt(0x178), 4);
    EXPECT_EQ(byteAt(0x1B8), 1);
    // The type was not edited, so its low byte must still be the 2 set at the start.
    EXPECT_EQ(byteAt(0x158), 2);
}

TEST_F(TheLightEditor, ReportsNoChangeForStickLightToCameraAlone) {
    // Set-up has already synced the record, so the new z of 1 can reach it only through a sync
    // that is forced.
    light->orientation[0] = 0.0f;
    light->orientation[1] = 0.0f;
    light->orientation[2] = 1.0f;
    light->orientation[3] = 0.0f;
    // Sticking belongs to the record and not to the light's own fields, so the editor reports
    // nothing for the caller to act on.
    imgui.click("Stick light to camera");
    EXPECT_FALSE(draw());
    EXPECT_TRUE(record.stickToCamera);
    // The forced sync re-read the light's orientation.
    EXPECT_EQ(record.orientationCamera.orientation.z, 1.0f);
    imgui.click("Stick light to camera");
    EXPECT_FALSE(draw());
    EXPECT_FALSE(record.stickToCamera);
}

TEST_F(TheLightEditor, ReportsAChangeOfStickTogetherWithAnotherEdit) {
    // The stick box must neither hide the other edit's change nor end the frame before that edit
    // is taken.
    imgui.click("Stick light to camera");
    imgui.setValue("Radius", 2.0f);
    EXPECT_TRUE(draw());
}

TEST_F(TheLightEditor, InCreationModeHasNoStickPositionOrOrientation) {
    setPosition(10, 10, 10);
    record.orientationCamera.pitch = -0.5f;
    // These three answers are meant for widgets that creation mode leaves out; finding them unused
    // below proves that the widgets were never drawn.
    imgui.click("Stick light to camera");
    imgui.setValue("X, Y, Z", std::array<float, 3>{1.0f, 1.0f, 1.0f});
    imgui.setValue("Pitch", 1.0f);
    bool changed = true;
    imgui.frame([&] { changed = SolmaraAddon::drawLightEditor(record, true); });
    EXPECT_FALSE(changed);
    EXPECT_THAT(imgui.unusedAnswers(), testing::UnorderedElementsAre("click \"Stick light to camera\"",
                                                                     "value \"X, Y, Z\"", "value \"Pitch\""));
    EXPECT_FALSE(record.stickToCamera);
    EXPECT_THAT(light->position, ElementsAre(10, 10, 10));
    EXPECT_EQ(record.orientationCamera.pitch, -0.5f); // not even wrapped
    EXPECT_THAT(imgui.transcript(), Not(Contains(HasSubstr("\"Position\""))));
    EXPECT_THAT(imgui.transcript(), Not(Contains(HasSubstr("\"Orientation\""))));
}

TEST_F(TheLightEditor, DrawsNothingForARecordWithoutAComponent) {
    // The editor has to test this pointer before it reads any field or draws its first widget.
    record.component = nullptr;
    EXPECT_FALSE(draw());
    EXPECT_TRUE(imgui.transcript().empty());
}

} // namespace
