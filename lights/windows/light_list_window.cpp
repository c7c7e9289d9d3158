#include "lights/windows/light_list_window.h"

#include "game/game_objects.h"
#include "host/confirmation_popup.h"
#include "host/gui.h"
#include "host/list_clipper.h"
#include "lights/history/control_steps.h"
#include "lights/history/group_steps.h"
#include "lights/history/light_edits.h"
#include "lights/history/light_steps.h"
#include "lights/markers/light_selection.h"
#include "lights/model/follow_at_its_place.h"
#include "lights/model/light_list.h"
#include "lights/model/light_name.h"
#include "lights/model/light_operations.h"
#include "lights/model/lights_off_look.h"
#include "lights/windows/history_controls.h"
#include "lights/windows/light_editor.h"
#include "lights/windows/rig_lines.h"
#include "lights/windows/studio_setup_line.h"
#include "lights/windows/window_places.h"
#include "settings/published_picture_settings.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace SolmaraAddon {

bool showLightWindow = false;

namespace {

constexpr gui::ImGuiCond firstTimeOnly = gui::cond::once;
constexpr gui::ImGuiWindowFlags sizedToContent = gui::windowFlags::alwaysAutoResize;
constexpr gui::ImGuiColorEditFlags swatchOnly = gui::colorEditFlags::noInputs | gui::colorEditFlags::noLabel;
constexpr gui::ImU32 pickedNameColor =
    0xFF40DCFFu; // amber (R 255, G 220, B 64): the light picked in the picture
constexpr const char* newLightPopup = "New light";
constexpr const char* clearListPopup = "Clear light list";

// Where the light window stands in this frame, the host's line height and the picture's size: for a new
// editor's first place beside the light window.
struct WindowPlaces {
    float lineHeight = 0.0f;
    ScreenRect lightWindow;
    gui::ImVec2 display;
};

void beginNewLight() {
    REDEngine::entLightComponent* component = createLightComponent();
    if (component == nullptr) {
        return;
    }
    applyNewLightDefaults(component);
    pendingComponent = component; // a component still pending is replaced, not destroyed
    gui::OpenPopup(newLightPopup);
}

// What a row asks for in this frame. At most one click happens in a frame.
struct RowRequests {
    bool remove = false;
    bool copy = false;
    bool toggle = false;
    bool pick = false;         // its label clicked
    std::optional<bool> stick; // "Stick light to camera" ticked or unticked
    bool changed = false;      // the swatch changed the light's colour
};

// The row's items, in their order. It draws and asks; what it writes is only what its widgets edit (the
// swatch's colour, the editor opened).
RowRequests drawRow(LightRecord& record) {
    RowRequests asked;
    gui::AlignTextToFramePadding();
    asked.remove = gui::Button("X");
    gui::SameLine();
    // A switched-off light keeps its row as it is; only its name is greyed, as the host greys what is off.
    const bool off = record.switchedOff;
    const bool picked = isPickedLight(record);
    if (off) {
        gui::BeginDisabled();
    }
    if (picked) {
        gui::PushStyleColor(gui::col::text, pickedNameColor);
    }
    const std::string& label = shownLightLabel(record); // formatted only when the number changed
    gui::TextUnformatted(label.data(), label.data() + label.size());
    asked.pick = gui::IsItemClicked();
    if (picked) {
        gui::PopStyleColor();
    }
    if (off) {
        gui::EndDisabled();
    }
    gui::SameLine();
    ColorChannels color = colorToChannels(*record.component);
    asked.changed = gui::ColorEdit3("Color of Light ##", color.data(), swatchOnly);
    lightEdits.watch(record, EditedWidget{"Color of Light ##", "Color"}, asked.changed);
    if (asked.changed) {
        storeColor(*record.component, color);
    }
    gui::SameLine();
    if (gui::Button("Edit")) {
        record.editorOpen = true;
    }
    gui::SameLine();
    asked.toggle = gui::Button("Toggle on/off");
    gui::SameLine();
    asked.copy = gui::Button("Copy");
    gui::SameLine();
    bool stuck = record.stickToCamera;
    if (gui::Checkbox("Stick light to camera", &stuck)) {
        asked.stick = stuck;
    }
    return asked;
}

// The light's editor window, while it is open; whether the editor changed the light.
bool drawEditorWindow(LightRecord& record, const WindowPlaces& places) {
    if (!record.editorOpen) {
        return false;
    }
    syncOrientation(record, false);
    const std::string title = editorWindowTitle(record);
    gui::SetNextWindowPos(editorFirstPlace(places.lightWindow, places.lineHeight, places.display),
                          firstTimeOnly);
    gui::Begin(title.c_str(), &record.editorOpen, sizedToContent);
    // Lights can share a number, and then a window: the editor's widgets take the light's identity too.
    gui::PushID(static_cast<const void*>(record.component));
    const bool changed = drawLightEditor(record, false);
    gui::PopID();
    gui::End();
    return changed;
}

// A click on the row's label picks the light alone, or with Ctrl adds it to the picked lights or takes it
// out.
void pickByItsLabel(const LightRecord& record) {
    std::uint8_t ctrl = 0; // by its byte: a bool of the host's holding another value than 0 or 1 is held
    std::memcpy(&ctrl, &gui::GetIO().KeyCtrl, sizeof ctrl);
    if (ctrl != 0) {
        togglePickedLight(record);
    } else {
        pickLight(record);
    }
}

// The light's turn in the row loop: its row while it is in view, what the row asked for done at once (so
// that its editor shows it), its editor, and then the light's upkeep for the frame: a stuck light placed and
// updated, else a changed one updated, at most one update; an edit of its swatch or editor that ended in
// this frame becomes a step. A row out of view is not drawn and asks for nothing; the rest is done all the
// same, in the same order, so that the game sees the same calls whatever is scrolled into view. (The editor
// window is a window of its own: the row's identity scope does not reach into it.)
RowRequests takeRowsTurn(LightRecord& record, bool inView, const REDEngine::CameraSystem* cameraSystem,
                         const WindowPlaces& places) {
    RowRequests asked;
    if (inView) {
        gui::PushID(static_cast<const void*>(record.component)); // rows repeat their labels
        asked = drawRow(record);
    }
    if (asked.pick) {
        pickByItsLabel(record);
    }
    if (asked.toggle) {
        // On a row of several picked lights, they all switch with it.
        if (isPickedLight(record) && severalLightsPicked()) {
            toggleLightsAsAStep(record, pickedLights());
        } else {
            toggleLightAsAStep(record);
        }
    }
    if (asked.stick) {
        tickStickChoice(record, StickChoice::stickToCamera, *asked.stick, cameraSystem);
    }
    const bool changed = drawEditorWindow(record, places) || asked.changed;
    if (!followCamera(record, cameraSystem) && changed) {
        update(record.component);
    }
    if (lightEdits.editing()) {
        lightEdits.settle(record);
    }
    if (inView) {
        gui::PopID();
    }
    return asked;
}

// The rows whose light has an edit in progress stay drawn while scrolled away, so that the edit goes on.
void keepEditedRowsDrawn(gui::ListClipper& rows) {
    if (!lightEdits.editing()) {
        return;
    }
    for (std::size_t place = 0; place < lightList.size() && place < INT_MAX; ++place) {
        if (lightEdits.editsLight(lightList[place].id)) {
            const int row = static_cast<int>(place);
            rows.include(row, row + 1);
        }
    }
}

void drawClearListPopup() {
    gui::Separator();
    if (gui::Button(clearListPopup)) {
        gui::OpenPopup(clearListPopup);
    }
    if (drawConfirmationPopup(
            clearListPopup,
            "Are you sure you want to clear the list of lights? Undo brings them back.\n\n")) {
        clearLightsAsAStep();
    }
}

void drawNewLightPopup(const REDEngine::CameraSystem* cameraSystem) {
    if (!gui::BeginPopupModal(newLightPopup, nullptr, sizedToContent)) {
        return;
    }
    if (pendingComponent != nullptr) {
        LightRecord pending; // number 0, every flag false: the editor in creation mode
        pending.component = pendingComponent;
        drawLightEditor(pending, true); // no update while the light is pending
        if (gui::Button("Create")) {
            createPendingLight(cameraSystem);
            gui::CloseCurrentPopup();
        }
        gui::SameLine();
        if (gui::Button("Cancel")) {
            gui::CloseCurrentPopup(); // the component stays pending: neither added nor destroyed
        }
    }
    gui::EndPopup();
}

} // namespace

