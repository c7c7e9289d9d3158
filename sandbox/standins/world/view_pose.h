#pragma once

// Where the game camera stands and looks, in world units, as the sandbox draws the world from it and as the
// user moves it: read from and written back into the game's camera system object, whose position is
// fixed-point (world units = stored value × the coordinate factor).

#include "game/camera_system.h"
#include "sandbox/standins/world/vector_math.h"

#include <optional>

namespace sandbox {

struct ViewPose {
    Vec3 position;
    Quaternion orientation{0, 0, 0, 1};

    Vec3 right() const noexcept { return rotate(normalized(orientation), {1, 0, 0}); }
    Vec3 forward() const noexcept { return rotate(normalized(orientation), {0, 1, 0}); }
    Vec3 up() const noexcept { return rotate(normalized(orientation), {0, 0, 1}); }

    // Moved along its own axes: x to the right, y forward, z up.
    ViewPose moved(Vec3 along) const noexcept;
    // Turned about the world's up axis (yaw, positive to the left) and its own right axis (pitch, positive
    // up), in radians.
    ViewPose turned(float yaw, float pitch) const noexcept;
    // Facing along the world's forward axis Y turned by yaw and pitch (radians).
    static ViewPose looking(Vec3 position, float yaw, float pitch) noexcept;
};

ViewPose readPose(const REDEngine::CameraSystem& camera, float coordinateFactor) noexcept;
// Positions beyond the fixed-point range are held at its ends; a factor that is not positive writes nothing.
void writePose(REDEngine::CameraSystem& camera, const ViewPose& pose, float coordinateFactor) noexcept;
// A world coordinate in the fixed-point encoding, rounded and held within the signed 32-bit range.
std::int32_t toFixedPoint(float worldUnits, float coordinateFactor) noexcept;

// How the camera's picture is formed: the vertical field of view and the picture's size.
struct Lens {
    float verticalFieldOfView = 1.0471976f; // 60 degrees
    int width = 1600;
    int height = 900;
};

struct PixelPosition {
    int x = 0;
    int y = 0; // from the top
};

// Where a world point appears, in pixels from the picture's top-left corner with their fractions, also
// outside the picture; nothing when it lies behind the camera (or within 0.1 mm before it). This is the
// mapping the renderer's rays follow (world.frag.glsl: the pixel at x, y looks along forward + right *
// (2x / width - 1) * tan(fov / 2) * aspect + up * (1 - 2y / height) * tan(fov / 2)).
struct PicturePlace {
    float x = 0;
    float y = 0;
};
std::optional<PicturePlace> pictureCoordinates(const ViewPose& pose, const Lens& lens, Vec3 point) noexcept;

// The pixel at which a world point appears, or nothing when it lies behind the camera or off the picture.
std::optional<PixelPosition> project(const ViewPose& pose, const Lens& lens, Vec3 point) noexcept;

} // namespace sandbox
