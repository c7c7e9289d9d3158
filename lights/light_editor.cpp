/*
 * Draws the editor of one light and reports whether the player changed anything in it. Table rows
 * say which widget edits which field; a field is copied out of the game's component, edited as a
 * local, and stored back in the same frame. Position passes through the game camera's conversion
 * and orientation through the record's own camera angles, and both are left out in creation mode.
 * Throughout, the drawing call stands to the left of `||`, because on the right an earlier change
 * would skip it and its widgets would vanish for that frame.
 */
#include "lights/light_editor.h"

#include "camera/angle_wrap.h"
#include "camera/game_camera.h"
#include "host/gui.h"
#include "lights/control_steps.h"
#include "lights/game_objects.h"
#include "lights/light_editor_fields.h"
#include "lights/light_field_access.h"
#include "lights/light_operations.h"
#include "lights/temperature_presets.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

namespace SolmaraAddon {
namespace {

using REDEngine::entLightComponent;

constexpr gui::ImGuiHoveredFlags shortHoverDelay = gui::hoveredFlags::delayShort;

void sectionHeader(const char* title) {
    gui::NewLine();
    gui::Text("%s", title);
    gui::Separator();
}

// A bool field of the game's as its byte says: any byte but 0 is set.
bool isSet(const bool& flag) {
    // Copied as a byte because reading a bool that holds anything but 0 or 1 is undefined in C++.
    std::uint8_t byte;
    std::memcpy(&byte, &flag, sizeof byte);
    return byte != 0;
}

// Draws a switch in one of two ways: a boolean field counts as ticked for any nonzero byte, an
// 8-bit one only when it equals the row's max.
bool drawCheckbox(entLightComponent& light, const LightEditorField& row) {
    const auto byte = loadField<std::uint8_t>(light, row.field);
    if (row.field.type == LightFieldType::boolean) {
        bool ticked = byte != 0;
        const bool changed = gui::Checkbox(row.label, &ticked);
        // A byte of 5 shows as ticked and stays 5 while untouched; unticking it stores false.
        if (ticked != (byte != 0)) { // as the widget edits it in place: written only when it flips
            storeField(light, row.field, ticked);
        }
        return changed;
    }
    // An 8-bit switch: ticked when it holds the on value, and written on every frame.
    const auto on = static_cast<std::uint8_t>(row.max);
    const auto off = static_cast<std::uint8_t>(row.min);
    bool ticked = byte == on;
    const bool changed = gui::Checkbox(row.label, &ticked);
    // A byte that is neither value is settled here: with min 0 and max 1, a 7 shows unticked and
    // becomes 0 on the first frame drawn.
    storeField(light, row.field, ticked ? on : off);
    return changed;
}

// Draws one row with the widget it names and returns what the widget reported, which is separate
// from whether the field was written.
bool drawField(entLightComponent& light, const LightEditorField& row) {
    switch (row.widget) {
    case LightWidget::dragFloat: {
        auto value = loadField<float>(light, row.field);
        // With flags 0, Dear ImGui holds dragging to min and max, but a number typed after
        // Ctrl+click may lie outside them and is stored as typed.
        const bool changed = gui::DragFloat(row.label, &value, row.speed, row.min, row.max, row.format, 0);
        storeField(light, row.field, value);
        return changed;
    }
    case LightWidget::inputFloat: {
        auto value = loadField<float>(light, row.field);
        // Here row.speed is the step of the plus and minus buttons. The row's min and max are not
        // applied, so any number typed is stored.
        const bool changed = gui::InputFloat(row.label, &value, row.speed, 0.0f, row.format, 0);
        storeField(light, row.field, value);
        return changed;
    }
    case LightWidget::dragInt: { // the copy is written back on every frame, changed or not
        int value = loadIntField(light, row.field);
        const bool changed = gui::DragInt(row.label, &value, row.speed, static_cast<int>(row.min),
                                          static_cast<int>(row.max), row.format, 0);
        storeIntField(light, row.field, value);
        return changed;
    }
    case LightWidget::combo: {
        // The field's number serves directly as the index into row.items, so the items must stand
        // in the order of the game's values.
        int value = loadIntField(light, row.field);
        const bool changed =
            gui::Combo(row.label, &value, row.items.data(), static_cast<int>(row.items.size()));
        storeIntField(light, row.field, value);
        return changed;
    }
    case LightWidget::checkbox:
        return drawCheckbox(light, row);
    case LightWidget::colorPicker: {
        ColorChannels color = colorToChannels(light);
        // Stored only on an edit, so an untouched color is not converted to channels and back on
        // every frame.
        if (gui::ColorPicker3(row.label, color.data(), 0)) {
            storeColor(light, color);
            return true;
        }
        return false;
    }
    }
    // Reached only by a widget value that none of the cases names; such a row draws nothing.
    return false;
}

bool drawFields(entLightComponent& light, std::span<const LightEditorField> rows) {
    bool changed = false;
    for (const LightEditorField& row : rows) {
        changed = drawField(light, row) || changed;
    }
    return changed;
}

bool drawPosition(entLightComponent& light) {
    sectionHeader("Position");
    // Loaded once, so the null test and all the conversions below use the same camera even if the
    // pointer is exchanged meanwhile.
    const Tavo::GameSpecific::Camera* camera = gameCamera.load(std::memory_order_acquire);
    float shown[3] = {0.0f, 0.0f, 0.0f};
    if (camera != nullptr) {
        for (int i = 0; i < 3; ++i) {
            shown[i] = camera->gameToWorld(light.position[i]);
        }
    }
    // Equal limits of 0 and 0 mean no limits to Dear ImGui.
    const bool changed = gui::DragFloat3("X, Y, Z", shown, 0.01f, 0.0f, 0.0f, "%.3f", 0);
    // Asks about the item drawn last, so it must directly follow the drag fields.
    if (gui::IsItemHovered(shortHoverDelay)) {
        gui::SetTooltip("%s", "Click and hold left mouse button and drag to change the values.\n"
                              "Hold shift or alt to go faster/slower.");
    }
    // A change on one axis converts all three back. Without a change none is written, so merely
    // showing the position cannot round it.
    if (changed) {
        // The conversion saturates at the fixed-point range, so no typed value is undefined to store.
        for (int i = 0; i < 3; ++i) {
            light.position[i] = camera != nullptr ? camera->worldToGame(shown[i]) : 0;
        }
    }
    return changed;
}

// The orientation is edited as the orientation camera's angles in radians, each wrapped into 0 to 2 pi after
// its slider, changed or not.
struct AngleSlider {
    const char* label;
    // A pointer to member, so that one loop can edit all the angles in the camera of whichever
    // record is drawn.
    float Tavo::GameSpecific::Camera::*angle;
};
constexpr AngleSlider angleSliders[] = {{"Pitch", &Tavo::GameSpecific::Camera::pitch},
                                        {"Yaw", &Tavo::GameSpecific::Camera::yaw},
                                        {"Roll", &Tavo::GameSpecific::Camera::roll}};

bool drawOrientation(LightRecord& record) {
    sectionHeader("Orientation");
    Tavo::GameSpecific::Camera& camera = record.orientationCamera;
    bool changed = false;
    for (const AngleSlider& slider : angleSliders) {
        float& angle = camera.*slider.angle;
        changed = gui::SliderFloat(slider.label, &angle, 0.0f, Tavo::twoPi, "%.3f", 0) || changed;
        // A slider also takes typed numbers beyond its ends: 7.0 becomes about 0.717, which is 7.0
        // less 2 pi. This comes before the angles are applied, so the light gets the wrapped ones.
        angle = Tavo::wrapAngle(angle);
    }
    // Drawing alone does not rewrite the light's orientation from the angles.
    if (changed) {
        applyOrientationAngles(record);
    }
    // Spot and area lights shine one way; the sliders show the new angles from the next frame.
    const std::int32_t type = record.component->lightType;
    // The type test comes first, so for other types the button is not even drawn.
    if ((type == spotLightType || type == areaLightType) && gui::Button("Aim at the camera")) {
        const AimOutcome outcome = aimAtCameraAsAStep(record, findCameraSystem());
        changed =
            outcome == AimOutcome::aimed || outcome == AimOutcome::aimedFromUnusableOrientation || changed;
    }
    return changed;
}

// Right under "Temperature": the preset its value is, if any; a chosen one is written as if typed.
bool drawTemperaturePreset(LightRecord& record) {
    // Looked up from the temperature on every frame, so the preview follows a value typed or
    // dragged in the row above.
    const std::optional<std::size_t> shown = temperaturePresetOf(record.component->temperature);
    int chosen = shown ? static_cast<int>(*shown) : -1; // -1: none, an empty preview
    if (!gui::Combo("Preset", &chosen, temperaturePresetNames.data(),
                    static_cast<int>(temperaturePresetNames.size()))) {
        return false;
    }
    // The test for -1 must come before the cast, which would turn it into a huge index.
    return chosen >= 0 && chooseTemperaturePreset(record, static_cast<std::size_t>(chosen));
}

bool drawAspects(LightRecord& record) {
    entLightComponent& light = *record.component;
    sectionHeader("Color and light aspects");
    const std::span<const LightEditorField> rows = aspectFields;
    // Splits the rows just after the temperature: were temperatureRow 2, rows 0 to 2 would come
    // first, then the preset, then row 3 onwards.
    bool changed = drawFields(light, rows.first(temperatureRow + 1));
    changed = drawTemperaturePreset(record) || changed;
    return drawFields(light, rows.subspan(temperatureRow + 1)) || changed;
}

// Draws the settings that only spot and area lights have; any other type gets no section and
// reports no change.
bool drawTypeSection(entLightComponent& light) {
    if (light.lightType == spotLightType) {
        sectionHeader("Spotlight settings");
        return drawFields(light, angleFields);
    }
    if (light.lightType != areaLightType) {
        return false;
    }
    sectionHeader("Arealight settings");
    bool changed = drawFields(light, areaShapeFields);
    // Tested before its checkbox is drawn, so the angles appear from the frame after it is ticked.
    if (isSet(light.spotlightCapsule)) {
        changed = drawFields(light, angleFields) || changed;
    }
    return drawFields(light, areaSideFields) || changed;
}

} // namespace

// Returns whether the light was edited; a record without a component draws nothing and returns
// false.
bool drawLightEditor(LightRecord& record, bool creationMode) {
    if (record.component == nullptr) {
        return false;
    }
    entLightComponent& light = *record.component;

    if (!creationMode) {
        // Their changes do not count as edits.
        if (gui::Checkbox("Stick light to camera", &record.stickToCamera)) {
            stickChoiceTicked(record, StickChoice::stickToCamera, findCameraSystem());
        }
        gui::SameLine();
        if (gui::Checkbox("Follow at its place", &record.followAtItsPlace)) {
            stickChoiceTicked(record, StickChoice::followAtItsPlace, findCameraSystem());
        }
        gui::Separator();
    }
    // The type is drawn and stored before the rest, so the sections below already suit a type
    // chosen in this frame.
    bool changed = drawField(light, lightTypeField);
    if (!creationMode) {
        changed = drawPosition(light) || changed;
        changed = drawOrientation(record) || changed;
    }
    changed = drawAspects(record) || changed;
    gui::NewLine();
    changed = drawTypeSection(light) || changed;
    sectionHeader("Shadow settings");
    changed = drawFields(light, shadowFields) || changed;
    sectionHeader("Toggles");
    changed = drawFields(light, toggleFields) || changed;
    return changed;
}

} // namespace SolmaraAddon
