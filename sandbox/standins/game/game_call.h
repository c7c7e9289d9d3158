#pragma once

// One call the add-on made into the stand-in game, as the game saw it.

#include <cstddef>
#include <cstdint>

namespace sandbox {

enum class GameCallKind {
    getTypeRegistry, // the type-registry getter
    findClass,       // type registry slot 2
    construct,       // light class slot 27
    destroy,         // light class slot 28
    update,          // light component slot 48
    setIntensity,    // light component slot 84
    unexpectedSlot,  // any other slot of the registry, the light class or a component
};

struct GameCall {
    GameCallKind kind = GameCallKind::unexpectedSlot;
    std::size_t slot = 0;            // the virtual slot called; 0 for the getter
    const void* object = nullptr;    // the first argument: the registry, the class or the component
    const void* component = nullptr; // construct's block, destroy's component, the component of 48 and 84
    std::uint64_t hash = 0;          // findClass
    float intensity = 0.0f;          // setIntensity
    // False when the game could not honour the call: constructing in a block that is not zero-filled or
    // already holds a live component, destroying or calling on a component that is not alive, or any
    // unexpected slot. Nothing is done for such a call.
    bool accepted = true;
};

} // namespace sandbox
