#pragma once

// One light the add-on made: the game component it lives in and what the add-on keeps beside it.

#include "camera/camera.h"
#include "game/light_component.h"
#include "lights/geometry/camera_relative_pose.h"

#include <cstdint>
#include <optional>
#include <string>

namespace SolmaraAddon {

// A light's identity for as long as the add-on runs: never reused, and kept when an undone removal makes the
// light again in a new component (a component pointer does not survive that).
using LightId = std::uint64_t;
inline constexpr LightId noLightId = 0;

// A plain value: copying a record copies every field, the orientation camera included.
struct LightRecord {
    REDEngine::entLightComponent* component = nullptr; // created and destroyed through the light class
    std::int32_t number = 0;                           // shown as "Light %d"; a label, not a key
    bool editorOpen = false;                           // the light's editor window is open
    float savedIntensity = 0.0f;                       // the intensity kept while switched off
    bool switchedOff = false;
    bool stickToCamera = false;     // follows the game camera every frame
    bool orientationSynced = false; // orientationCamera has been filled from the component
    // Used only for its orientation: holds the light's yaw, pitch and roll and turns them into a quaternion.
    Tavo::GameSpecific::Camera orientationCamera;
    LightId id = noLightId; // given when the record is appended
    std::string name;       // empty until the user names the light; shown instead of "Light %d" when set

    // "Follow at its place": while stuck, the light keeps the place and turn it had beside the camera when
    // it was stuck, instead of sitting in the lens.
    bool followAtItsPlace = false;
    // That place and turn, while the light is stuck at its place; nothing until it could be taken (the
    // camera's pose was usable).
    std::optional<CameraRelativePose> cameraRelativePose;
    bool followProblemReported = false; // told once, until the light can be placed again

    // Switched off by "Lights off" (it was on before), to be switched on again by "Lights on", and the saved
    // intensity it had before.
    bool switchedOffForALook = false;
    float savedIntensityBeforeALook = 0.0f;
};

} // namespace SolmaraAddon
