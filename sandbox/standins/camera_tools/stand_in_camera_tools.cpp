/*
 * Plays the camera tools' side of the link with the add-on. connect searches the process's modules
 * for both exports, asks for a connection and keeps the block pointer it is given; write then
 * copies a camera state into that block, so connect has to succeed first. The pointer is only
 * borrowed: nothing here frees the block.
 */
#include "sandbox/standins/camera_tools/stand_in_camera_tools.h"

#include "camera/camera_tools_block.h"
#include "platform/process.h"

#include <cstring>
#include <vector>

namespace sandbox {
namespace {

using Connect = bool();
using GetData = void*();

template <typename Function>
Function* exportOf(platform::ModuleHandle module, const char* name) {
    void* address = platform::findExport(module, name);
    Function* function = nullptr;
    // Copies the pointer's bits, since standard C++ does not guarantee a cast from an object
    // pointer to a function pointer.
    std::memcpy(&function, &address, sizeof function);
    return function;
}

template <typename Value>
void put(std::uint8_t* block, std::size_t offset, const Value& value) {
    std::memcpy(block + offset, &value, sizeof value);
}

} // namespace

bool StandInCameraTools::connect() {
    std::vector<platform::ModuleHandle> modules(1024);
    std::uint32_t needed = 0;
    if (!platform::enumerateModules(modules.data(),
                                    static_cast<std::uint32_t>(modules.size() * sizeof(void*)), needed)) {
        return false;
    }
    // needed is in bytes and may exceed the buffer: with 8-byte handles, 16000 means 2000 modules,
    // of which the 1024 that fit are kept.
    modules.resize(std::min<std::size_t>(modules.size(), needed / sizeof(void*)));
    for (platform::ModuleHandle module : modules) {
        auto* connectExport = exportOf<Connect>(module, "connectFromCameraTools");
        auto* getDataExport = exportOf<GetData>(module, "getDataFromCameraToolsBuffer");
        if (connectExport == nullptr || getDataExport == nullptr) {
            continue;
        }
        // The first module with both exports decides: a refusal ends the search.
        if (!connectExport()) {
            return false;
        }
        block_ = getDataExport();
        return block_ != nullptr;
    }
    return false;
}

bool StandInCameraTools::write(const CameraToolsState& state) {
    if (block_ == nullptr) {
        return false;
    }
    namespace layout = SolmaraAddon::cameraToolsBlock;
    auto* block = static_cast<std::uint8_t*>(block_);
    // Flags go out as one byte, 0 or 1, whatever the size of bool.
    put(block, layout::enabled, static_cast<std::uint8_t>(state.enabled ? 1 : 0));
    put(block, layout::movementLocked, static_cast<std::uint8_t>(state.movementLocked ? 1 : 0));
    put(block, layout::fieldOfView, state.fieldOfView);
    put(block, layout::position, state.position);
    put(block, layout::quaternion, state.quaternion);
    put(block, layout::up, state.up);
    put(block, layout::right, state.right);
    put(block, layout::forward, state.forward);
    put(block, layout::pitch, state.pitch);
    put(block, layout::yaw, state.yaw);
    put(block, layout::roll, state.roll);
    return true;
}

} // namespace sandbox
