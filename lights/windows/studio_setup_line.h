#pragma once

// The light window's line of studio setups, under its header line: the combo "Studio setup" of the classic
// setups, "Key intensity" (the key light's intensity, kept in the settings file), "Place", which makes the
// chosen setup around the picked light, or, with none or several picked, around a point "Subject distance"
// in front of the camera (a setting of the add-on's page), as one rig and one step, and picks its lights;
// and "Make a rig", which makes the picked lights a rig while two or more are picked. Render thread, inside
// the light window.

#include "game/camera_system.h"

namespace SolmaraAddon {

void drawStudioSetupLine(const REDEngine::CameraSystem* cameraSystem);

// The setup the combo shows: the first, as at load.
void resetStudioSetupLineForTesting() noexcept;

} // namespace SolmaraAddon
