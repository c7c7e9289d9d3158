#include "lights/windows/light_editor.h"

#include "camera/angle_wrap.h"
#include "camera/game_camera.h"
#include "game/game_objects.h"
#include "host/gui.h"
#include "lights/history/control_steps.h"
#include "lights/history/group_steps.h"
#include "lights/history/light_edits.h"
#include "lights/markers/light_selection.h"
#include "lights/model/light_editor_fields.h"
#include "lights/model/light_field_access.h"
#include "lights/model/light_name.h"
#include "lights/model/light_operations.h"
#include "lights/model/temperature_presets.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

namespace SolmaraAddon {
namespace {

using REDEngine::entLightComponent;

constexpr gui::ImGuiHoveredFlags shortHoverDelay = gui::hoveredFlags::delayShort;

// The light the editor draws: its record, and whether its edits are steps of the history (in its own
// window; the "New light" popup's light is not in the list yet, and its "Create" is the one step).
struct Editing {
    LightRecord& record;
    bool steps;

    REDEngine::entLightComponent& light() const { return *record.component; }
    // Right after a widget, before its change is written.
    void watch(const EditedWidget& widget, bool changed) const {
        if (steps) {
            lightEdits.watch(record, widget, changed);
        }
    }
    void watch(const char* label, bool changed) const { watch(EditedWidget{label, label}, changed); }
};

void sectionHeader(const char* title) {
    gui::NewLine();
    gui::Text("%s", title);
    gui::Separator();
}

// A bool field of the game's as its byte says: any byte but 0 is set.
bool isSet(const bool& flag) {
    std::uint8_t byte;
    std::memcpy(&byte, &flag, sizeof byte);
    return byte != 0;
}

bool drawCheckbox(const Editing& editing, const LightEditorField& row) {
    entLightComponent& light = editing.light();
    const auto byte = loadField<std::uint8_t>(light, row.field);
    if (row.field.type == LightFieldType::boolean) {
        bool ticked = byte != 0;
        const bool changed = gui::Checkbox(row.label, &ticked);
        editing.watch(row.label, changed);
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
    editing.watch(row.label, changed);
    storeField(light, row.field, ticked ? on : off);
    return changed;
}

bool drawField(const Editing& editing, const LightEditorField& row) {
    entLightComponent& light = editing.light();
    switch (row.widget) {
    case LightWidget::dragFloat: {
        auto value = loadField<float>(light, row.field);
        const bool changed = gui::DragFloat(row.label, &value, row.speed, row.min, row.max, row.format, 0);
        editing.watch(row.label, changed);
        storeField(light, row.field, value);
        return changed;
    }
    case LightWidget::inputFloat: {
        auto value = loadField<float>(light, row.field);
        const bool changed = gui::InputFloat(row.label, &value, row.speed, 0.0f, row.format, 0);
        editing.watch(row.label, changed);
        storeField(light, row.field, value);
        return changed;
    }
    case LightWidget::dragInt: { // the copy is written back on every frame, changed or not
        int value = loadIntField(light, row.field);
        const bool changed = gui::DragInt(row.label, &value, row.speed, static_cast<int>(row.min),
                                          static_cast<int>(row.max), row.format, 0);
        editing.watch(row.label, changed);
        storeIntField(light, row.field, value);
        return changed;
    }
    case LightWidget::combo: {
        int value = loadIntField(light, row.field);
        const bool changed =
            gui::Combo(row.label, &value, row.items.data(), static_cast<int>(row.items.size()));
        editing.watch(row.label, changed);
        storeIntField(light, row.field, value);
        return changed;
    }
    case LightWidget::checkbox:
        return drawCheckbox(editing, row);
    case LightWidget::colorPicker: {
        ColorChannels color = colorToChannels(light);
        const bool changed = gui::ColorPicker3(row.label, color.data(), 0);
        editing.watch(row.label, changed);
        if (changed) {
            storeColor(light, color);
        }
        return changed;
    }
    }
    return false;
}

bool drawFields(const Editing& editing, std::span<const LightEditorField> rows) {
    bool changed = false;
    for (const LightEditorField& row : rows) {
        changed = drawField(editing, row) || changed;
    }
    return changed;
}

bool drawPosition(const Editing& editing) {
    entLightComponent& light = editing.light();
    sectionHeader("Position");
    const Tavo::GameSpecific::Camera* camera = gameCamera.load(std::memory_order_acquire);
    float shown[3] = {0.0f, 0.0f, 0.0f};
    if (camera != nullptr) {
        for (int i = 0; i < 3; ++i) {
            shown[i] = camera->gameToWorld(light.position[i]);
        }
    }
    const bool changed = gui::DragFloat3("X, Y, Z", shown, 0.01f, 0.0f, 0.0f, "%.3f", 0);
    editing.watch(EditedWidget{"X, Y, Z", "Position"}, changed);
    if (gui::IsItemHovered(shortHoverDelay)) {
        gui::SetTooltip("%s", "Click and hold left mouse button and drag to change the values.\n"
                              "Hold shift or alt to go faster/slower.");
    }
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
    float Tavo::GameSpecific::Camera::*angle;
};
constexpr AngleSlider angleSliders[] = {{"Pitch", &Tavo::GameSpecific::Camera::pitch},
                                        {"Yaw", &Tavo::GameSpecific::Camera::yaw},
                                        {"Roll", &Tavo::GameSpecific::Camera::roll}};

bool drawOrientation(const Editing& editing) {
    LightRecord& record = editing.record;
    sectionHeader("Orientation");
    Tavo::GameSpecific::Camera& camera = record.orientationCamera;
    bool changed = false;
    for (const AngleSlider& slider : angleSliders) {
        float& angle = camera.*slider.angle;
        const bool moved = gui::SliderFloat(slider.label, &angle, 0.0f, Tavo::twoPi, "%.3f", 0);
        editing.watch(slider.label, moved); // the light turns after the three sliders
        changed = moved || changed;
        angle = Tavo::wrapAngle(angle);
    }
    if (changed) {
        applyOrientationAngles(record);
    }
    // Spot and area lights shine one way; the sliders show the new angles from the next frame.
    const std::int32_t type = record.component->lightType;
    if (type != spotLightType && type != areaLightType) {
        return changed;
    }
    // A step of its own, named for what it did: an edit still open (a value being typed) ends first.
    if (gui::Button("Aim at the camera")) {
        if (editing.steps) {
            lightEdits.finishAll();
        }
        const AimOutcome outcome = aimAtCameraAsAStep(record, findCameraSystem());
        changed =
            outcome == AimOutcome::aimed || outcome == AimOutcome::aimedFromUnusableOrientation || changed;
    }
    return changed;
}

// Right under "Temperature": the preset its value is, if any; a chosen one is written as if typed.
bool drawTemperaturePreset(const Editing& editing) {
    const std::optional<std::size_t> shown = temperaturePresetOf(editing.light().temperature);
    int chosen = shown ? static_cast<int>(*shown) : -1; // -1: none, an empty preview
    const bool picked = gui::Combo("Preset", &chosen, temperaturePresetNames.data(),
                                   static_cast<int>(temperaturePresetNames.size()));
    if (!picked) {
        return false;
    }
    // A step of its own, named for the preset: an edit still open (a value being typed) ends first.
    if (editing.steps) {
        lightEdits.finishAll();
    }
    if (chosen < 0) {
        return false;
    }
    // In the editor of one of several picked lights, they all take it.
    if (editing.steps && isPickedLight(editing.record) && severalLightsPicked()) {
        return chooseTemperaturePresetForLights(editing.record, pickedLights(),
                                                static_cast<std::size_t>(chosen));
    }
    return chooseTemperaturePreset(editing.record, static_cast<std::size_t>(chosen));
}

bool drawAspects(const Editing& editing) {
    sectionHeader("Color and light aspects");
    const std::span<const LightEditorField> rows = aspectFields;
    bool changed = drawFields(editing, rows.first(temperatureRow + 1));
    changed = drawTemperaturePreset(editing) || changed;
    return drawFields(editing, rows.subspan(temperatureRow + 1)) || changed;
}

bool drawTypeSection(const Editing& editing) {
    const entLightComponent& light = editing.light();
    if (light.lightType == spotLightType) {
        sectionHeader("Spotlight settings");
        return drawFields(editing, angleFields);
    }
    if (light.lightType != areaLightType) {
        return false;
    }
    sectionHeader("Arealight settings");
    bool changed = drawFields(editing, areaShapeFields);
    // Tested before its checkbox is drawn, so the angles appear from the frame after it is ticked.
    if (isSet(light.spotlightCapsule)) {
        changed = drawFields(editing, angleFields) || changed;
    }
    return drawFields(editing, areaSideFields) || changed;
}

// The light whose name field last held a text that is not wholly its name, while that field is still typed
// into.
std::optional<LightId> refusedName;

// At the top of the light's own editor: its name, which the row and the marker show. Typed as it goes, and
// one step from the first key to the end of the typing. A 65th character is not taken (a paste keeps its
// first 64), and a line under the field says so while it is typed.
void drawName(const Editing& editing) {
    LightRecord& record = editing.record;
    // 64 characters of up to four bytes each; Dear ImGui cuts a longer paste at the buffer's end.
    std::array<char, 4 * maxLightNameLength + 1> text{};
    record.name.copy(text.data(), text.size() - 1);
    const bool typed = gui::InputText("Name", text.data(), text.size());
    editing.watch(EditedWidget{"Name", "Name", true}, typed);
    if (typed) {
        const std::string_view typedText(text.data());
        const std::optional<std::string_view> taken = nameTakenFrom(typedText);
        const bool whole = taken && taken->size() == typedText.size();
        if (taken) {
            static_cast<void>(setLightName(record, *taken)); // a name, as nameTakenFrom answered
        }
        refusedName = whole ? std::nullopt : std::optional(record.id);
    } else if (refusedName == record.id && !gui::IsItemActive()) {
        refusedName.reset(); // the field shows the name it has again
    }
    if (refusedName == record.id) {
        gui::Text("%s", "A name has at most 64 characters.");
    }
}

} // namespace

bool drawLightEditor(LightRecord& record, bool creationMode) {
    if (record.component == nullptr) {
        return false;
    }
    const Editing editing{record, !creationMode};

    if (!creationMode) {
        drawName(editing);
        // Their changes do not count as edits.
        bool stuck = record.stickToCamera;
        if (gui::Checkbox("Stick light to camera", &stuck)) {
            tickStickChoice(record, StickChoice::stickToCamera, stuck, findCameraSystem());
        }
        gui::SameLine();
        bool following = record.followAtItsPlace;
        if (gui::Checkbox("Follow at its place", &following)) {
            tickStickChoice(record, StickChoice::followAtItsPlace, following, findCameraSystem());
        }
        gui::Separator();
    }
    bool changed = drawField(editing, lightTypeField);
    if (!creationMode) {
        changed = drawPosition(editing) || changed;
        changed = drawOrientation(editing) || changed;
    }
    changed = drawAspects(editing) || changed;
    gui::NewLine();
    changed = drawTypeSection(editing) || changed;
    sectionHeader("Shadow settings");
    changed = drawFields(editing, shadowFields) || changed;
    sectionHeader("Toggles");
    changed = drawFields(editing, toggleFields) || changed;
    if (editing.steps) {
        lightEdits.settle(record); // an edit that ended in this frame, its change written
    }
    return changed;
}

} // namespace SolmaraAddon
