#pragma once

// Moving a light by its marker with the mouse. Without Shift the light moves in the plane through it that
// faces the camera (parallel to the picture), so that the point of the marker that was grabbed stays under
// the mouse and the light keeps its depth; with Shift it moves nearer or further along the line from the
// camera through it, and stays where it is in the picture; the wheel does the same during a drag. Esc puts
// it back where the drag began.
//
// Each frame's position is worked out afresh from where the present motion began, not added up from frame
// to frame, so the result does not depend on how many frames the mouse took.

#include "lights/geometry/picture_projection.h"

#include <optional>

namespace SolmaraAddon {

enum class DragMotion {
    acrossThePicture, // the mouse alone
    alongLineOfSight, // with Shift held
};

// Moving the mouse up by this many pixels with Shift doubles the light's distance; down halves it. Scaling
// the distance never carries the light through the camera.
inline constexpr double pixelsPerDoubling = 200.0;
// One notch of the wheel away from the user moves the light as far as this many pixels up with Shift.
inline constexpr double pixelsPerWheelNotch = 25.0;

struct MarkerDrag {
    FixedPointPosition original; // where the light stood when the drag began: Esc puts it back

    // Where the present motion began. Set again whenever Shift is pressed or let go, so that the light does
    // not jump when the motion changes.
    DragMotion motion = DragMotion::acrossThePicture;
    FixedPointPosition anchor;
    PicturePoint anchorMouse;
    PicturePoint grabOffset; // the mouse less the light's place in the picture, at the anchor
    double depth = 0.0;      // the light's depth at the anchor, in steps
};

// A drag of the light at `position`, grabbed with the mouse at `mouse`; nothing for a light that is not in
// front of the camera, or a mouse that is nowhere (Dear ImGui's -FLT_MAX), since there is nothing to hold.
std::optional<MarkerDrag> beginMarkerDrag(const PictureView& view, const FixedPointPosition& position,
                                          PicturePoint mouse, DragMotion motion) noexcept;

// The light's position for this frame's mouse and motion, only when it differs from `current` (so that the
// caller updates the light once for each frame that moved it, and never otherwise). Nothing as well when it
// cannot be placed: the light then stays where it is.
std::optional<FixedPointPosition> dragMarker(MarkerDrag& drag, const PictureView& view,
                                             const FixedPointPosition& current, PicturePoint mouse,
                                             DragMotion motion) noexcept;

// `position` moved along the line from the camera through it, its distance multiplied by `scale` (positive
// and finite); what Shift and the wheel do. Nothing for a scale that is not, or outside the fixed-point
// range.
std::optional<FixedPointPosition> alongLineOfSight(const PictureView& view,
                                                   const FixedPointPosition& position, double scale) noexcept;

// The scale of the distance for an upward mouse movement of this many pixels (negative for downward).
double lineOfSightScale(double pixelsUp) noexcept;

// The wheel turned by this many notches during the drag (positive away from the user: further): the light at
// `current` moved along the line of sight, and the drag going on from there with the mouse at `mouse`.
// Nothing when no notch was turned, the light cannot go there, or it would not move.
std::optional<FixedPointPosition> turnWheelOnMarker(MarkerDrag& drag, const PictureView& view,
                                                    const FixedPointPosition& current, PicturePoint mouse,
                                                    float notches) noexcept;

} // namespace SolmaraAddon
