#include "lights/game_objects.h"

#include "addon/address_table.h"
#include "addon/startup_blocks.h"
#include "game/world_registry.h"
#include "platform/virtual_slot.h"

#include <cstring>
#include <optional>

namespace SolmaraAddon {
namespace {

// A table entry counts only when present and positive as a signed number.
std::optional<std::uintptr_t> entry(std::string_view name) {
    const auto value = addressTable.find(name);
    if (!value || static_cast<std::int64_t>(*value) <= 0) {
        return std::nullopt;
    }
    return static_cast<std::uintptr_t>(*value);
}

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

void* findWorld() {
    return nullptr;
}

REDEngine::LightClass* findLightClass() {
    const auto getter = entry(blockName::getRttiHashMap);
    if (!getter) {
        return nullptr;
    }
    REDEngine::GetTypeRegistry* getRegistry = nullptr;
    std::memcpy(&getRegistry, &*getter, sizeof getRegistry);
    REDEngine::TypeRegistry* registry = getRegistry();
    if (registry == nullptr) {
        return nullptr;
    }
    void* found = platform::callSlot<REDEngine::typeRegistrySlot::findClass, void*(void*, std::uint64_t)>(
        static_cast<void*>(registry), lightClassHash);
    if (static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(found)) <= 0) {
        return nullptr;
    }
    return static_cast<REDEngine::LightClass*>(found);
}

} // namespace SolmaraAddon
