#pragma once

// "Follow at its place": a light stuck to the camera that keeps the place and turn it had beside the camera
// at the moment it was stuck, placed every frame from the camera's pose, instead of sitting in the lens. The
// per-frame update and the light window's rows both move stuck lights through followCamera, so that both
// place them alike.

#include "game/camera_system.h"
#include "game/light_component.h"
#include "lights/geometry/camera_relative_pose.h"
#include "lights/model/light_record.h"

namespace SolmaraAddon {

GamePose poseOf(const REDEngine::entLightComponent& light) noexcept;
GamePose poseOf(const REDEngine::CameraSystem& camera) noexcept;

// Takes the light's pose relative to the camera's into the record. False, with none kept, without a camera
// system or while its orientation is unusable. A light whose own orientation is unusable is kept looking the
// camera's way, and the player is told.
bool takeCameraRelativePose(LightRecord& record, const REDEngine::CameraSystem* cameraSystem);

// What "Stick light to camera" and "Follow at its place" do when either changes: the orientation camera is
// filled from the light again, a light now stuck at its place takes its pose relative to the camera, and a
// light no longer stuck forgets it.
void stickChoiceChanged(LightRecord& record, const REDEngine::CameraSystem* cameraSystem);

// Places a light stuck at its place from the camera's present pose, taking its relative pose first when it
// has none yet. False when it cannot be placed in this frame (the camera's orientation unusable, or the place
// outside the game's range): it then stays where it is, nothing is written, and the player is told once
// until it can be placed again. The caller updates.
bool placeAtItsPlace(LightRecord& record, const REDEngine::CameraSystem& cameraSystem);

// Moves a light stuck to the camera and updates it; answers whether it did. A light stuck in the lens is
// placed at the camera, bit for bit; one stuck at its place is placed beside it, or left where it is, without
// an update, in a frame in which it cannot be. A light not stuck, or a frame without a camera system, is left
// alone.
bool followCamera(LightRecord& record, const REDEngine::CameraSystem* cameraSystem);

} // namespace SolmaraAddon
