#include "lights/windows/rig_lines.h"

#include "host/gui.h"
#include "lights/history/rig_steps.h"
#include "lights/markers/light_selection.h"
#include "lights/model/light_name.h"
#include "lights/model/light_rigs.h"

#include <array>
#include <climits>
#include <vector>

namespace SolmaraAddon {
namespace {

constexpr float rigNameWidth = 200.0f;

// What a rig's line asks for in this frame. At most one click happens in a frame.
struct RigRequests {
    bool pick = false;
    bool toggle = false;
    bool dissolve = false;
};

RigRequests drawRigLine(const LightRig& rig) {
    RigRequests asked;
    // Rigs are told apart by their identity, whatever their names; an identity past int's range is never
    // given, and folding it keeps the scope defined.
    gui::PushID(static_cast<int>(rig.id % INT_MAX));
    std::array<char, 4 * maxLightNameLength + 1> text{}; // 64 characters of up to four bytes each
    rig.name.copy(text.data(), text.size() - 1);
    gui::PushItemWidth(rigNameWidth);
    if (gui::InputText("##Rig name", text.data(), text.size())) {
        static_cast<void>(rigRenaming.typed(rig.id, rig.name, text.data()));
    }
    rigRenaming.drawn(rig.id, gui::IsItemActive());
    gui::PopItemWidth();
    gui::SameLine();
    asked.pick = gui::Button("Pick");
    gui::SameLine();
    asked.toggle = gui::Button("Toggle on/off##rig");
    gui::SameLine();
    asked.dissolve = gui::Button("Dissolve");
    if (rigRenaming.refused() == rig.id) {
        gui::Text("%s", "A rig's name has 1 to 64 characters.");
    }
    gui::PopID();
    return asked;
}

} // namespace

void drawRigLines() {
    const std::vector<LightRig> rigs = rigsOfTheList();
    std::optional<RigId> pick, toggle, dissolve;
    for (const LightRig& rig : rigs) {
        const RigRequests asked = drawRigLine(rig);
        if (asked.pick) {
            pick = rig.id;
        }
        if (asked.toggle) {
            toggle = rig.id;
        }
        if (asked.dissolve) {
            dissolve = rig.id;
        }
    }
    rigRenaming.endFrame(); // a rename ends before the rigs change
    if (pick) {
        pickLights(lightsOfRig(*pick));
    }
    if (toggle) {
        toggleRigAsAStep(*toggle);
    }
    if (dissolve) {
        dissolveRigAsAStep(*dissolve);
    }
}

} // namespace SolmaraAddon
