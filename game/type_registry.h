#pragma once

// The game's type registry and the class object of its light component type.

#include <cstddef>
#include <cstdint>

namespace REDEngine {

struct TypeRegistry {
    void** vtable; // 0x00
};
static_assert(offsetof(TypeRegistry, vtable) == 0x00);
static_assert(sizeof(TypeRegistry) == 0x08); // a prefix of the game's registry

namespace typeRegistrySlot {
inline constexpr std::size_t findClass = 2; // void*(registry, uint64_t FNV-1a hash of the class name)
} // namespace typeRegistrySlot

// The getter the game's code calls to reach the registry: no arguments, returns the registry.
using GetTypeRegistry = TypeRegistry*();

struct LightClass {
    void** vtable;                   // 0x00
    std::uint8_t unk08[0x68 - 0x08]; // 0x08
    std::uint32_t instanceSize;      // 0x68 bytes of one light component
    std::uint8_t unk6C[0x70 - 0x6C]; // 0x6C
};
static_assert(offsetof(LightClass, instanceSize) == 0x68);
static_assert(sizeof(LightClass) == 0x70); // a prefix of the game's class object

namespace lightClassSlot {
inline constexpr std::size_t construct = 27; // void(class, zero-filled block of instanceSize bytes)
inline constexpr std::size_t destroy = 28;   // void(class, component)
} // namespace lightClassSlot

} // namespace REDEngine
