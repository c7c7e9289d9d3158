#pragma once

// The 8192-byte block into which the camera tools write their camera state, as the add-on reads it.
// Little-endian, IEEE single-precision floats; every field is read with memcpy at its offset.

#include <cstddef>

namespace SolmaraAddon::cameraToolsBlock {

inline constexpr std::size_t size = 8192;

inline constexpr std::size_t enabled = 0;        // bool, 1 byte
inline constexpr std::size_t movementLocked = 1; // bool, 1 byte
inline constexpr std::size_t fieldOfView = 4;    // float, degrees
inline constexpr std::size_t position = 8;       // 3 floats
inline constexpr std::size_t quaternion = 20;    // 4 floats, in the camera tools' order
inline constexpr std::size_t up = 36;            // 3 floats
inline constexpr std::size_t right = 48;         // 3 floats
inline constexpr std::size_t forward = 60;       // 3 floats
inline constexpr std::size_t pitch = 72;         // float, radians
inline constexpr std::size_t yaw = 76;           // float, radians
inline constexpr std::size_t roll = 80;          // float, radians
inline constexpr std::size_t endOfFields = 84;   // the rest is never read

static_assert(quaternion == position + 3 * sizeof(float) && up == quaternion + 4 * sizeof(float));
static_assert(right == up + 12 && forward == right + 12 && pitch == forward + 12 && endOfFields == roll + 4);

} // namespace SolmaraAddon::cameraToolsBlock
