#include "addon/event_handlers.h"

#include "addon/camera_tools_link.h"
#include "addon/key_shortcut_capture.h"
#include "addon/light_sets_section.h"
#include "addon/module_lifetime.h"
#include "addon/picture_settings_section.h"
#include "addon/solmara_manager.h"
#include "addon/startup.h"
#include "addon/studio_settings_section.h"
#include "camera/camera_tools_block.h"
#include "host/gui.h"
#include "lights/windows/light_list_window.h"
#include "settings/lights_off_key.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace SolmaraAddon {
namespace {

constexpr gui::ImGuiInputTextFlags readOnly = gui::inputTextFlags::readOnly;

// A read-only text field: ImGui wants a writable buffer, so the text is copied into one.
void readOnlyText(const char* label, const std::string& text) {
    std::array<char, 128> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%s", text.c_str());
    gui::InputText(label, buffer.data(), buffer.size(), readOnly);
}

template <std::size_t Count>
std::array<float, Count> readFloats(const std::uint8_t* block, std::size_t offset) {
    std::array<float, Count> values{};
    std::memcpy(values.data(), block + offset, sizeof values);
    return values;
}

// The field of a shortcut, after its name: its text, or the one being captured while it is. Answers whether
// it was clicked, which starts capturing.
bool drawShortcutField(const char* label, const std::string& shown) {
    gui::SameLine();
    gui::PushItemWidth(gui::GetWindowWidth() * 0.3f);
    readOnlyText(label, shown);
    gui::PopItemWidth();
    return gui::IsItemClicked();
}

// Under the field of the capture under way, why its "OK" was refused.
void drawCaptureRefusal(bool stillCapturing) {
    if (stillCapturing && !captureRefusal.empty()) {
        gui::Text("%s", captureRefusal.c_str());
    }
}

void drawToggleKeyField() {
    gui::AlignTextToFramePadding();
    gui::Text("Key shortcut");
    if (drawShortcutField("##Key shortcut", solmaraManager.capturing
                                                ? pendingBinding.text
                                                : solmaraManager.toggleBinding.get().text)) {
        if (solmaraManager.capturingLightsOffKey) {
            finishLightsOffCapture(false); // one capture at a time
        }
        solmaraManager.capturing = true;
        captureRefusal.clear();
    }
    if (!solmaraManager.capturing) {
        return;
    }
    gui::SameLine();
    if (gui::Button("OK")) {
        finishCapture(true);
    }
    gui::SameLine();
    if (gui::Button("Cancel")) {
        finishCapture(false);
    }
    drawCaptureRefusal(solmaraManager.capturing);
}

// The key for "Lights off" / "Lights on", chosen by the toggle shortcut's rules; there is none at first.
void drawLightsOffKeyField() {
    gui::AlignTextToFramePadding();
    gui::Text("Lights off key");
    if (drawShortcutField("##Lights off key", solmaraManager.capturingLightsOffKey
                                                  ? pendingLightsOffBinding.text
                                                  : lightsOffKeyText(lightsOffBinding.get()))) {
        if (solmaraManager.capturing) {
            finishCapture(false);
        }
        solmaraManager.capturingLightsOffKey = true;
        captureRefusal.clear();
    }
    if (!solmaraManager.capturingLightsOffKey) {
        return;
    }
    gui::SameLine();
    if (gui::Button("OK##Lights off key")) {
        finishLightsOffCapture(true);
    }
    gui::SameLine();
    if (gui::Button("Cancel##Lights off key")) {
        finishLightsOffCapture(false);
    }
    drawCaptureRefusal(solmaraManager.capturingLightsOffKey);
}

void drawKeyShortcutSection() {
    if (gui::Button("Open window")) {
        showLightWindow = true;
    }
    drawToggleKeyField();
    drawLightsOffKeyField();
}

void drawCameraSection() {
    const auto* block = static_cast<const std::uint8_t*>(getDataFromCameraToolsBuffer());
    if (block == nullptr) {
        gui::Text("Camera data not available");
        return;
    }
    namespace layout = cameraToolsBlock;
    // Read afresh on every frame: the camera tools write the block at their own pace, without a lock.
    gui::Text(block[layout::enabled] != 0 ? "Camera enabled" : "Camera disabled");
    gui::Text(block[layout::movementLocked] != 0 ? "Camera movement locked" : "Camera movement unlocked");

    float fieldOfView = 0.0f;
    std::memcpy(&fieldOfView, block + layout::fieldOfView, sizeof fieldOfView);
    std::array<char, 64> fieldOfViewText{};
    std::snprintf(fieldOfViewText.data(), fieldOfViewText.size(), "%.2f", static_cast<double>(fieldOfView));
    readOnlyText("FoV (degrees)", fieldOfViewText.data());

    auto position = readFloats<3>(block, layout::position);
    gui::InputFloat3("Camera coordinates", position.data(), "%.1f", readOnly);
    auto quaternion = readFloats<4>(block, layout::quaternion);
    gui::InputFloat4("Camera look quaternion", quaternion.data(), "%.3f", readOnly);
    auto right = readFloats<3>(block, layout::right);
    gui::InputFloat3("Rotation matrix Right", right.data(), "%.3f", readOnly);
    auto up = readFloats<3>(block, layout::up);
    gui::InputFloat3("Rotation matrix Up", up.data(), "%.3f", readOnly);
    auto forward = readFloats<3>(block, layout::forward);
    gui::InputFloat3("Rotation matrix Forward", forward.data(), "%.3f", readOnly);
    auto pitch = readFloats<1>(block, layout::pitch);
    gui::InputFloat("Pitch (radians)", pitch.data(), 0.0f, 0.0f, "%.3f", readOnly);
    auto yaw = readFloats<1>(block, layout::yaw);
    gui::InputFloat("Yaw (radians)", yaw.data(), 0.0f, 0.0f, "%.3f", readOnly);
    auto roll = readFloats<1>(block, layout::roll);
    gui::InputFloat("Roll (radians)", roll.data(), 0.0f, 0.0f, "%.3f", readOnly);
}

} // namespace

