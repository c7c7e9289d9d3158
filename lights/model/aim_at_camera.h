#pragma once

// "Aim at the camera": a spot or area light turned so that it shines at the place where the game camera
// stands now, the way lightDirection says a light shines. Only its pitch and yaw change; its turn about its
// own axis (the roll, which an area light's shape shows) is kept.

#include "game/camera_system.h"
#include "lights/geometry/unit_quaternion.h"
#include "lights/model/light_record.h"

namespace SolmaraAddon {

enum class AimOutcome {
    aimed,
    aimedFromUnusableOrientation, // aimed, with no turn about its own axis: it had none that could be read
    atTheCamera,                  // the light stands at the camera's position: there is no way to point
    noCamera,                     // the game camera is not found in this frame
    notAimable,                   // a point light shines every way, and a record without a light has none
};

// Turns the light to shine along `direction`, as "Aim at the camera" turns it: the orientation camera's pitch
// and yaw set to the heading, wrapped into 0 to 2 pi, its roll kept (0 when the light's orientation could not
// be read), and their quaternion written to the light. False, with nothing changed, for a direction of length
// zero or with a component that is not finite. The caller updates.
[[nodiscard]] bool turnToShineAlong(LightRecord& record, const WorldVector& direction);

// Turns the light: the orientation camera's pitch and yaw set to the heading, wrapped into 0 to 2 pi as the
// editor keeps them, and their quaternion written to the light. A light stuck at its place takes its pose
// relative to the camera again, so that it keeps shining at the camera as it follows. Every outcome but
// `aimed` tells the player why with a message; a light not aimed is left as it was. The caller updates.
[[nodiscard]] AimOutcome aimAtCamera(LightRecord& record, const REDEngine::CameraSystem* cameraSystem);

} // namespace SolmaraAddon
