#pragma once

// One light the add-on made: the game component it lives in and what the add-on keeps beside it.

#include "camera/camera.h"
#include "game/light_component.h"
#include "lights/model/light_state.h"
#include "lights/model/number_label.h"

#include <optional>

namespace SolmaraAddon {

// A plain value: copying a record copies every field, the orientation camera included. Its lasting state
// (identity, number, name, switched off and saved intensity, stuck and how, the look's) is its LightState,
// whose fields it bears under their own names: record.switchedOff, record.stickToCamera.
struct LightRecord : LightState {
    REDEngine::entLightComponent* component = nullptr; // created and destroyed through the light class
    bool editorOpen = false;                           // the light's editor window is open
    bool orientationSynced = false;                    // orientationCamera has been filled from the component
    // Used only for its orientation: holds the light's yaw, pitch and roll and turns them into a quaternion.
    Tavo::GameSpecific::Camera orientationCamera;
    bool followProblemReported = false; // told once, until the light can be placed again
    // Kept only so as not to work them out again in every frame: the light's "Light 3" (number_label.h),
    // and where it was last placed beside the camera while stuck at its place (follow_at_its_place.h).
    NumberLabel numberLabel;
    std::optional<CameraPlacement> lastPlacement;

    LightState& state() noexcept { return *this; }
    const LightState& state() const noexcept { return *this; }
};

} // namespace SolmaraAddon