void drawLightListWindow() {
    // First below the notifications, which stay readable above it.
    WindowPlaces places;
    places.lineHeight = gui::GetTextLineHeightWithSpacing();
    gui::SetNextWindowPos(lightWindowFirstPlace(places.lineHeight), firstTimeOnly);
    gui::SetNextWindowSize(gui::ImVec2(lightWindowWidth, lightWindowHeight), firstTimeOnly);
    // The content is produced whether or not the window is collapsed.
    gui::Begin("Solmara Reshade Addon. By Pella & Dorvik.", &showLightWindow, 0);
    places.lightWindow = currentWindowRect();
    places.display = gui::GetIO().DisplaySize;
    gui::AlignTextToFramePadding();
    gui::Text("%s", "List of lights    ");
    gui::SameLine();
    if (gui::Button("Create light")) {
        beginNewLight();
    }
    if (!lightList.empty()) {
        gui::SameLine();
        if (gui::Button(lightsAreOffForALook() ? "Lights on" : "Lights off")) {
            // With several picked, a look at the scene without them.
            if (!lightsAreOffForALook() && severalLightsPicked()) {
                switchLightsForALook(pickedLights());
            } else {
                switchLightsForALook();
            }
        }
    }
    gui::SameLine();
    drawHistoryButtons(); // an undo here shows in this frame's rows
    // What the picture shows, on a line of its own, which the window's width leaves no room for beside the
    // buttons. Kept in the settings file by the overlay frame, which sees it change.
    PictureSettings picture = pictureSettings.get();
    const bool showLightsClicked = gui::Checkbox("Show lights in the picture", &picture.showLights);
    gui::SameLine();
    if (gui::Checkbox("Show what lights reach", &picture.showReach) || showLightsClicked) {
        pictureSettings.set(picture);
    }
    const REDEngine::CameraSystem* cameraSystem = findCameraSystem();
    drawStudioSetupLine(cameraSystem);
    drawRigLines();
    gui::Separator();

    std::vector<LightRecord> toRemove;
    LightId copySource = noLightId;
    if (!lightList.empty()) {
        // Only the rows in view are drawn; the others take their room. The list does not change in this loop.
        const int rowCount = static_cast<int>(std::min<std::size_t>(lightList.size(), INT_MAX));
        gui::ListClipper rows(rowCount);
        keepEditedRowsDrawn(rows);
        for (std::size_t place = 0; place < lightList.size(); ++place) {
            LightRecord& record = lightList[place];
            const int row =
                static_cast<int>(std::min<std::size_t>(place, static_cast<std::size_t>(rowCount)));
            const RowRequests asked = takeRowsTurn(record, rows.drawn(row), cameraSystem, places);
            if (asked.remove) {
                toRemove.push_back(record);
            }
            if (asked.copy) {
                copySource = record.id;
            }
        }
    }
    lightEdits.endFrame(); // before the list changes: an edit ends with its light as it was drawn
    for (const LightRecord& record : toRemove) {
        removeLightAsAStep(record);
    }
    if (copySource != noLightId) {
        static_cast<void>(copyLightAsAStep(copySource)); // a light removed this frame is not copied
    }
    if (!lightList.empty()) {
        drawClearListPopup();
    }
    drawNewLightPopup(cameraSystem);
    gui::End();
}

} // namespace SolmaraAddon