// The add-on's page in the host's overlay: start-up, the light window, the key shortcut and the lights-off
// key, the camera tools' data and, once ready, the field of view of the lights in the picture and the light
// sets.
void drawSettingsPage(host::EffectRuntime* runtime) {
    const ModuleEntry entry;
    if (!entry) {
        return; // the module is going
    }
    if (solmaraManager.capturing) {
        pendingBinding.captureHeldKey(runtime);
    }
    if (solmaraManager.capturingLightsOffKey) {
        pendingLightsOffBinding.captureHeldKey(runtime);
    }
    gui::AlignTextToFramePadding();
    gui::Spacing();
    switch (solmaraManager.state.load()) {
    case StartupState::NotStarted:
        if (gui::Button("Initialize Solmara")) {
            // A thread that cannot be made leaves the add-on not started, and this button stays.
            static_cast<void>(startStartupThread());
        }
        break;
    case StartupState::Initializing:
        gui::Text("Initializing Solmara...");
        break;
    case StartupState::Ready:
        drawKeyShortcutSection();
        break;
    case StartupState::Incompatible:
        gui::Text("This Solmara add-on is incompatible with your game version!");
        gui::Text("%s", solmaraManager.listMissingBlocks().c_str()); // verbatim, never as a format
        break;
    }
    gui::AlignTextToFramePadding();
    gui::Spacing();
    if (gui::CollapsingHeader("Camera tools info")) {
        drawCameraSection();
    }
    if (solmaraManager.state.load() == StartupState::Ready) {
        drawPictureSettingsHeader();
        drawStudioSettingsHeader();
        drawLightSetsHeader();
    }
}

} // namespace SolmaraAddon
