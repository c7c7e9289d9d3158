#pragma once

// The photographer's controls as the player uses them, each done as one step of the light history
// (LightHistory::step): a temperature preset, "Aim at the camera", the two checkboxes of how a light follows
// the camera, and "Lights off" / "Lights on". Undoing a step gives every light it changed back as it was, bit
// for bit, with the record's choices beside it. Render thread only.

#include "game/camera_system.h"
#include "lights/model/aim_at_camera.h"
#include "lights/model/light_record.h"

#include <cstddef>

namespace SolmaraAddon {

// The editor's "Preset": the preset's value written into the light's Temperature field, "set Temperature of
// Light 2 to Tungsten 3200 K". False, with nothing written, for an index that names no preset. The light
// of the "New light" popup, not listed yet, takes the preset without a step. The caller updates.
[[nodiscard]] bool chooseTemperaturePreset(LightRecord& record, std::size_t index);

// "Aim at the camera", "aim Light 2 at the camera" when it turned the light. The caller updates.
[[nodiscard]] AimOutcome aimAtCameraAsAStep(LightRecord& record, const REDEngine::CameraSystem* cameraSystem);

enum class StickChoice {
    stickToCamera,    // "Stick light to camera"
    followAtItsPlace, // "Follow at its place"
};

// One of the checkboxes was ticked or unticked: the record takes the new choice, the light takes it
// (stickChoiceChanged), and the step is "stick Light 2 to camera", "unstick Light 2 from camera", "make
// Light 2 follow at its place" or "make Light 2 follow in the lens". The checkbox shows the record's flag and
// leaves it to this.
void tickStickChoice(LightRecord& record, StickChoice choice, bool ticked,
                     const REDEngine::CameraSystem* cameraSystem);

// The light window's "Lights off" / "Lights on" and the lights-off key: one step over every light it
// switched, "switch off the lights for a look" or "switch on the lights after the look".
void switchLightsForALook();

} // namespace SolmaraAddon
