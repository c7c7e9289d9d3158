/*
 * Reaches the game's camera system, world object and light class from named entries of the address
 * table. Two entries are addresses of globals that are read through; the third is a function,
 * called to get the type registry, which is then asked for the light class by hash. A missing or
 * unusable entry ends a lookup with null before any game memory is read.
 */
#include "lights/game_objects.h"

#include "addon/address_table.h"
#include "addon/startup_blocks.h"
#include "game/world_registry.h"
#include "platform/virtual_slot.h"

#include <cstddef>
#include <cstring>
#include <optional>

namespace SolmaraAddon {
namespace {

// A table entry counts only when present and positive as a signed number.
std::optional<std::uintptr_t> entry(std::string_view name) {
    const auto value = addressTable.find(name);
    // The signed test turns away zero and any value with the top bit set: 0x8000000000000000 reads
    // as negative.
    if (!value || static_cast<std::int64_t>(*value) <= 0) {
        return std::nullopt;
    }
    return static_cast<std::uintptr_t>(*value);
}

std::uint64_t address(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}

// Copies the pointer stored at the address. Nothing is tested here, so the caller must pass an
// address that can be read.
void* readPointer(std::uintptr_t address) {
    void* pointer = nullptr;
    std::memcpy(&pointer, reinterpret_cast<const void*>(address), sizeof pointer);
    return pointer;
}

constexpr std::uint64_t lightClassHash = fnv1a64("entLightComponent");

} // namespace

REDEngine::CameraSystem* findCameraSystem() {
    const auto global = entry(blockName::cameraSystem);
    return global ? static_cast<REDEngine::CameraSystem*>(readPointer(*global)) : nullptr;
}

// Follows the chain from the global to an array of entries and returns the first object whose
// address lies close to the one its own reference field holds.
void* findWorld() {
    using namespace REDEngine;
    const auto global = entry(blockName::worldEntityRegistry);
    if (!global) {
        return nullptr;
    }
    const auto registry = address(readPointer(*global));                                  // P
    const auto root = address(readPointer(registry));                                     // Q
    const auto branch = address(readPointer(root + offsetof(WorldRegistryRoot, branch))); // B
    if (branch == 0) {
        return nullptr;
    }
    const auto list = address(readPointer(branch + offsetof(WorldRegistryBranch, entries))); // C
    if (list == 0) {
        return nullptr;
    }
    const auto entries = address(readPointer(list + offsetof(WorldEntryList, entries)));
    std::uint32_t count = 0;
    std::memcpy(&count, reinterpret_cast<const void*>(list + offsetof(WorldEntryList, count)), sizeof count);
    if (count == 0) {
        return nullptr;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto object =
            address(readPointer(entries + i * sizeof(WorldEntry) + offsetof(WorldEntry, object)));
        if (object == 0) {
            continue;
        }
        // V is compared as a number and never read through. If the half width were 0x1000, a V of
        // 0x50000 would accept objects from 0x4F001 to 0x50FFF.
        const auto reference = address(readPointer(object + offsetof(WorldObject, reference))); // V
        if (reference == 0) {
            continue;
        }
        // Unsigned with wrap-around and both bounds strict, so a V below the half width never passes.
        if (reference - worldWindowHalfWidth < object && object < reference + worldWindowHalfWidth) {
            return reinterpret_cast<void*>(object);
        }
    }
    // This object may be null too, since the loop skips null objects without removing them.
    return readPointer(entries + offsetof(WorldEntry, object)); // none passed: the first entry's object
}

REDEngine::LightClass* findLightClass() {
    const auto getter = entry(blockName::getRttiHashMap);
    if (!getter) {
        return nullptr;
    }
    REDEngine::GetTypeRegistry* getRegistry = nullptr;
    // The entry is the function's own address, so its bits become the function pointer with no
    // read through it.
    std::memcpy(&getRegistry, &*getter, sizeof getRegistry);
    REDEngine::TypeRegistry* registry = getRegistry();
    if (registry == nullptr) {
        return nullptr;
    }
    void* found = platform::callSlot<REDEngine::typeRegistrySlot::findClass, void*(void*, std::uint64_t)>(
        static_cast<void*>(registry), lightClassHash);
    // The same signed test as for table entries: null and addresses with the top bit set both
    // count as not found.
    if (static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(found)) <= 0) {
        return nullptr;
    }
    return static_cast<REDEngine::LightClass*>(found);
}

} // namespace SolmaraAddon
