#pragma once

// The game's camera system object: where the game camera stands and how it is turned.

#include <cstddef>
#include <cstdint>

namespace REDEngine {

struct CameraSystem {
    void** vtable;                   // 0x00
    std::uint8_t unk08[0x60 - 0x08]; // 0x08
    std::int32_t position[3];        // 0x60 fixed-point x, y, z, encoded as a light's position
    std::uint8_t unk6C[0x70 - 0x6C]; // 0x6C
    float orientation[4];            // 0x70 quaternion x, y, z, w
};
static_assert(offsetof(CameraSystem, position) == 0x60);
static_assert(offsetof(CameraSystem, orientation) == 0x70);
static_assert(sizeof(CameraSystem) == 0x80);

} // namespace REDEngine
