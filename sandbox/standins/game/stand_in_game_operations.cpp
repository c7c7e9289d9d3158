// The game's operations that the add-on reaches through the objects' tables of virtual operations, and the
// tables themselves.

#include "platform/function_address.h"
#include "sandbox/standins/game/class_name_hash.h"
#include "sandbox/standins/game/light_defaults.h"
#include "sandbox/standins/game/stand_in_game.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace sandbox {
namespace {

constexpr std::uint64_t lightClassHash = gameClassNameHash(gameLightClassName);

bool zeroFilled(const void* block, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(block);
    return std::all_of(bytes, bytes + size, [](std::uint8_t byte) { return byte == 0; });
}

} // namespace

// Every slot the add-on has no business calling records the call and does nothing.
template <std::size_t Slot>
void StandInGame::unexpectedSlot(void* object) {
    // A caller passes only the object, so the index has to be part of the function itself: each
    // table entry is its own instantiation and reports its own Slot.
    GameCall call;
    call.kind = GameCallKind::unexpectedSlot;
    call.slot = Slot;
    call.object = object;
    call.accepted = false;
    instance().record(call);
}

template <std::size_t Count>
std::array<void*, Count> StandInGame::unexpectedTable() {
    return [&]<std::size_t... Slots>(std::index_sequence<Slots...>) {
        return std::array<void*, Count>{platform::functionAddress(&unexpectedSlot<Slots>)...};
    }
    (std::make_index_sequence<Count>{});
}

StandInGame::StandInGame()
    : registryTable_(unexpectedTable<8>()), classTable_(unexpectedTable<32>()),
      componentTable_(unexpectedTable<96>()) {
    registryTable_[REDEngine::typeRegistrySlot::findClass] = platform::functionAddress(&findClass);
    classTable_[REDEngine::lightClassSlot::construct] = platform::functionAddress(&construct);
    classTable_[REDEngine::lightClassSlot::destroy] = platform::functionAddress(&destroy);
    componentTable_[REDEngine::lightComponentSlot::update] = platform::functionAddress(&update);
    componentTable_[REDEngine::lightComponentSlot::setIntensity] = platform::functionAddress(&setIntensity);
    typeRegistry_.vtable = registryTable_.data();
    lightClass_.vtable = classTable_.data();
    lightClass_.instanceSize = lightInstanceSize;
    reset();
}

REDEngine::TypeRegistry* StandInGame::getTypeRegistry() {
    StandInGame& game = instance();
    GameCall call;
    call.kind = GameCallKind::getTypeRegistry;
    std::unique_lock lock(game.mutex_);
    // Waiting gives up the mutex, so other operations can still record while the getter is held.
    // The call is added only after the release, so a held getter does not show up in the recorded
    // calls yet.
    game.typeRegistryGetterReleased_.wait(lock, [&game] { return !game.typeRegistryGetterHeld_; });
    game.calls_.push_back(call);
    return game.typeRegistryMissing_ ? nullptr : &game.typeRegistry_;
}

void* StandInGame::findClass(void* registry, std::uint64_t hash) {
    StandInGame& game = instance();
    GameCall call;
    call.kind = GameCallKind::findClass;
    call.slot = REDEngine::typeRegistrySlot::findClass;
    call.object = registry;
    call.hash = hash;
    std::lock_guard guard(game.mutex_);
    // Recorded before the hash is judged, so that lookups answered with null are listed too.
    game.calls_.push_back(call);
    if (hash != lightClassHash) {
        return nullptr;
    }
    // An optional tells "no override" apart from an override of 0, which makes the light class
    // lookup return null.
    if (game.lightClassAnswer_) {
        return reinterpret_cast<void*>(static_cast<std::uintptr_t>(*game.lightClassAnswer_));
    }
    return &game.lightClass_;
}

// Constructs a component in a zero-filled block of the instance size, as the game's constructor does, and
// takes the block over: the add-on never frees it, and the game keeps it until reset(), also after destroy,
// so that a call on a destroyed component is caught and recorded instead of reading freed memory. The block
// must therefore come from the C runtime heap.
void StandInGame::construct(void* lightClass, void* block) {
    StandInGame& game = instance();
    GameCall call;
    call.kind = GameCallKind::construct;
    call.slot = REDEngine::lightClassSlot::construct;
    call.object = lightClass;
    call.component = block;
    std::lock_guard guard(game.mutex_);
    const bool known = game.blockSet_.contains(block);
    call.accepted = block != nullptr && !known && zeroFilled(block, lightInstanceSize);
    game.calls_.push_back(call);
    if (!call.accepted) {
        return;
    }
    REDEngine::entLightComponent light = lightConstructorDefaults();
    light.vtable = game.componentTable_.data();
    std::memcpy(block, &light, sizeof light); // the rest of the instance stays zero
    game.blocks_.push_back(block);
    game.blockSet_.insert(block);
    game.live_.push_back(block);
    game.liveSet_.insert(block);
}

void StandInGame::destroy(void* lightClass, void* component) {
    StandInGame& game = instance();
    GameCall call;
    call.kind = GameCallKind::destroy;
    call.slot = REDEngine::lightClassSlot::destroy;
    call.object = lightClass;
    call.component = component;
    std::lock_guard guard(game.mutex_);
    call.accepted = game.liveSet_.erase(component) > 0;
    game.calls_.push_back(call);
    if (call.accepted) {
        game.live_.erase(std::find(game.live_.begin(), game.live_.end(), component));
    }
}

void StandInGame::update(void* component) {
    StandInGame& game = instance();
    GameCall call;
    call.kind = GameCallKind::update;
    call.slot = REDEngine::lightComponentSlot::update;
    call.object = component;
    call.component = component;
    std::lock_guard guard(game.mutex_);
    call.accepted = game.liveSet_.contains(component);
    game.calls_.push_back(call);
}

void StandInGame::setIntensity(void* component, float intensity) {
    StandInGame& game = instance();
    GameCall call;
    call.kind = GameCallKind::setIntensity;
    call.slot = REDEngine::lightComponentSlot::setIntensity;
    call.object = component;
    call.component = component;
    call.intensity = intensity;
    std::lock_guard guard(game.mutex_);
    call.accepted = game.liveSet_.contains(component);
    game.calls_.push_back(call);
    if (call.accepted) {
        std::memcpy(static_cast<std::uint8_t*>(component) + offsetof(REDEngine::entLightComponent, intensity),
                    &intensity, sizeof intensity);
    }
}

} // namespace sandbox
