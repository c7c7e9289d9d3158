#pragma once

// The link to the camera tools, a separate module in the game process: they connect through the first
// export, fetch the camera-data block through the second, and write their camera state into it.
//
// The block lasts as long as the process (platform/lasting_block.h), not as long as the add-on: the camera
// tools never learn that the add-on was unloaded and keep writing into it every frame, so it is never
// released. A later load of the add-on in the same process finds it again at attach, so that their camera
// data keeps flowing after a reload; their next connection gets the same block.

#include "addon/export.h"
#include "camera/camera_tools_block.h"

#include <cstddef>

extern "C" {
// Hands out the 8192-byte camera-data block on the first call of this load, announces the connection and
// requests the start-up sequence; true when the block exists afterwards.
[[nodiscard]] SOLMARA_EXPORT bool connectFromCameraTools();
// The camera-data block: the one of this load's connection, or before it the one camera tools connected to
// an earlier load were handed; null when they never connected in this process.
[[nodiscard]] SOLMARA_EXPORT void* getDataFromCameraToolsBuffer();
}

namespace SolmaraAddon {

inline constexpr std::size_t cameraToolsBufferSize = cameraToolsBlock::size;
// The block's name in the process.
inline constexpr const char* cameraToolsBlockName = "SolmaraCameraToolsBlock";

// At attach: takes up the block an earlier load handed to the camera tools, if there is one.
void findCameraToolsBlockOfAnEarlierLoad() noexcept;

// As a load of the module begins, for tests: not connected, no block of an earlier load found yet.
void forgetCameraToolsConnectionForTesting() noexcept;
// As in a fresh process, for tests: the same, and the block, which stays, zero-filled again.
void resetCameraToolsLinkForTesting() noexcept;

} // namespace SolmaraAddon
