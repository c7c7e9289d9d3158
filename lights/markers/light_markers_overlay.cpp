#include "lights/markers/light_markers_overlay.h"

#include "camera/game_camera.h"
#include "game/game_objects.h"
#include "host/gui.h"
#include "lights/geometry/light_position.h"
#include "lights/geometry/picture_projection.h"
#include "lights/history/light_history.h"
#include "lights/markers/group_hold.h"
#include "lights/markers/light_marker_drawing.h"
#include "lights/markers/light_markers.h"
#include "lights/markers/light_selection.h"
#include "lights/markers/marker_drag.h"
#include "lights/markers/marker_inputs.h"
#include "lights/model/follow_at_its_place.h"
#include "lights/model/light_list.h"
#include "lights/model/light_name.h"
#include "lights/model/light_operations.h"
#include "settings/published_picture_settings.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace SolmaraAddon {
namespace {

namespace flags = gui::windowFlags;

// Over the whole picture, behind every window (also when first shown), never focused, moved or scrolled.
constexpr gui::ImGuiWindowFlags overlayFlags =
    flags::noTitleBar | flags::noResize | flags::noMove | flags::noScrollbar | flags::noScrollWithMouse |
    flags::noCollapse | flags::noBackground | flags::noSavedSettings | flags::noFocusOnAppearing |
    flags::noBringToFrontOnFocus | flags::noNavInputs | flags::noNavFocus | flags::noDocking;
constexpr std::uint32_t escapeKey = 0x1B; // a Windows virtual-key code, as the runtime is asked

// The marker held down with the mouse, and the drag of its light, or of the picked lights with it.
struct HeldMarker {
    LightId light = noLightId;
    std::optional<MarkerDrag> drag; // none while the light cannot be moved by it (an arrow at the edge)
    std::optional<GroupHold> group; // the picked lights, when it is one of several picked
    bool ctrlPick = false;          // pressed with Ctrl: it was only added to or taken out of the picks
    bool putBack = false;           // Esc: back where it was, and nothing more until it is let go
    // A light that follows the camera at its place: its place beside the camera when the drag began.
    std::optional<CameraRelativePose> originalPose;
};

bool followsAtItsPlace(const LightRecord& record) {
    return record.stickToCamera && record.followAtItsPlace;
}

std::vector<LightMarker> markers; // described again only when what they show changed
MarkerInputs markersMadeFrom;
std::optional<HeldMarker> held;

// A modifier of the host's IO object by its byte: a bool the host left holding something else than 0 or 1
// is read as held, not as undefined.
bool isDown(const bool& key) noexcept {
    std::uint8_t byte = 0;
    std::memcpy(&byte, &key, sizeof byte);
    return byte != 0;
}

DragMotion motionOf(const gui::ImGuiIO& io) {
    return isDown(io.KeyShift) ? DragMotion::alongLineOfSight : DragMotion::acrossThePicture;
}

PicturePoint mouseOf(const gui::ImGuiIO& io) {
    return {io.MousePos.x, io.MousePos.y};
}

// The held light's record; null once it has left the list.
LightRecord* heldLight() {
    const std::optional<std::size_t> place = held ? placeOfLight(held->light) : std::nullopt;
    LightRecord* record = place ? &lightList[*place] : nullptr;
    return record != nullptr && record->component != nullptr ? record : nullptr;
}

// The marker let go: the move recorded and the light's editor opened, unless Esc put it back. The editor
// opens only now: a window that appears takes the focus, and with it the mouse from the marker it holds.
void letGo() {
    if (!held) {
        return;
    }
    if (LightRecord* record = heldLight(); record != nullptr && !held->putBack && !held->ctrlPick) {
        if (held->group) {
            // Moved, the picked lights stay picked; only clicked, the light alone is picked, as by a click.
            if (held->group->letGo()) {
                held.reset();
                return;
            }
            pickLight(*record);
        } else if (held->drag) {
            // Moved frame by frame, the light is one step from where the drag began: "move Light 2"; one
            // that follows at its place moved beside the camera.
            lightHistory.step(LightsBefore::ofMoved(*record, held->drag->original, held->originalPose),
                              [record] { return "move " + lightLabel(*record); });
        }
        record->editorOpen = true;
    }
    held.reset();
}

// Pressed with Ctrl, the light joins the picked lights or leaves them, and is not moved; pressed alone, a
// light among several picked holds them all, and any other is picked alone and held.
void takeHold(LightRecord& record, const LightMarker& marker, const PictureView& view,
              const gui::ImGuiIO& io) {
    letGo();
    HeldMarker hold;
    hold.light = record.id;
    if (isDown(io.KeyCtrl)) {
        togglePickedLight(record);
        hold.ctrlPick = true;
        held = std::move(hold);
        return;
    }
    if (marker.kind == LightMarker::Kind::disc && isPickedLight(record) && severalLightsPicked()) {
        hold.group = GroupHold::begin(record, view, mouseOf(io), motionOf(io), isDown(io.KeyAlt));
    }
    if (!hold.group) {
        pickLight(record);
        if (marker.kind == LightMarker::Kind::disc) {
            hold.drag =
                beginMarkerDrag(view, readLightPosition(*record.component), mouseOf(io), motionOf(io));
        }
        hold.originalPose = record.cameraRelativePose;
    }
    held = std::move(hold);
}

// The held light where this frame's mouse, Shift, wheel and Esc put it, before its marker is drawn, so that
// the marker stays under the mouse; one update when it moved.
void followTheMouse(const PictureView& view, const gui::ImGuiIO& io, host::EffectRuntime* runtime) {
    if (held->group) {
        if (held->putBack) {
            return;
        }
        if (runtime != nullptr && host::isKeyPressed(runtime, escapeKey)) {
            held->putBack = true;
            held->group->putBack();
        } else {
            held->group->follow(view, mouseOf(io), motionOf(io), isDown(io.KeyAlt), io.MouseWheel);
        }
        return;
    }
    LightRecord* record = heldLight();
    if (record == nullptr || !held->drag || held->putBack) {
        return;
    }
    REDEngine::entLightComponent& light = *record->component;
    const FixedPointPosition current = readLightPosition(light);
    std::optional<FixedPointPosition> moved;
    if (runtime != nullptr && host::isKeyPressed(runtime, escapeKey)) {
        held->putBack = true;
        if (current != held->drag->original) {
            moved = held->drag->original;
        }
    } else {
        moved = dragMarker(*held->drag, view, current, mouseOf(io), motionOf(io));
        if (const auto wheeled =
                turnWheelOnMarker(*held->drag, view, moved.value_or(current), mouseOf(io), io.MouseWheel)) {
            moved = wheeled;
        }
    }
    if (moved) {
        writeLightPosition(light, *moved);
        update(&light);
        if (followsAtItsPlace(*record)) {
            // Its place is kept beside the camera: the drag moves that place, which the camera then carries.
            if (held->putBack) {
                record->cameraRelativePose = held->originalPose;
            } else {
                static_cast<void>(takeCameraRelativePose(*record, findCameraSystem()));
            }
        }
    }
}

void showTooltip(const LightMarker& marker) {
    if (marker.distance) {
        gui::SetTooltip("%s\n%.1f m from the camera", marker.label.c_str(),
                        static_cast<double>(*marker.distance));
    } else {
        gui::SetTooltip("%s", marker.label.c_str());
    }
}

// The marker's invisible button over its grip; whether it is held down in this frame.
bool markerButton(const LightMarker& marker, LightRecord& record, const PictureView& view,
                  const gui::ImGuiIO& io) {
    const PicturePoint grip = markerGrip(marker);
    constexpr float half = markerGripSize * 0.5f;
    gui::PushID(static_cast<const void*>(marker.component)); // labels may repeat
    gui::SetCursorScreenPos(gui::ImVec2(grip.x - half, grip.y - half));
    const std::string id = markerButtonId(marker.label);
    // Its click comes when the mouse is let go; the light is picked as soon as it is pressed.
    static_cast<void>(gui::InvisibleButton(id.c_str(), gui::ImVec2(markerGripSize, markerGripSize)));
    const bool active = gui::IsItemActive();
    if (active && (!held || held->light != marker.id)) {
        takeHold(record, marker, view, io);
    }
    if (active || gui::IsItemHovered()) {
        const bool dragging = active && held && (held->drag || held->group);
        gui::SetMouseCursor(dragging ? gui::mouseCursor::resizeAll : gui::mouseCursor::hand);
        showTooltip(marker);
    }
    gui::PopID();
    return active;
}

} // namespace

