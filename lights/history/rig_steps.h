#pragma once

// What the light window does to rigs (lights/model/light_rigs.h), each as one step of the light history
// over the rig's lights: "Make a rig", a rig line's "Toggle on/off" and "Dissolve", and a rig's name typed
// into its field. Render thread only.

#include "lights/model/light_state.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace SolmaraAddon {

// "Make a rig": the listed lights among `lights` into a new rig, named with the first free "Rig N", each
// leaving the rig it was in; "make Rig 1 of 3 lights". The rig, or none, with no step, for fewer than two.
[[nodiscard]] RigId makeRigAsAStep(std::span<const LightId> lights);

// A rig line's "Toggle on/off": every light of the rig switched off while any of them is on, else every
// one switched on, each as "Toggle on/off" switches it; "switch off Rig 1".
void toggleRigAsAStep(RigId rig);

// A rig line's "Dissolve": its lights leave it and stay as they are; "dissolve Rig 1".
void dissolveRigAsAStep(RigId rig);

// A rig's name typed into its field: taken into its lights as it is typed, as a light's name is, and one
// step, "rename Rig 1", from the first key to the end of the typing. A text that cannot be a rig's name (an
// empty one, a 65th character) is not taken; a longer paste is cut to its first 64 characters, as a light's
// name field cuts it.
class RigRenaming {
public:
    // The field reported a change to `text`; `nameBefore` is the rig's name as the field showed it. Whether
    // a name was taken from it.
    [[nodiscard]] bool typed(RigId rig, std::string_view nameBefore, std::string_view text);
    // After the rig's field in each frame: whether the field is still typed into.
    void drawn(RigId rig, bool active);
    // After the rig lines: a typing that ended, or whose field was not drawn, becomes its step.
    void endFrame();
    // The typing ends now, as a step: before an undo or a redo, so that it undoes the rename.
    void finish();
    // Forgets the typing without a step.
    void forget() noexcept { open_.reset(); }

    // The rig whose field holds a text that was not taken, while it is typed into; none otherwise.
    std::optional<RigId> refused() const noexcept { return refused_; }

private:
    struct Open {
        RigId rig = noRigId;
        std::string nameBefore;
        bool drawn = false;
        bool ended = false;
    };
    std::optional<Open> open_;
    std::optional<RigId> refused_;
};

extern RigRenaming rigRenaming;

} // namespace SolmaraAddon
