#pragma once

// "Place" of a studio setup as one step of the light history, "place Three-point": one undo takes every
// light of it away, one redo makes them all again, in their rig. Render thread only.

#include "game/camera_system.h"
#include "lights/model/studio_placement.h"

namespace SolmaraAddon {

PlacedSetup placeStudioSetupAsAStep(const StudioSetup& setup, const SetupSubject& subject, float keyIntensity,
                                    const REDEngine::CameraSystem* cameraSystem, float coordinateFactor);

} // namespace SolmaraAddon
