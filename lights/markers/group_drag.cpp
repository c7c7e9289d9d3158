/*
 * Moves a group of lights with the mouse, or turns it about its centre, one frame at a time.
 * GroupDrag::begin takes the lights and anchors the drag; each follow then works out new poses
 * from the anchored ones, not from the last frame's, so rounding does not pile up. A change of
 * motion, or between moving and turning, anchors again at the current poses. The caller must pass
 * the same lights in the same order every time, since only their number is checked. An empty
 * result means there is nothing to apply.
 */
#include "lights/markers/group_drag.h"

#include "lights/geometry/turn_about_z.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace SolmaraAddon {
namespace {

bool isSomewhere(PicturePoint mouse) noexcept {
    // Dear ImGui's "no mouse" is -FLT_MAX on both axes.
    constexpr float nowhere = -1e30f;
    // -FLT_MAX is about -3.4e38 and falls below the limit, while a mouse outside the window at,
    // say, -200 still passes.
    return std::isfinite(mouse.x) && std::isfinite(mouse.y) && mouse.x > nowhere && mouse.y > nowhere;
}

// Bit for bit: a NaN kept is the NaN it was.
bool samePoses(std::span<const GroupLight> a, std::span<const GroupLight> b) noexcept {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Comparing orientations with == would make a NaN differ from itself, and follow would
        // then report a change on every frame.
        if (a[i].position != b[i].position ||
            std::memcmp(a[i].orientation.data(), b[i].orientation.data(), sizeof a[i].orientation) != 0) {
            return false;
        }
    }
    return true;
}

std::array<std::int64_t, 3> difference(const FixedPointPosition& to,
                                       const FixedPointPosition& from) noexcept {
    // Widened before subtracting: from -2,000,000,000 to 2,000,000,000 is 4,000,000,000, more than
    // 32 bits hold.
    return {std::int64_t{to[0]} - from[0], std::int64_t{to[1]} - from[1], std::int64_t{to[2]} - from[2]};
}

} // namespace

double groupTurnAngle(double pixelsRight) noexcept {
    // Proportional and signed: half of pixelsPerQuarterTurn to the right gives pi/4, and the same
    // to the left gives -pi/4.
    return pixelsRight / pixelsPerQuarterTurn * (std::numbers::pi / 2.0);
}

// Moves every light or none, so the group keeps its shape at the edge of the range. A light at
// 2,147,483,000 moved by 1,000 would pass 2,147,483,647, so the whole move is refused; the lights
// already shifted were only copies.
std::optional<std::vector<GroupLight>> groupMovedBy(std::span<const GroupLight> lights,
                                                    const std::array<std::int64_t, 3>& offset) {
    std::vector<GroupLight> moved(lights.begin(), lights.end());
    for (GroupLight& light : moved) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            // Both within 32 bits: their sum cannot overflow 64.
            const std::int64_t step = std::int64_t{light.position[axis]} + offset[axis];
            if (step < std::numeric_limits<std::int32_t>::min() ||
                step > std::numeric_limits<std::int32_t>::max()) {
                return std::nullopt;
            }
            light.position[axis] = static_cast<std::int32_t>(step);
        }
    }
    return moved;
}

std::optional<std::vector<GroupLight>> groupTurnedAboutZ(std::span<const GroupLight> lights,
                                                         const WorldVector& centre, double radians) {
    std::vector<GroupLight> turned(lights.begin(), lights.end());
    if (radians == 0.0) {
        return turned; // bit for bit, as no turn at all
    }
    for (GroupLight& light : turned) {
        // Each light is carried round the centre and turned by the same angle, so the group turns
        // as one rigid body. One position that cannot be had refuses the turn for all.
        const std::optional<FixedPointPosition> position =
            positionTurnedAboutZ(light.position, centre, radians);
        if (!position) {
            return std::nullopt;
        }
        light.position = *position;
        light.orientation = orientationTurnedAboutZ(light.orientation, radians);
    }
    return turned;
}

// The mean position, in the same fixed-point units as the lights. Summing as doubles keeps large
// coordinates from overflowing, and an empty group gives zeros instead of dividing by zero.
WorldVector groupCentre(std::span<const GroupLight> lights) noexcept {
    WorldVector sum{};
    if (lights.empty()) {
        return sum;
    }
    for (const GroupLight& light : lights) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            sum[axis] += static_cast<double>(light.position[axis]);
        }
    }
    const double count = static_cast<double>(lights.size());
    return {sum[0] / count, sum[1] / count, sum[2] / count};
}

