#pragma once

// The stand-in of the game: a module image with the seven code sites the add-on searches for, the objects
// those sites lead to (the engine and rendering globals, the world entity registry chain, the camera
// system, the type-registry getter and its registry, the light class, the coordinate factor) and the light
// components the add-on makes. It records every call the add-on makes into it, in order, and keeps the
// inventory of live components, so that a test can see what the add-on did to the game, and that it did
// nothing when it should not have.
//
// The add-on's start-up thread reads the image and calls the getter while a test watches: the recorded
// calls and the registry's switches are guarded. The image, the objects and the other switches are set up
// before the add-on is started.

#include "game/camera_system.h"
#include "game/light_component.h"
#include "game/type_registry.h"
#include "sandbox/standins/game/game_call.h"
#include "sandbox/standins/game/world_chain.h"

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace sandbox {

// Where a planted code site lies and what its marked four bytes lead to.
struct PlantedSite {
    std::string_view name;
    std::size_t imageOffset = 0;          // of the site's first byte
    const std::uint8_t* start = nullptr;  // the site's first byte
    const std::uint8_t* marked = nullptr; // start + the pattern's marker
    std::uint32_t storedValue = 0;        // the four marked bytes, little-endian
    std::uint64_t target = 0;             // marked + 4 + the stored value as a signed displacement
    // What the add-on's address table holds for the block: the target, or for the command-queue block the
    // stored value itself.
    std::uint64_t tableValue = 0;
};

class StandInGame {
public:
    static StandInGame& instance();

    // Back to the defaults: every site planted, every global set, one passing world object, the camera at
    // its default pose, no switches, no calls, no components (their blocks are released).
    void reset();

    // The image, as the system reports the game module.
    const std::uint8_t* imageBase() const noexcept;
    std::uint32_t imageSize() const noexcept;

    // A planted site by block name; nothing for an unknown name or a site left out.
    [[nodiscard]] std::optional<PlantedSite> site(std::string_view name) const;
    // Overwrites a site with filler, so that its pattern is found nowhere.
    void leaveOutSite(std::string_view name);
    void leaveOutAllSites();

    // The pointer held by the global that a site leads to (engine, rendering system, world entity registry,
    // camera system). False for a site without such a global.
    [[nodiscard]] bool setGlobalPointer(std::string_view siteName, const void* value);
    void setCoordinateFactor(float factor);
    float coordinateFactor() const;

    // The objects.
    REDEngine::CameraSystem& cameraSystem() noexcept { return cameraSystem_; }
    WorldChain& world() noexcept { return world_; }
    REDEngine::TypeRegistry* typeRegistry() noexcept { return &typeRegistry_; }
    REDEngine::LightClass* lightClass() noexcept { return &lightClass_; }
    const void* gameEngine() const noexcept { return &gameEngine_; }
    const void* renderingSystem() const noexcept { return &renderingSystem_; }

    // The getter's address, as the GETRTTIHASHMAP site leads to it.
    static REDEngine::TypeRegistry* getTypeRegistry();

    // Registry switches. By default the registry answers the light class for the hash of
    // "entLightComponent" and null for every other hash.
    void answerLightClassLookupsWith(std::uint64_t rawAnswer); // any value, e.g. with its top bit set
    void setTypeRegistryMissing(bool missing);                 // the getter returns null
    // While held, the getter waits for the release, so that a start-up run stays in its middle. Only the
    // start-up thread may call it meanwhile: a frame's per-frame update would wait too.
    void holdTypeRegistryGetter(bool held);

    // What the add-on did, in order.
    std::vector<GameCall> calls() const;
    std::vector<GameCallKind> callKinds() const;
    void clearCalls();

    // The components constructed and not yet destroyed, in construction order.
    std::vector<const void*> liveComponents() const;
    bool isLive(const void* component) const;

    static constexpr std::uint32_t lightInstanceSize = 0x240;
    static constexpr std::uint32_t commandQueueOffset = 0x1D8;
    static constexpr float defaultCoordinateFactor = 1.0f / 131072.0f;

    StandInGame(const StandInGame&) = delete;
    StandInGame& operator=(const StandInGame&) = delete;

private:
    StandInGame();
    ~StandInGame();

    void plantSites();
    void releaseBlocks();
    void record(const GameCall& call);

    // The game's operations, reached through the objects' tables.
    static void* findClass(void* registry, std::uint64_t hash);
    static void construct(void* lightClass, void* block);
    static void destroy(void* lightClass, void* component);
    static void update(void* component);
    static void setIntensity(void* component, float intensity);
    template <std::size_t Slot>
    static void unexpectedSlot(void* object);
    template <std::size_t Count>
    static std::array<void*, Count> unexpectedTable();

    struct OpaqueObject {
        void** vtable = nullptr;
        std::uint8_t body[0xF8] = {};
    };

    REDEngine::CameraSystem cameraSystem_{};
    WorldChain world_;
    REDEngine::TypeRegistry typeRegistry_{};
    REDEngine::LightClass lightClass_{};
    OpaqueObject gameEngine_;
    OpaqueObject renderingSystem_;
    std::array<void*, 8> registryTable_;
    std::array<void*, 32> classTable_;
    std::array<void*, 96> componentTable_;
    std::vector<std::string_view> leftOut_;

    mutable std::mutex mutex_; // guards what follows
    std::vector<GameCall> calls_;
    std::vector<void*> live_;   // constructed, not destroyed
    std::vector<void*> blocks_; // every block the game took over; released by reset()
    // The same two, to look a component up in one step: a game's calls do not slow down with its lights.
    std::unordered_set<const void*> liveSet_;
    std::unordered_set<const void*> blockSet_;
    std::optional<std::uint64_t> lightClassAnswer_;
    bool typeRegistryMissing_ = false;
    bool typeRegistryGetterHeld_ = false;
    std::condition_variable typeRegistryGetterReleased_;
};

} // namespace sandbox
