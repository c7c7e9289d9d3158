#pragma once

// "Place": a studio setup's lights made around a subject, each as "Create light" makes a light, of the
// setup's type, intensity (a ratio of the key light's) and temperature, standing where the setup puts it
// (studio_geometry.h) and, for a spot or an area light, aimed at the subject along the axis it shines by
// (the one "Aim at the camera" turns). They are named as the setup names them and make one rig, named
// after the setup. Render thread only.

#include "game/camera_system.h"
#include "lights/model/light_record.h"
#include "lights/model/studio_setups.h"

#include <optional>
#include <vector>

namespace SolmaraAddon {

// A subject nearer the camera than this (world units) has no room around it for a setup made for it.
inline constexpr double nearestSubject = 0.1;

// What the setup is placed around: a listed light's position, or a point straight ahead of the camera.
struct SetupSubject {
    std::optional<LightId> light; // the picked light
    double distanceInFront = 2.0; // world units along the camera's view, when no light is given
};

struct PlacedSetup {
    RigId rig = noRigId;
    std::vector<LightId> lights; // key light first; none when nothing was placed
};

// Places the setup, whole or not at all: nothing is made, and the player is told why, without a camera
// system, a usable camera orientation or coordinate factor, with a subject at the camera, when a light would
// fall outside the game's fixed-point range, or when a light cannot be made. Otherwise the player is told
// what was placed. Each light made is updated once.
PlacedSetup placeStudioSetup(const StudioSetup& setup, const SetupSubject& subject, float keyIntensity,
                             const REDEngine::CameraSystem* cameraSystem, float coordinateFactor);

} // namespace SolmaraAddon
