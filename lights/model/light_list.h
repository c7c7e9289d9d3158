#pragma once

// The lights the add-on made, in creation order, and the one being prepared. Render thread only.

#include "game/light_component.h"
#include "lights/model/light_record.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace SolmaraAddon {

// Released without destroying the components when the module unloads: the lights stay in the game.
extern std::vector<LightRecord> lightList;

// Made by "Create light" and not yet added to the list; null when there is none.
extern REDEngine::entLightComponent* pendingComponent;

// A fresh identity for a light, never given before.
LightId newLightId() noexcept;

// The identity newLightId gives next: every light made from now on has it or a greater one.
LightId nextLightId() noexcept;

// The place in the list of the light with this identity, or none.
std::optional<std::size_t> placeOfLight(LightId id) noexcept;

// placeOfLight for many lights in turn, while the list does not change: each search begins after the place
// found last, so that lights asked for in list order are each found at the first look and a walk over every
// light stays linear in the lights.
class LightFinder {
public:
    std::optional<std::size_t> placeOf(LightId id) noexcept;

private:
    std::size_t next_ = 0;
};

} // namespace SolmaraAddon
