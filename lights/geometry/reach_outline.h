#pragma once

// The outline of what a light reaches (light_reach.h) traced onto the picture: a spot's cone as the circle
// at its end, the inner cone's circle in the same plane, and the two lines along its sides where the cone's
// surface turns away from the camera (none while the camera stands within the cone, which then shows as its
// circles alone); a point light's sphere as the circle along which the camera's lines of sight touch it
// (nothing while the camera is inside it); an area light's rectangle or capsule. Circles are traced as
// polylines fine enough to stay within a third of a pixel of the circle wherever they can be seen.

#include "lights/geometry/light_reach.h"
#include "lights/geometry/picture_polyline.h"

namespace SolmaraAddon {

// What a run of an outline is, as its tag (PicturePolylines::Run::tag).
enum class ReachPart : int {
    coneEnd = 0,      // the circle the cone ends in
    innerConeEnd = 1, // the inner cone's circle, in the end circle's plane
    coneSide = 2,     // a line from the light to the cone's end along its side
    sphere = 3,       // a point light's sphere
    areaShape = 4,    // an area light's rectangle or capsule
};

// The nearest depth at which an outline is still traced, in world units before the camera.
inline constexpr double outlineNearDepth = 0.01;

// Appends the outline's runs to `out`. `nearDepth` is outlineNearDepth in steps (positive).
void traceReachOutline(const PictureView& view, const LightReach& reach, double nearDepth,
                       PicturePolylines& out);

// The number of segments a circle of this radius (steps) around this centre, in the plane of the unit
// vectors u and v at right angles, is traced with: enough for a third of a pixel at its nearest, from 12 to
// 360.
int circleSegments(const PictureView& view, const CameraSpacePoint& centre, const CameraSpacePoint& u,
                   const CameraSpacePoint& v, double radius, double nearDepth) noexcept;

} // namespace SolmaraAddon