std::optional<PictureView> lightMarkersView(const std::uint8_t* cameraToolsBlock, float width, float height) {
    const PictureSettings settings = pictureSettings.get();
    const REDEngine::CameraSystem* camera = settings.showLights ? findCameraSystem() : nullptr;
    if (camera == nullptr) {
        return std::nullopt;
    }
    return makePictureView(*camera, pictureFieldOfView(cameraToolsBlock, settings.fieldOfViewDegrees),
                           settings.fieldOfViewAxis, width, height);
}

void drawLightMarkers(const std::uint8_t* cameraToolsBlock, host::EffectRuntime* runtime) {
    if (!pictureSettings.get().showLights || findCameraSystem() == nullptr) {
        letGo(); // without asking the host for anything
        return;
    }
    const gui::ImGuiIO& io = gui::GetIO();
    const std::optional<PictureView> view =
        lightMarkersView(cameraToolsBlock, io.DisplaySize.x, io.DisplaySize.y);
    if (!view) {
        letGo();
        return;
    }
    if (held) {
        followTheMouse(*view, io, runtime);
    }
    const Tavo::GameSpecific::Camera* gameCameraNow = gameCamera.load(std::memory_order_acquire);
    const float coordinateFactor = gameCameraNow != nullptr ? gameCameraNow->coordinateFactor : 0.0f;
    if (markersMadeFrom.changed(lightList, *view, coordinateFactor)) {
        describeLightMarkers(lightList, *view, coordinateFactor, markers);
    }

    const PicturePoint mouse = mouseOf(io);
    const auto reachable = [&](const LightMarker& marker) {
        return isInMarkerGrip(marker, mouse) || (held && held->light == marker.id);
    };
    const bool takesMouse = held.has_value() || std::any_of(markers.begin(), markers.end(), reachable);
    gui::SetNextWindowPos(gui::ImVec2(0.0f, 0.0f));
    gui::SetNextWindowSize(io.DisplaySize);
    gui::Begin(lightMarkersWindow, nullptr, overlayFlags | (takesMouse ? 0 : flags::noMouseInputs));
    gui::ImDrawList* list = gui::GetWindowDrawList();
    bool stillHeld = false;
    for (const LightMarker& marker : markers) {
        LightRecord& record = lightList[marker.place];
        drawLightMarker(list, marker, isPickedLight(record), io.DisplaySize.x, io.DisplaySize.y);
        if (reachable(marker)) {
            stillHeld = markerButton(marker, record, *view, io) || stillHeld;
        }
    }
    gui::End();
    if (!stillHeld) {
        letGo();
    }
}

std::string markerButtonId(std::string_view lightLabel) {
    std::string id;
    id.reserve(lightLabel.size() + 8);
    id.append(lightLabel).append("##marker");
    return id;
}

void letGoOfLightMarkers() {
    letGo();
}

void resetLightMarkersForTesting() noexcept {
    held.reset();
    markers.clear();
    markersMadeFrom.forget();
}

} // namespace SolmaraAddon
