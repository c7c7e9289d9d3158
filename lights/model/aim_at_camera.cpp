/*
 * Turns a light to shine along a direction, or at the game camera. Aiming checks the light's type
 * and the camera, takes the direction from the two positions and hands it to the general turn,
 * which works on the record's orientation camera angles and writes them to the light. A light that
 * follows at its place then has its stored relative pose renewed. Outcomes other than success are
 * reported to the player.
 */
#include "lights/model/aim_at_camera.h"

#include "camera/angle_wrap.h"
#include "lights/geometry/light_direction.h"
#include "lights/model/follow_at_its_place.h"
#include "lights/model/light_editor_fields.h"
#include "lights/model/light_messages.h"
#include "lights/model/light_name.h"
#include "lights/model/light_operations.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace SolmaraAddon {
namespace {

void report(const LightRecord& record, const char* before, const char* after) {
    reportLightMessage(std::string("Solmara Addon: ") + before + lightLabel(record) + after);
}

} // namespace

bool turnToShineAlong(LightRecord& record, const WorldVector& direction) {
    if (record.component == nullptr) {
        return false;
    }
    // Comes before the orientation camera's angles are read below, as yaw and roll are taken from
    // them.
    syncOrientation(record, false);
    const GamePose light = poseOf(*record.component);
    // Read before the new angles are applied, since that overwrites the orientation being judged.
    const bool orientationUsable = lightDirection(light.orientation).has_value();
    Tavo::GameSpecific::Camera& angles = record.orientationCamera;
    // The present yaw goes in beside the direction, with 0 standing in for one that is not finite.
    const std::optional<LightHeading> heading =
        headingAlong(direction, std::isfinite(angles.yaw) ? angles.yaw : 0.0f);
    if (!heading) {
        return false;
    }
    // Wrapped as the editor's sliders keep them; a roll that is not finite has no place on the circle: 0.
    angles.pitch = Tavo::wrapAngle(static_cast<float>(heading->pitch));
    angles.yaw = Tavo::wrapAngle(static_cast<float>(heading->yaw));
    angles.roll = orientationUsable ? Tavo::wrapAngle(angles.roll) : 0.0f;
    applyOrientationAngles(record);
    return true;
}

AimOutcome aimAtCamera(LightRecord& record, const REDEngine::CameraSystem* cameraSystem) {
    if (record.component == nullptr) {
        return AimOutcome::notAimable;
    }
    std::int32_t type = 0;
    std::memcpy(&type, &record.component->lightType, sizeof type);
    if (type != spotLightType && type != areaLightType) {
        report(record, "", " is a point light, which shines every way: there is nothing to aim.");
        return AimOutcome::notAimable;
    }
    if (cameraSystem == nullptr) {
        report(record, "The game camera is not found, so ", " cannot be aimed at it.");
        return AimOutcome::noCamera;
    }
    const GamePose light = poseOf(*record.component);
    const GamePose camera = poseOf(*cameraSystem);
    // Kept from before the turn: afterwards the light holds the new orientation, and the last
    // outcome could no longer be told from a plain success.
    const bool orientationUsable = lightDirection(light.orientation).has_value();
    // Differences of 32-bit integers are exact in double.
    const WorldVector towardCamera = {static_cast<double>(camera.position[0]) - light.position[0],
                                      static_cast<double>(camera.position[1]) - light.position[1],
                                      static_cast<double>(camera.position[2]) - light.position[2]};
    // The component is known to be there, so a refusal here comes from the direction. Its length
    // does not have to be 1: a light at x = 100 and a camera at x = 400 give 300 along x.
    if (!turnToShineAlong(record, towardCamera)) {
        report(record, "",
               " stands at the camera's own position, so it cannot be aimed at the camera; it "
               "was not turned.");
        return AimOutcome::atTheCamera;
    }
    // Otherwise the next placement would use the relative pose from before the turn and undo the
    // aim. If none can be taken now, the record holds none and placeAtItsPlace tries again.
    if (record.stickToCamera && record.followAtItsPlace) {
        takeCameraRelativePose(record, cameraSystem);
    }
    if (!orientationUsable) {
        report(record, "",
               " had no usable orientation; it now shines at the camera, not turned about its own axis.");
        return AimOutcome::aimedFromUnusableOrientation;
    }
    return AimOutcome::aimed;
}

} // namespace SolmaraAddon
