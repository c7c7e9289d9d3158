#pragma once

// The link to the camera tools, a separate module in the game process: they connect through the first
// export, fetch the camera-data block through the second, and write their camera state into it.

#include "addon/export.h"
#include "camera/camera_tools_block.h"

#include <cstddef>

extern "C" {
// Allocates the 8192-byte camera-data block on the first call, announces the connection and requests the
// start-up sequence; true when the block exists afterwards.
[[nodiscard]] SOLMARA_EXPORT bool connectFromCameraTools();
// The camera-data block, or null before a successful connection.
[[nodiscard]] SOLMARA_EXPORT void* getDataFromCameraToolsBuffer();
}

namespace SolmaraAddon {

inline constexpr std::size_t cameraToolsBufferSize = cameraToolsBlock::size;

// Releases the camera-data block, if one was allocated; the module's detach step calls it.
void releaseCameraToolsBuffer() noexcept;

} // namespace SolmaraAddon
