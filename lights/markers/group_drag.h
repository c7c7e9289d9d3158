#pragma once

// Several lights moved as one by the marker of one of them, the dragged light. Without Alt they move by
// the same world offset as the dragged light, which moves as a light alone moves by its marker
// (marker_drag.h): in the plane that faces the camera through it, or with Shift and the wheel along its
// line of sight; each light keeps its place relative to the others, to the step, and its orientation. With
// Alt they turn together about the vertical axis (Z) through their centre, the mean of their positions, by
// the mouse's movement across the picture (to the right: counter-clockwise seen from above), their
// orientations turned with them.
//
// As for one light, each frame's poses are worked out afresh from where the present motion began, which is
// taken again whenever Shift or Alt is pressed or let go, so that nothing jumps when the motion changes.

#include "lights/geometry/picture_projection.h"
#include "lights/geometry/unit_quaternion.h"
#include "lights/markers/marker_drag.h"
#include "lights/model/light_state.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace SolmaraAddon {

// Moving the mouse this many pixels across the picture with Alt turns the lights a quarter turn.
inline constexpr double pixelsPerQuarterTurn = 200.0;

struct GroupLight {
    LightId light = noLightId;
    FixedPointPosition position{};
    std::array<float, 4> orientation{}; // x, y, z, w
};

// The turn, in radians, for a movement of the mouse this many pixels to the right (negative: to the left).
double groupTurnAngle(double pixelsRight) noexcept;

// The lights moved by `offset` steps each; nothing when one would leave the fixed-point range.
std::optional<std::vector<GroupLight>> groupMovedBy(std::span<const GroupLight> lights,
                                                    const std::array<std::int64_t, 3>& offset);

// The lights turned by `radians` about the vertical axis through `centre`, each position rounded to the
// step; nothing when one would leave the fixed-point range.
std::optional<std::vector<GroupLight>> groupTurnedAboutZ(std::span<const GroupLight> lights,
                                                         const WorldVector& centre, double radians);

// The mean of the lights' positions, in steps.
WorldVector groupCentre(std::span<const GroupLight> lights) noexcept;

class GroupDrag {
public:
    // A drag of `lights` (each as it is now) by the marker of lights[dragged], grabbed with the mouse at
    // `mouse`; nothing for no lights, a dragged light not in front of the camera, or a mouse that is nowhere.
    static std::optional<GroupDrag> begin(const PictureView& view, std::vector<GroupLight> lights,
                                          std::size_t dragged, PicturePoint mouse, DragMotion motion,
                                          bool turning);

    // The lights' poses for this frame's mouse, motion, Alt (`turning`) and wheel, from `current`, the lights
    // as they are now in begin's order: only when they differ from it. Nothing as well when they cannot be
    // placed: they then stay where they are.
    std::optional<std::vector<GroupLight>> follow(const PictureView& view,
                                                  std::span<const GroupLight> current, PicturePoint mouse,
                                                  DragMotion motion, bool turning, float wheelNotches);

    // The lights as they were when the drag began: Esc puts them back.
    const std::vector<GroupLight>& original() const noexcept { return original_; }
    std::size_t dragged() const noexcept { return dragged_; }
    // Whether the drag has turned the lights, or moved them, at some time.
    bool hasTurned() const noexcept { return hasTurned_; }
    bool hasMoved() const noexcept { return hasMoved_; }

private:
    GroupDrag() = default;
    // The present motion begins here, with the lights as they are now; false when it cannot (tried again in
    // the next frame).
    bool anchorAt(const PictureView& view, std::span<const GroupLight> current, PicturePoint mouse,
                  DragMotion motion, bool turning);

    std::vector<GroupLight> original_;
    std::vector<GroupLight> anchor_; // the lights where the present motion began
    std::size_t dragged_ = 0;
    bool anchored_ = false;
    bool turning_ = false;
    MarkerDrag drag_;          // the dragged light's, while not turning
    PicturePoint turnMouse_{}; // the mouse where the turn began
    WorldVector centre_{};     // the lights' centre where the turn began
    bool hasTurned_ = false;
    bool hasMoved_ = false;
};

} // namespace SolmaraAddon
