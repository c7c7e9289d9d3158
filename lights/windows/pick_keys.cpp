#include "lights/windows/pick_keys.h"

#include "host/gui.h"
#include "lights/markers/light_selection.h"

#include <cstdint>
#include <cstring>

namespace SolmaraAddon {
namespace {

// A flag of the host's IO object by its byte: a bool the host left holding something else than 0 or 1 is
// read as set, not as undefined.
bool isSet(const bool& flag) noexcept {
    std::uint8_t byte = 0;
    std::memcpy(&byte, &flag, sizeof byte);
    return byte != 0;
}

} // namespace

void handlePickKeys(const host::imgui::ImGuiIO& io) {
    if (isSet(io.WantTextInput) || !isSet(io.KeyCtrl)) {
        return;
    }
    if (gui::IsKeyPressed(gui::key::a)) {
        pickEveryLight();
    }
}

} // namespace SolmaraAddon
