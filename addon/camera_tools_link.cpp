#include "addon/camera_tools_link.h"

#include "addon/notifications.h"
#include "addon/startup.h"

#include <atomic>
#include <cstdlib>

namespace SolmaraAddon {
namespace {

// The 8192-byte block the camera tools write their camera state into; null until they connect.
std::atomic<void*> cameraToolsBuffer{nullptr};

} // namespace

void releaseCameraToolsBuffer() noexcept {
    std::free(cameraToolsBuffer.exchange(nullptr));
}

} // namespace SolmaraAddon

using SolmaraAddon::cameraToolsBuffer;

extern "C" SOLMARA_EXPORT bool connectFromCameraTools() {
    if (cameraToolsBuffer.load(std::memory_order_acquire) != nullptr) {
        return true; // connected before: nothing else happens
    }
    void* block = std::calloc(1, SolmaraAddon::cameraToolsBufferSize);
    if (block != nullptr) {
        void* none = nullptr;
        if (!cameraToolsBuffer.compare_exchange_strong(none, block, std::memory_order_acq_rel)) {
            // Another thread connected at the same moment: its block stands, and it announces and starts.
            std::free(block);
            return true;
        }
    }
    // Also when the block could not be allocated: the next call tries again from the start.
    SolmaraAddon::queueNotification("Solmara Addon: Camera tools connected.");
    // A start-up thread that cannot be made leaves the add-on not started; its page offers the start again.
    static_cast<void>(SolmaraAddon::startStartupThread());
    return cameraToolsBuffer.load(std::memory_order_acquire) != nullptr;
}

extern "C" SOLMARA_EXPORT void* getDataFromCameraToolsBuffer() {
    return cameraToolsBuffer.load(std::memory_order_acquire);
}