std::optional<GroupDrag> GroupDrag::begin(const PictureView& view, std::vector<GroupLight> lights,
                                          std::size_t dragged, PicturePoint mouse, DragMotion motion,
                                          bool turning) {
    // The only check of this index: later calls rely on the group keeping its size.
    if (dragged >= lights.size()) {
        return std::nullopt;
    }
    GroupDrag drag;
    // Must be set before anchorAt, which compares the number of lights with it.
    drag.original_ = std::move(lights);
    drag.dragged_ = dragged;
    if (!drag.anchorAt(view, drag.original_, mouse, motion, turning)) {
        return std::nullopt;
    }
    return drag;
}

bool GroupDrag::anchorAt(const PictureView& view, std::span<const GroupLight> current, PicturePoint mouse,
                         DragMotion motion, bool turning) {
    // Cleared first, so that a failed attempt leaves the drag unanchored and the next follow tries
    // again.
    anchored_ = false;
    if (!isSomewhere(mouse) || current.size() != original_.size()) {
        return false;
    }
    if (turning) {
        turnMouse_ = mouse;
        centre_ = groupCentre(current);
    } else {
        std::optional<MarkerDrag> drag = beginMarkerDrag(view, current[dragged_].position, mouse, motion);
        if (!drag) {
            return false;
        }
        drag_ = *drag;
    }
    anchor_.assign(current.begin(), current.end());
    turning_ = turning;
    anchored_ = true;
    return true;
}

std::optional<std::vector<GroupLight>> GroupDrag::follow(const PictureView& view,
                                                         std::span<const GroupLight> current,
                                                         PicturePoint mouse, DragMotion motion, bool turning,
                                                         float wheelNotches) {
    if (!isSomewhere(mouse) || current.size() != original_.size()) {
        return std::nullopt;
    }
    // The motion is compared only while moving, because turning does not use drag_ and leaves an
    // older motion in it.
    const bool motionChanged = !anchored_ || turning != turning_ || (!turning && motion != drag_.motion);
    if (motionChanged && !anchorAt(view, current, mouse, motion, turning)) {
        return std::nullopt; // tried again next frame
    }
    std::optional<std::vector<GroupLight>> next;
    if (turning_) {
        // The angle spans the whole way from the anchor, so bringing the mouse back to where the
        // turn began restores the anchored poses exactly.
        next = groupTurnedAboutZ(
            anchor_, centre_,
            groupTurnAngle(static_cast<double>(mouse.x) - static_cast<double>(turnMouse_.x)));
    } else {
        const FixedPointPosition now = current[dragged_].position;
        if (const std::optional<FixedPointPosition> moved = dragMarker(drag_, view, now, mouse, motion)) {
            // The others copy the dragged light's shift: if it goes from 100 to 130 on an axis, a
            // light anchored at 500 goes to 530.
            next = groupMovedBy(anchor_, difference(*moved, anchor_[dragged_].position));
        }
        // The wheel moves the dragged light along its line of sight from where it is now, and the motion
        // goes on from there, the others with it.
        const std::vector<GroupLight> base =
            next ? *next : std::vector<GroupLight>(current.begin(), current.end());
        const FixedPointPosition from = base[dragged_].position;
        if (const std::optional<FixedPointPosition> wheeled =
                turnWheelOnMarker(drag_, view, from, mouse, wheelNotches)) {
            if (std::optional<std::vector<GroupLight>> rolled =
                    groupMovedBy(base, difference(*wheeled, from))) {
                next = rolled;
                // Later shifts are measured from the rolled poses, in step with the place the
                // dragged light's motion goes on from.
                anchor_ = *rolled;
            } else {
                // The next follow then anchors afresh; this frame keeps the mouse's own move, if
                // there was one, without the wheel's.
                anchored_ = false; // the dragged light's motion went on from a place the others cannot follow
            }
        }
    }
    // The flags below are set only past this test, so holding the mouse still counts as neither a
    // move nor a turn.
    if (!next || samePoses(*next, current)) {
        return std::nullopt;
    }
    (turning_ ? hasTurned_ : hasMoved_) = true;
    return next;
}

} // namespace SolmaraAddon
