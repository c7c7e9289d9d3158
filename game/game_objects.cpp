#include "game/game_objects.h"

#include "addresses/address_table.h"
#include "addresses/startup_blocks.h"
#include "game/world_registry.h"
#include "platform/virtual_slot.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace SolmaraAddon {
namespace {

// Game addresses stay numbers until they are read, so that the chain's arithmetic (and the window test's
// wrap-around) is plain unsigned arithmetic, and game memory is only ever touched through memcpy.
using Address = std::uint64_t;

// An entry counts only when the table holds it and it is positive as a signed number: zero and the upper
// half of the address space are no game addresses.
std::optional<Address> presentEntry(std::string_view name) noexcept {
    const std::optional<std::uint64_t> value = addressTable.find(name);
    if (!value || static_cast<std::int64_t>(*value) <= 0) {
        return std::nullopt;
    }
    return *value;
}

const void* memoryAt(Address address) noexcept {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(address));
}

Address readPointer(Address from) noexcept {
    Address value = 0;
    std::memcpy(&value, memoryAt(from), sizeof value);
    return value;
}

std::uint32_t readUint32(Address from) noexcept {
    std::uint32_t value = 0;
    std::memcpy(&value, memoryAt(from), sizeof value);
    return value;
}

void* toPointer(Address address) noexcept {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(address));
}

} // namespace

bool liesInWorldWindow(std::uint64_t object, std::uint64_t reference) noexcept {
    constexpr std::uint64_t half = REDEngine::worldWindowHalfWidth;
    return reference - half < object && object < reference + half;
}

REDEngine::CameraSystem* findCameraSystem() noexcept {
    const std::optional<Address> global = presentEntry(blockName::cameraSystem);
    if (!global) {
        return nullptr;
    }
    return static_cast<REDEngine::CameraSystem*>(toPointer(readPointer(*global)));
}

void* findWorld() noexcept {
    using namespace REDEngine;
    const std::optional<Address> global = presentEntry(blockName::worldEntityRegistry);
    if (!global) {
        return nullptr;
    }
    // Every link is checked before it is followed: a game still loading holds nulls along the chain.
    const Address registry = readPointer(*global); // P
    if (registry == 0) {
        return nullptr;
    }
    const Address root = readPointer(registry + offsetof(WorldEntityRegistry, root)); // Q
    if (root == 0) {
        return nullptr;
    }
    const Address branch = readPointer(root + offsetof(WorldRegistryRoot, branch)); // B
    if (branch == 0) {
        return nullptr;
    }
    const Address list = readPointer(branch + offsetof(WorldRegistryBranch, entries)); // C
    if (list == 0) {
        return nullptr;
    }
    const Address entries = readPointer(list + offsetof(WorldEntryList, entries));
    const std::uint32_t count = readUint32(list + offsetof(WorldEntryList, count));
    if (count == 0 || entries == 0) {
        return nullptr;
    }
    const auto objectOf = [entries](std::uint64_t index) {
        return readPointer(entries + index * sizeof(WorldEntry) + offsetof(WorldEntry, object));
    };
    for (std::uint64_t index = 0; index < count; ++index) {
        const Address object = objectOf(index);
        if (object == 0) {
            continue;
        }
        const Address reference = readPointer(object + offsetof(WorldObject, reference)); // V
        if (reference != 0 && liesInWorldWindow(object, reference)) {
            return toPointer(object);
        }
    }
    return toPointer(objectOf(0));
}

REDEngine::LightClass* findLightClass() noexcept {
    const std::optional<Address> getter = presentEntry(blockName::getRttiHashMap);
    if (!getter) {
        return nullptr;
    }
    auto* getRegistry = reinterpret_cast<REDEngine::GetTypeRegistry*>(static_cast<std::uintptr_t>(*getter));
    REDEngine::TypeRegistry* registry = getRegistry();
    if (registry == nullptr) {
        return nullptr;
    }
    void* found = platform::callSlot<REDEngine::typeRegistrySlot::findClass, void*(void*, std::uint64_t)>(
        registry, lightClassHash);
    if (static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(found)) <= 0) {
        return nullptr;
    }
    return static_cast<REDEngine::LightClass*>(found);
}

} // namespace SolmaraAddon
