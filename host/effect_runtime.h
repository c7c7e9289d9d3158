#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

// The host's effect runtime, handed to every event handler. The add-on sees only its table of virtual
// operations, which is the object's first member; the rest of the object is the host's business.
struct EffectRuntime {
    void** vtable; // 0x00
};
static_assert(offsetof(EffectRuntime, vtable) == 0x00);

// Slots of the runtime's table that the add-on calls. The runtime derives from the host's swap chain: three
// slots of the host's object base (0-2), one of the device object (3), four of the swap chain (4-7), then
// the runtime's own, whose first four (8-11: command queue, effect rendering, screenshot and its size)
// come before the key queries.
namespace runtimeSlot {
inline constexpr std::size_t isKeyDown = 12;    // bool(runtime, uint32_t keyCode): held down now
inline constexpr std::size_t isKeyPressed = 13; // bool(runtime, uint32_t keyCode): went down this frame
// void(runtime): once per overlay frame, after the light window. The host keeps the game's keyboard and
// mouse input for its overlay during the next frame.
inline constexpr std::size_t afterLightWindow = 65;
} // namespace runtimeSlot

using KeyQuery = bool(EffectRuntime* runtime, std::uint32_t keyCode);

// Typed access to the two keyboard queries; keyCode is a Windows virtual-key code.
bool isKeyDown(EffectRuntime* runtime, std::uint32_t keyCode);
bool isKeyPressed(EffectRuntime* runtime, std::uint32_t keyCode);

} // namespace host
