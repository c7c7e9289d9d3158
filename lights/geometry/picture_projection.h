#pragma once

// Where a point of the game world appears in the game picture, as the game camera forms it: a perspective
// view from the camera system's position along the camera's own axes, X right, Y forward, Z up. Positions
// stay in the game's fixed-point steps throughout: the picture does not depend on the size of a step.
//
// Every input comes from outside (the game, the camera tools, the host), so nothing is trusted: a view that
// cannot be formed (a quaternion with a component that is not finite or of length zero, a field of view not
// strictly between 0 and 180 degrees, a picture without a finite positive size) is no view at all, and the
// arithmetic never divides by zero.

#include "game/camera_system.h"
#include "settings/picture_settings.h"

#include <array>
#include <cstdint>
#include <optional>

namespace SolmaraAddon {

// A game position: fixed-point x, y, z, as a light component and the camera system hold it.
using FixedPointPosition = std::array<std::int32_t, 3>;

// A place in the picture in pixels from its top-left corner, y downward, as Dear ImGui measures.
struct PicturePoint {
    float x = 0.0f;
    float y = 0.0f;
};

// A point in the camera's own axes, in fixed-point steps.
struct CameraSpacePoint {
    double right = 0.0;
    double forward = 0.0; // the depth: positive in front of the camera
    double up = 0.0;
};

// The game camera and the picture it makes, formed once per frame and used for every light.
struct PictureView {
    std::array<double, 3> origin{};  // the camera's position
    std::array<double, 3> right{};   // the camera's axes in the world, of unit length
    std::array<double, 3> forward{}; //
    std::array<double, 3> up{};      //
    double width = 0.0;              // the picture's size in pixels
    double height = 0.0;             //
    double tanHalfWidth = 0.0;       // the tangents of half the field of view across and up the picture
    double tanHalfHeight = 0.0;      //
};

// The camera tools' own field of view (degrees), while they are connected (their block is not null) and it
// lies from 1 to 179 degrees.
std::optional<float> cameraToolsFieldOfView(const std::uint8_t* cameraToolsBlock) noexcept;

// The field of view to place the markers with: the camera tools' own while they give one, else the one of
// the settings page.
float pictureFieldOfView(const std::uint8_t* cameraToolsBlock, float settingDegrees) noexcept;

// The view of the game camera with this field of view (degrees, spanning the picture's height or width) on
// a picture of this size (ImGuiIO's DisplaySize); nothing when the inputs cannot form one.
std::optional<PictureView> makePictureView(const REDEngine::CameraSystem& camera, float fieldOfViewDegrees,
                                           FieldOfViewAxis axis, float width, float height) noexcept;

CameraSpacePoint toCameraSpace(const PictureView& view, const FixedPointPosition& position) noexcept;

// The forward axis Y of something turned by this quaternion (x, y, z, w; normalised first), in the world:
// the way the camera looks (the way a light shines is lightDirection's). Nothing for a quaternion with a
// component that is not finite, or of length zero.
std::optional<std::array<double, 3>> forwardAxis(const std::array<float, 4>& orientation) noexcept;

struct PictureProjection {
    enum class Kind {
        none,       // at the camera itself: no place in the picture and no way to turn
        inPicture,  // seen: `place` is where
        offPicture, // behind the camera or outside the picture: `place` is on the picture's edge
    };
    Kind kind = Kind::none;
    PicturePoint place;
    // Off the picture: the way to turn to see it, of unit length, pointing out of the picture at `place`.
    PicturePoint direction;
};

PictureProjection projectOntoPicture(const PictureView& view, const CameraSpacePoint& point) noexcept;

// Where a point in front of the camera appears, also when that is outside the picture; nothing for a point
// that is not in front.
std::optional<PicturePoint> picturePlace(const PictureView& view, const CameraSpacePoint& point) noexcept;

// Which way, and how far in proportion, a short line from a point in front of the camera along a world
// direction of unit length runs in the picture: of unit length across the line of sight at the picture's
// centre, shorter the more the direction points along the line of sight, (0, 0) straight along it, and never
// longer than 1. (0, 0) too for a point that is not in front of the camera.
PicturePoint projectDirection(const PictureView& view, const CameraSpacePoint& point,
                              const std::array<double, 3>& direction) noexcept;

// The inverse for the drag: the world position at this depth (steps along the camera's forward axis) that
// appears at this place of the picture; nothing when the depth is not positive and finite or the result
// leaves the fixed-point range.
std::optional<FixedPointPosition> positionAtPicturePlace(const PictureView& view, PicturePoint place,
                                                         double depth) noexcept;

// A world position (steps, any double) rounded to the nearest fixed-point position; nothing outside the
// range or for a value that is not a number.
std::optional<FixedPointPosition> toFixedPointPosition(const std::array<double, 3>& steps) noexcept;

} // namespace SolmaraAddon
