#pragma once

// The seven places in the game's code that the add-on searches for, by block name, with their patterns.
// The name is also the key of the game-address table. "|" marks the first of the four bytes of interest.

#include <array>
#include <string_view>

namespace SolmaraAddon {

struct StartupBlock {
    std::string_view name;
    std::string_view pattern;
};

namespace blockName {
inline constexpr std::string_view gameEngine = "AOB_SOLMARA_OFFSET_GAMEENGINE";
inline constexpr std::string_view renderingSystem = "AOB_SOLMARA_OFFSET_RENDERINGSYSTEM";
inline constexpr std::string_view commandQueueOffset = "AOB_SOLMARA_OFFSET_COMMANDQUEUEOFFSET";
inline constexpr std::string_view getRttiHashMap = "AOB_SOLMARA_OFFSET_GETRTTIHASHMAP";
inline constexpr std::string_view worldEntityRegistry = "AOB_SOLMARA_OFFSET_WORLDENTITYREGISTRY";
inline constexpr std::string_view cameraSystem = "AOB_SOLMARA_OFFSET_CAMERASYSTEM";
inline constexpr std::string_view coordFactor = "AOB_SOLMARA_OFFSET_COORDFACTOR";
} // namespace blockName

// In registration order, which is also the order of the address table's filling and of the list of
// missing blocks.
inline constexpr std::array<StartupBlock, 7> startupBlocks{{
    // RIP-relative load of a global pointer.
    {blockName::gameEngine, "48 8B 05 | ?? ?? ?? ?? 48 8B B8 A8 00 00 00 48 85 FF 74"},
    // RIP-relative store of a global pointer.
    {blockName::renderingSystem,
     "48 8B CB E8 ?? ?? ?? ?? 48 85 C0 48 89 05 | ?? ?? ?? ?? 0F 95 C0 48 83 C4 30 5B C3"},
    // A load relative to a base register: the four bytes are an offset inside a game structure.
    {blockName::commandQueueOffset,
     "48 8B 95 | ?? ?? ?? ?? 48 89 4C 24 ?? 48 8D 0C C1 48 89 4C 24 ?? 48 8D 44 24"},
    // A relative call of the type-registry getter.
    {blockName::getRttiHashMap, "E8 | ?? ?? ?? ?? 4C 8B C6 48 8B D7 48 8B C8 4C 8B 08 48 8B 5C 24"},
    // RIP-relative load of a global pointer.
    {blockName::worldEntityRegistry, "4C 8B 05 | ?? ?? ?? ?? 8B C3 85 D2 74 2D 8B C8 49 39 3C C8"},
    // RIP-relative 16-byte store to a global.
    {blockName::cameraSystem, "F3 0F 7F 0D | ?? ?? ?? ?? E8 ?? ?? ?? ?? 45 33 DB 48 8D 0D"},
    // RIP-relative load of a 32-bit float constant.
    {blockName::coordFactor, "F3 44 0F 10 0D | ?? ?? ?? ?? 48 85 C0 0F 84 ?? ?? ?? ?? 66"},
}};

} // namespace SolmaraAddon
