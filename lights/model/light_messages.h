#pragma once

// What the light operations have to tell the player ("Light 3 stands at the camera ..."), kept until the
// overlay frame shows them as notifications: the lights cannot reach the notifications themselves, which
// belong to the add-on's shell above them. Render thread only.

#include <cstddef>
#include <string>
#include <vector>

namespace SolmaraAddon {

// Beyond this many messages not yet shown, new ones are dropped: nothing grows without bound while no
// overlay frame comes to take them.
inline constexpr std::size_t maxPendingLightMessages = 16;

void reportLightMessage(std::string text);

// The messages reported since the last call, oldest first; the queue is empty afterwards.
std::vector<std::string> takeLightMessages();

} // namespace SolmaraAddon
