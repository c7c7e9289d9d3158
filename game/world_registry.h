#pragma once

// The chain from the game's world entity registry to the candidate world objects:
//   registry P -> [P + 0x00] Q -> [Q + 0x30] B -> [B + 0x48] C -> entries [C + 0x60], count [C + 0x68]
//   each entry 32 bytes, its object at entry + 0x10; each object's reference pointer V at object + 0xB0.

#include <cstddef>
#include <cstdint>

namespace REDEngine {

struct WorldRegistryRoot {              // Q
    std::uint8_t unk00[0x30];           // 0x00
    struct WorldRegistryBranch* branch; // 0x30 B
};
static_assert(offsetof(WorldRegistryRoot, branch) == 0x30);
static_assert(sizeof(WorldRegistryRoot) == 0x38);

struct WorldRegistryBranch {        // B
    std::uint8_t unk00[0x48];       // 0x00
    struct WorldEntryList* entries; // 0x48 C
};
static_assert(offsetof(WorldRegistryBranch, entries) == 0x48);
static_assert(sizeof(WorldRegistryBranch) == 0x50);

struct WorldEntry {                  // 32 bytes
    std::uint8_t unk00[0x10];        // 0x00
    struct WorldObject* object;      // 0x10
    std::uint8_t unk18[0x20 - 0x18]; // 0x18
};
static_assert(offsetof(WorldEntry, object) == 0x10);
static_assert(sizeof(WorldEntry) == 0x20);

struct WorldEntryList {              // C
    std::uint8_t unk00[0x60];        // 0x00
    WorldEntry* entries;             // 0x60
    std::uint32_t count;             // 0x68
    std::uint8_t unk6C[0x70 - 0x6C]; // 0x6C
};
static_assert(offsetof(WorldEntryList, entries) == 0x60);
static_assert(offsetof(WorldEntryList, count) == 0x68);
static_assert(sizeof(WorldEntryList) == 0x70);

struct WorldObject {
    std::uint8_t unk00[0xB0]; // 0x00
    void* reference;          // 0xB0 V, used by the address-window test
};
static_assert(offsetof(WorldObject, reference) == 0xB0);
static_assert(sizeof(WorldObject) == 0xB8);

// The registry P holds Q in its first eight bytes.
struct WorldEntityRegistry {
    WorldRegistryRoot* root; // 0x00 Q
};
static_assert(offsetof(WorldEntityRegistry, root) == 0x00);
static_assert(sizeof(WorldEntityRegistry) == 0x08);

// Half the width of the address window in which an object must lie around its reference pointer.
inline constexpr std::uint64_t worldWindowHalfWidth = 0x4000000000ull;

} // namespace REDEngine
