/*
 * Works out where a dragged light goes, but writes no light itself: the caller gets a position, or
 * nothing when there is no move to make. A drag begins at an anchor that pairs a light position
 * with a mouse place, and dragMarker measures each frame's mouse from it. A change of motion or a
 * turn of the wheel sets a new anchor, while the original position stays as it was.
 */
#include "lights/markers/marker_drag.h"

#include <cmath>

namespace SolmaraAddon {
namespace {

bool isSomewhere(PicturePoint mouse) noexcept {
    // Dear ImGui's "no mouse" is -FLT_MAX on both axes.
    constexpr float nowhere = -1e30f;
    return std::isfinite(mouse.x) && std::isfinite(mouse.y) && mouse.x > nowhere && mouse.y > nowhere;
}

// The drag is written only after both checks pass. A failed call leaves the old motion in it, so
// dragMarker sees the difference again on its next call.
bool anchorAt(MarkerDrag& drag, const PictureView& view, const FixedPointPosition& position,
              PicturePoint mouse, DragMotion motion) noexcept {
    const CameraSpacePoint point = toCameraSpace(view, position);
    const std::optional<PicturePoint> place = picturePlace(view, point);
    if (!place || !isSomewhere(mouse)) {
        return false;
    }
    drag.motion = motion;
    drag.anchor = position;
    drag.anchorMouse = mouse;
    drag.grabOffset = {mouse.x - place->x, mouse.y - place->y};
    drag.depth = point.forward;
    return true;
}

} // namespace

std::optional<MarkerDrag> beginMarkerDrag(const PictureView& view, const FixedPointPosition& position,
                                          PicturePoint mouse, DragMotion motion) noexcept {
    MarkerDrag drag;
    drag.original = position;
    if (!anchorAt(drag, view, position, mouse, motion)) {
        return std::nullopt;
    }
    return drag;
}

double lineOfSightScale(double pixelsUp) noexcept {
    // 200 pixels up give a scale of 2, 200 down give 0.5, and no movement gives 1. The result
    // stays above zero for ordinary movements, as alongLineOfSight requires.
    return std::exp2(pixelsUp / pixelsPerDoubling);
}

std::optional<FixedPointPosition>
alongLineOfSight(const PictureView& view, const FixedPointPosition& position, double scale) noexcept {
    // Written as a negation so that NaN, which fails every ordering comparison, is refused too.
    if (!(scale > 0.0) || !std::isfinite(scale)) {
        return std::nullopt;
    }
    std::array<double, 3> moved;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // Scales the offset from the camera, not the position itself: with the origin at 100, a
        // light at 110 and a scale of 2, the light goes to 120.
        moved[axis] = view.origin[axis] + (static_cast<double>(position[axis]) - view.origin[axis]) * scale;
    }
    return toFixedPointPosition(moved);
}

std::optional<FixedPointPosition> dragMarker(MarkerDrag& drag, const PictureView& view,
                                             const FixedPointPosition& current, PicturePoint mouse,
                                             DragMotion motion) noexcept {
    if (!isSomewhere(mouse)) {
        return std::nullopt;
    }
    if (motion != drag.motion && !anchorAt(drag, view, current, mouse, motion)) {
        return std::nullopt; // tried again next frame
    }
    std::optional<FixedPointPosition> position;
    if (drag.motion == DragMotion::alongLineOfSight) {
        // Screen y grows downward: moving up pushes the light away.
        const double pixelsUp = static_cast<double>(drag.anchorMouse.y) - static_cast<double>(mouse.y);
        position = alongLineOfSight(view, drag.anchor, lineOfSightScale(pixelsUp));
    } else {
        // Taking off the grab offset keeps the grabbed point under the mouse: grabbed at x 110
        // with the light at 100, a mouse at 150 places the light at 140.
        const PicturePoint place = {mouse.x - drag.grabOffset.x, mouse.y - drag.grabOffset.y};
        position = positionAtPicturePlace(view, place, drag.depth);
    }
    if (!position || *position == current) {
        return std::nullopt;
    }
    return position;
}

std::optional<FixedPointPosition> turnWheelOnMarker(MarkerDrag& drag, const PictureView& view,
                                                    const FixedPointPosition& current, PicturePoint mouse,
                                                    float notches) noexcept {
    if (!(notches != 0.0f) || !std::isfinite(notches)) {
        return std::nullopt;
    }
    const std::optional<FixedPointPosition> moved =
        alongLineOfSight(view, current, lineOfSightScale(static_cast<double>(notches) * pixelsPerWheelNotch));
    // The motion goes on from the new place, so the mouse's next movement does not undo the wheel's.
    if (!moved || *moved == current || !anchorAt(drag, view, *moved, mouse, drag.motion)) {
        return std::nullopt;
    }
    return moved;
}

} // namespace SolmaraAddon
