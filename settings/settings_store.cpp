#include "settings/settings_store.h"

#include "settings/data_file.h"

namespace SolmaraAddon {
namespace {

std::uint32_t byteAt(std::uint32_t word, unsigned shift) {
    return (word >> shift) & 0xFFu;
}

} // namespace

void setDefaultToggleKey(KeyBinding& binding) {
    binding.clearKeys();
    binding.keyCode = defaultToggleKeyCode;
    binding.updateText();
}

std::uint32_t packToggleKey(const KeyBinding& binding) {
    return static_cast<std::uint32_t>(binding.keyCode) << 24 | (binding.alt ? 1u : 0u) << 16 |
           (binding.ctrl ? 1u : 0u) << 8 | (binding.shift ? 1u : 0u);
}

void unpackToggleKeyFields(std::uint32_t packed, KeyBinding& binding) {
    binding.keyCode = static_cast<std::uint8_t>(byteAt(packed, 24));
    binding.alt = byteAt(packed, 16) == 1;
    binding.ctrl = byteAt(packed, 8) == 1;
    binding.shift = byteAt(packed, 0) == 1;
}

void unpackToggleKey(std::uint32_t packed, KeyBinding& binding) {
    unpackToggleKeyFields(packed, binding);
    binding.updateText();
}

void loadSettings(KeyBinding& toggleBinding) {
    // A file that held anything leaves this object marked changed without a file name, so its end reports
    // that there is nothing to save to and the file on disk stays as it was.
    CDataFile file;
    if (!file.Load(settingsFileName)) {
        return;
    }
    const std::int32_t value = file.GetInt(toggleKeySetting, "");
    if (value == -1) {
        setDefaultToggleKey(toggleBinding); // no key, an empty value or a stored -1
    } else if (value != 0) {
        unpackToggleKey(static_cast<std::uint32_t>(value), toggleBinding);
    }
}

void saveSettings(const KeyBinding& toggleBinding) {
    CDataFile file; // the file on disk is not read: it is replaced whole
    static_cast<void>(file.SetInt(toggleKeySetting, packToggleKey(toggleBinding), "", "")); // a new key
    file.SetFileName(settingsFileName);
    // A failure has printed its report, and the object's end tries once more; the new shortcut stays in
    // force for this run either way.
    static_cast<void>(file.Save());
}

} // namespace SolmaraAddon
