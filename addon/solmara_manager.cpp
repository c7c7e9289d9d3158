/*
 * Runs the scan for the start-up blocks and publishes its results with the settings. The
 * constructor, each run and the test reset all rebuild the missing-block text, which other threads
 * copy under missingLock_. A run leaves state at Initializing; runStartup then sets Ready or
 * Incompatible.
 */
#include "addon/solmara_manager.h"

#include "addresses/startup_blocks.h"
#include "settings/lights_off_key.h"
#include "settings/published_picture_settings.h"
#include "settings/settings_store.h"

#include <mutex>

namespace SolmaraAddon {

SolmaraManager solmaraManager;

namespace {

constexpr const char* missingBlocksHeading = "The following AOBs weren't found: \n";

} // namespace

SolmaraManager::SolmaraManager() : Tavo::FeatureBase("SolmaraAddon") {
    publishMissingBlocks(); // before any run every block counts as missing
}

SolmaraManager::~SolmaraManager() = default;

void SolmaraManager::initialize(const std::uint8_t* imageBase, std::int32_t imageSize) {
    state.store(StartupState::Initializing);

    // The settings are built aside and published whole: the render thread uses them every frame.
    KeyBinding binding;
    setDefaultToggleKey(binding);
    PictureSettings picture;
    KeyBinding lightsOff;
    loadSettings(binding, picture, lightsOff);
    toggleBinding.set(binding);
    pictureSettings.set(picture);
    lightsOffBinding.set(lightsOff);

    for (const StartupBlock& block : startupBlocks) {
        addBlock(std::string(block.name), block.pattern);
    }
    // Scans for the blocks registered above, so it must follow the loop, and the missing list must
    // follow it.
    Tavo::FeatureBase::initialize(imageBase, imageSize);
    publishMissingBlocks();
}

void SolmaraManager::resetForTesting() {
    state.store(StartupState::NotStarted);
    capturing = false;
    capturingLightsOffKey = false;
    toggleBinding.set(KeyBinding{});
    pictureSettings.set(PictureSettings{});
    lightsOffBinding.set(KeyBinding{});
    blocks.clear();
    available = false;
    // Runs after blocks.clear(), so the list names all seven again.
    publishMissingBlocks();
}

// Walks startupBlocks, not the found blocks, so the order is fixed. With only coordFactor missing,
// the text is the heading plus one line.
void SolmaraManager::publishMissingBlocks() {
    std::string text = missingBlocksHeading;
    for (const StartupBlock& block : startupBlocks) {
        if (findBlock(block.name) == nullptr) {
            text.append(block.name).append("\n");
        }
    }
    // The text is built before locking, so readers wait only for the move.
    std::lock_guard guard(missingLock_);
    missingBlocks_ = std::move(text);
}

std::string SolmaraManager::listMissingBlocks() const {
    std::lock_guard guard(missingLock_);
    return missingBlocks_;
}

} // namespace SolmaraAddon
