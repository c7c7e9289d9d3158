/*
 * Keeps lights stuck to the camera moving with it, either in the lens or at the place they had
 * beside it. The pose relative to the camera is taken once and kept in the record; each later
 * frame combines it with the camera's present pose and writes the result to the light. The last
 * placement is kept as well, so a repeated call with the same camera only writes. followCamera is
 * the entry that chooses between the two ways and updates the light after a successful move.
 */
#include "lights/model/follow_at_its_place.h"

#include "lights/geometry/light_position.h"
#include "lights/model/light_messages.h"
#include "lights/model/light_name.h"
#include "lights/model/light_operations.h"

#include <cstring>
#include <string>

namespace SolmaraAddon {
namespace {

std::string cameraUnusable(const LightRecord& record) {
    return "Solmara Addon: " + lightLabel(record) +
           " cannot follow the camera at its place while the camera's orientation is unusable; it stays "
           "where it is.";
}

// The flag lives in the record, so each light has its own. A newly worked out placement or a
// changed stick choice clears it, and the next problem is told again.
void reportOnce(LightRecord& record, const std::string& text) {
    if (!record.followProblemReported) {
        reportLightMessage(text);
        record.followProblemReported = true;
    }
}

} // namespace

GamePose poseOf(const REDEngine::entLightComponent& light) noexcept {
    GamePose pose;
    pose.position = readLightPosition(light);
    static_assert(sizeof pose.orientation == sizeof light.orientation);
    // Copied as it is, without normalising: whether the quaternion is usable is left to those who
    // work with the pose.
    std::memcpy(pose.orientation.data(), light.orientation, sizeof pose.orientation);
    return pose;
}

GamePose poseOf(const REDEngine::CameraSystem& camera) noexcept {
    GamePose pose;
    static_assert(sizeof pose.position == sizeof camera.position);
    static_assert(sizeof pose.orientation == sizeof camera.orientation);
    std::memcpy(pose.position.data(), camera.position, sizeof pose.position);
    std::memcpy(pose.orientation.data(), camera.orientation, sizeof pose.orientation);
    return pose;
}

bool takeCameraRelativePose(LightRecord& record, const REDEngine::CameraSystem* cameraSystem) {
    // Dropped first, so that each failing return below leaves no old pose behind to be followed.
    record.cameraRelativePose.reset();
    if (record.component == nullptr || cameraSystem == nullptr) {
        return false;
    }
    const RelativePoseResult result = poseRelativeToCamera(poseOf(*cameraSystem), poseOf(*record.component));
    if (!result.pose) {
        return false;
    }
    // Not a failure: a pose was found and is kept, and the message only explains the light's new
    // turn.
    if (result.lightOrientationUnusable) {
        reportLightMessage("Solmara Addon: " + lightLabel(record) +
                           " had no usable orientation; at its place it looks the way the camera looks.");
    }
    record.cameraRelativePose = result.pose;
    return true;
}

void stickChoiceChanged(LightRecord& record, const REDEngine::CameraSystem* cameraSystem) {
    syncOrientation(record, true);
    // A new choice is a new attempt, so a problem already told may be told once more.
    record.followProblemReported = false;
    if (record.stickToCamera && record.followAtItsPlace) {
        takeCameraRelativePose(record, cameraSystem); // else taken by the first frame that can
    } else {
        record.cameraRelativePose.reset();
    }
}

namespace {

// Compares the two arrays one by one as bits, so an unchanged camera matches itself whatever its
// values are, NaN included.
bool sameBits(const GamePose& a, const GamePose& b) noexcept {
    return std::memcmp(a.position.data(), b.position.data(), sizeof a.position) == 0 &&
           std::memcmp(a.orientation.data(), b.orientation.data(), sizeof a.orientation) == 0;
}

void writePose(REDEngine::entLightComponent& light, const GamePose& pose) noexcept {
    writeLightPosition(light, pose.position);
    std::memcpy(light.orientation, pose.orientation.data(), sizeof pose.orientation);
}

} // namespace

bool placeAtItsPlace(LightRecord& record, const REDEngine::CameraSystem& cameraSystem) {
    if (record.component == nullptr) {
        return false;
    }
    // The pose is taken only when there is none. Taking it every frame would measure the light
    // from where it already stands, and it would never follow.
    if (!record.cameraRelativePose && !takeCameraRelativePose(record, &cameraSystem)) {
        reportOnce(record, cameraUnusable(record));
        return false;
    }
    const GamePose camera = poseOf(cameraSystem);
    // Placed twice in a frame (the present event, then the light's row), from the same camera: the same
    // place, without working it out again.
    if (const std::optional<CameraPlacement>& last = record.lastPlacement;
        last && sameBits(last->camera, camera) && last->relative == *record.cameraRelativePose) {
        // Only the calculation is saved: the light is written again, whatever its fields hold by
        // now. A relative pose taken anew differs from the remembered one and so does not come
        // this way, unless it is equal.
        writePose(*record.component, last->placed);
        return true;
    }
    const std::optional<GamePose> placed = placeRelativeToCamera(camera, *record.cameraRelativePose);
    if (!placed) {
        record.lastPlacement.reset();
        // Placement can fail for two reasons, told apart by the camera's orientation: if that
        // gives a unit quaternion, the place itself is out of range.
        reportOnce(record, unitQuaternion(camera.orientation)
                               ? "Solmara Addon: " + lightLabel(record) +
                                     "'s place beside the camera lies outside the game world; it stays where "
                                     "it is."
                               : cameraUnusable(record));
        return false;
    }
    writePose(*record.component, *placed);
    // Camera, relative pose and result are stored together, because the shortcut above holds only
    // for this very pair of inputs.
    record.lastPlacement = CameraPlacement{camera, *record.cameraRelativePose, *placed};
    record.followProblemReported = false;
    return true;
}

bool followCamera(LightRecord& record, const REDEngine::CameraSystem* cameraSystem) {
    if (!record.stickToCamera || cameraSystem == nullptr) {
        return false;
    }
    if (!record.followAtItsPlace) {
        placeAtCamera(record.component, cameraSystem);
    } else if (!placeAtItsPlace(record, *cameraSystem)) {
        // Leaves before the update, as nothing was written to the light.
        return false;
    }
    update(record.component);
    return true;
}

} // namespace SolmaraAddon
