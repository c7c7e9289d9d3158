#include "addon/startup.h"

#include "addon/notifications.h"
#include "addresses/address_table.h"
#include "addresses/startup_blocks.h"
#include "camera/game_camera.h"
#include "diagnostics/globals.h"
#include "diagnostics/log.h"
#include "game/game_objects.h"
#include "game/light_class.h"
#include "lightsets/automatic_save.h"
#include "lightsets/light_sets.h"
#include "platform/process.h"
#include "settings/settings_store.h"

#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace SolmaraAddon {
namespace {

// Runs are not reentrant: both would register blocks in the same feature and fill the same table.
std::mutex runLock;
// Requested runs that have not ended yet.
std::mutex pendingLock;
std::condition_variable pendingChanged;
int pendingRuns = 0;
// A run of this session has ended Ready and offered the automatically saved lights (under runLock).
bool offeredLastLights = false;
// Cameras replaced by a later run. A frame may still be using one, so they live until the module unloads.
std::vector<std::unique_ptr<Tavo::GameSpecific::Camera>> cameras;

float readCoordinateFactor() {
    float factor = 0.0f;
    const auto address = addressTable.find(blockName::coordFactor);
    if (address && *address != 0) {
        std::memcpy(&factor, reinterpret_cast<const void*>(static_cast<std::uintptr_t>(*address)),
                    sizeof factor);
    }
    return factor;
}

void fillAddressTable(const SolmaraManager& manager) {
    for (const StartupBlock& block : startupBlocks) {
        std::uint64_t value = 0;
        if (block.name == blockName::commandQueueOffset) {
            // A structure offset, not an address: the raw 32 bits, read as unsigned.
            if (const Tavo::PatternBlock* found = manager.findBlock(block.name)) {
                value = found->markedValue().value_or(0);
            }
        } else {
            value = manager.resolveRipRelative(block.name);
        }
        addressTable.insertIfAbsent(std::string(block.name), value);
    }
    addressTable.publish();
}

void runStartupSteps(SolmaraManager& manager) {
    // A log that cannot be opened leaves the start-up going without one.
    static_cast<void>(Tavo::Globals::instance().logFile.open(Tavo::logFileName));
    // What saves cut short by a killed game left behind, before anything is saved anew.
    removeLeftoversOfSettingsSaves();
    removeLeftoversOfSaves();

    platform::ModuleImage image;
    if (!platform::firstModuleImage(image) || image.base == nullptr ||
        image.size > static_cast<std::uint32_t>(INT32_MAX)) {
        // Without the module range nothing may be scanned: every block stays missing.
        Tavo::logError("%s:: Can't read the game's module image; nothing was scanned.",
                       manager.featureName.c_str());
        image = platform::ModuleImage{};
    }
    manager.initialize(image.base, static_cast<std::int32_t>(image.size));
    if (!manager.available) {
        manager.state.store(StartupState::Incompatible);
        return;
    }

    fillAddressTable(manager);

    auto camera = std::make_unique<Tavo::GameSpecific::Camera>();
    camera->coordinateFactor = readCoordinateFactor();
    cameras.push_back(std::move(camera));
    gameCamera.store(cameras.back().get(), std::memory_order_release); // complete, factor included

    lightClass.store(findLightClass(), std::memory_order_release);
    manager.state.store(StartupState::Ready);
    if (!offeredLastLights) {
        offeredLastLights = true;
        if (automaticSetHoldsLights()) { // read here, off the render thread
            queueNotification(lastLightsMessage);
        }
    }
}

void runStartupThread(void* manager) {
    runStartup(*static_cast<SolmaraManager*>(manager));
    std::lock_guard guard(pendingLock);
    --pendingRuns;
    pendingChanged.notify_all();
}

} // namespace

void runStartup(SolmaraManager& manager) {
    std::lock_guard guard(runLock);
    try {
        runStartupSteps(manager);
    } catch (const std::exception&) {
        // Out of memory on the way: the game is left alone and the page says it cannot be used.
        Tavo::logError("%s:: Start-up failed.", manager.featureName.c_str());
        manager.state.store(StartupState::Incompatible);
    }
}

bool startStartupThread() {
    {
        std::lock_guard guard(pendingLock);
        ++pendingRuns;
    }
    if (platform::startDetachedThread(&runStartupThread, &solmaraManager)) {
        return true;
    }
    std::lock_guard guard(pendingLock);
    --pendingRuns;
    pendingChanged.notify_all();
    return false;
}

void resetStartupOfferForTesting() {
    std::lock_guard guard(runLock);
    offeredLastLights = false;
}

void waitForStartupRuns() {
    std::unique_lock lock(pendingLock);
    pendingChanged.wait(lock, [] { return pendingRuns == 0; });
}

} // namespace SolmaraAddon
