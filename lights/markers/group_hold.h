#pragma once

// The picked lights held by the marker of one of them, and moved or turned as one (group_drag.h): each
// frame's poses written into the lights, each light that moved updated once; Esc puts them all back; letting
// go records the whole drag as one step of the history ("move 3 lights"). A light that follows the camera at
// its place moves with the others, its place beside the camera with it; a light stuck in the lens is left
// out. Render thread, inside the host's overlay frame.

#include "lights/geometry/picture_projection.h"
#include "lights/markers/group_drag.h"
#include "lights/model/light_record.h"

#include <optional>
#include <span>
#include <vector>

namespace SolmaraAddon {

class GroupHold {
public:
    // The picked lights that can move, the held one among them: none when that leaves fewer than two, or
    // the drag cannot begin (group_drag.h).
    static std::optional<GroupHold> begin(const LightRecord& held, const PictureView& view,
                                          PicturePoint mouse, DragMotion motion, bool turning);

    // This frame's mouse, Shift (motion), Alt (turning) and wheel.
    void follow(const PictureView& view, PicturePoint mouse, DragMotion motion, bool turning,
                float wheelNotches);
    // Esc: every light back where the drag began.
    void putBack();
    // The marker let go: the drag as one step, when it moved a light; whether it did.
    bool letGo();

private:
    explicit GroupHold(GroupDrag drag) : drag_(std::move(drag)) {}
    // The lights as they are now, in the drag's order; a light that left the list stays as the drag last
    // put it.
    std::vector<GroupLight> current() const;
    // `back`: the poses the drag began with, each light's place beside the camera with them.
    void write(std::span<const GroupLight> poses, bool back);

    GroupDrag drag_;
    std::vector<GroupLight> last_; // as last written
    // Each light's place beside the camera when the drag began, for those that follow at their place.
    std::vector<std::optional<CameraRelativePose>> originalPlaces_;
};

} // namespace SolmaraAddon
