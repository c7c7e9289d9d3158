#include "addon/camera_tools_link.h"

#include "addon/module_lifetime.h"
#include "addon/notifications.h"
#include "addon/startup.h"
#include "platform/lasting_block.h"

#include <atomic>
#include <cstring>

namespace SolmaraAddon {
namespace {

// The block of this load's connection; null until the camera tools connect.
std::atomic<void*> cameraToolsBuffer{nullptr};
// The block camera tools connected to an earlier load were handed, found at attach; null when none.
std::atomic<void*> earlierBlock{nullptr};

} // namespace

void findCameraToolsBlockOfAnEarlierLoad() noexcept {
    earlierBlock.store(platform::findLastingBlock(cameraToolsBlockName, cameraToolsBufferSize),
                       std::memory_order_release);
}

void forgetCameraToolsConnectionForTesting() noexcept {
    cameraToolsBuffer.store(nullptr);
    earlierBlock.store(nullptr);
}

void resetCameraToolsLinkForTesting() noexcept {
    forgetCameraToolsConnectionForTesting();
    if (void* block = platform::findLastingBlock(cameraToolsBlockName, cameraToolsBufferSize)) {
        std::memset(block, 0, cameraToolsBufferSize);
    }
}

} // namespace SolmaraAddon

using SolmaraAddon::cameraToolsBuffer;

extern "C" SOLMARA_EXPORT bool connectFromCameraTools() {
    const SolmaraAddon::ModuleEntry entry;
    if (!entry) {
        return false; // the add-on is going
    }
    if (cameraToolsBuffer.load(std::memory_order_acquire) != nullptr) {
        return true; // connected before: nothing else happens
    }
    // Zero-filled when the process makes it; after a reload, the block the camera tools write into already.
    void* block =
        platform::makeLastingBlock(SolmaraAddon::cameraToolsBlockName, SolmaraAddon::cameraToolsBufferSize);
    if (block != nullptr) {
        void* none = nullptr;
        if (!cameraToolsBuffer.compare_exchange_strong(none, block, std::memory_order_acq_rel)) {
            return true; // another thread connected at the same moment: it announces and starts
        }
    }
    // Also when there is no block: the next call tries again from the start.
    SolmaraAddon::queueNotification("Solmara Addon: Camera tools connected.");
    // A start-up that cannot be requested leaves the add-on not started; its page offers the start again.
    static_cast<void>(SolmaraAddon::startStartupThread());
    return cameraToolsBuffer.load(std::memory_order_acquire) != nullptr;
}

extern "C" SOLMARA_EXPORT void* getDataFromCameraToolsBuffer() {
    const SolmaraAddon::ModuleEntry entry;
    if (!entry) {
        return nullptr;
    }
    if (void* block = cameraToolsBuffer.load(std::memory_order_acquire)) {
        return block;
    }
    return SolmaraAddon::earlierBlock.load(std::memory_order_acquire);
}
