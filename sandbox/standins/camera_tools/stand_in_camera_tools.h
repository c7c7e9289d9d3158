#pragma once

// The stand-in of the camera tools: a separate party in the game process that finds the add-on by its two
// exported functions, connects, fetches the camera-data block and writes its camera state into it.

#include <array>
#include <cstdint>

namespace sandbox {

// The camera state the camera tools publish, field by field as the block holds it.
struct CameraToolsState {
    bool enabled = false;
    bool movementLocked = false;
    float fieldOfView = 0.0f; // degrees
    std::array<float, 3> position{};
    std::array<float, 4> quaternion{};
    std::array<float, 3> up{};
    std::array<float, 3> right{};
    std::array<float, 3> forward{};
    float pitch = 0.0f;
    float yaw = 0.0f;
    float roll = 0.0f;
};

class StandInCameraTools {
public:
    // Looks for the two exports among the process's modules, then calls connectFromCameraTools and, when
    // it answers true, getDataFromCameraToolsBuffer. False when no module exports both or the add-on
    // refuses.
    [[nodiscard]] bool connect();

    // Writes the state into the block in its documented layout; false before a connection.
    [[nodiscard]] bool write(const CameraToolsState& state);

    void* block() const { return block_; }

private:
    void* block_ = nullptr;
};

} // namespace sandbox
