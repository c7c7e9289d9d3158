#pragma once

// The add-on's one feature: it finds the game's code sites, knows whether this game version is supported,
// and holds the toggle shortcut and the progress of start-up that the settings page shows.

#include "memory/feature_base.h"
#include "platform/slim_lock.h"
#include "settings/published_key_binding.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace SolmaraAddon {

enum class StartupState : std::int32_t {
    NotStarted = 0,
    Initializing = 1,
    Ready = 2,
    Incompatible = 3,
};

class SolmaraManager : public Tavo::FeatureBase {
public:
    SolmaraManager();
    ~SolmaraManager() override;

    // Loads the settings, registers the seven blocks and scans them over the module image, then publishes
    // what the render thread reads: the toggle shortcut, the picture settings, the lights-off key and the
    // list of missing blocks.
    void initialize(const std::uint8_t* imageBase, std::int32_t imageSize) override;

    // "The following AOBs weren't found: " and a line break, then each missing block's full name and a
    // line break, as of the last finished run.
    std::string listMissingBlocks() const;

    // Back to the state of a freshly loaded module (for tests and the sandbox only; no run may be active).
    void resetForTesting();

    std::atomic<StartupState> state{StartupState::NotStarted};
    bool capturing = false;             // render thread only
    bool capturingLightsOffKey = false; // the lights-off key's capture; render thread only
    PublishedKeyBinding toggleBinding;  // all zero until the first run sets it

private:
    void publishMissingBlocks();

    mutable platform::SlimLock missingLock_;
    std::string missingBlocks_;
};

// The single manager of the module.
extern SolmaraManager solmaraManager;

} // namespace SolmaraAddon
