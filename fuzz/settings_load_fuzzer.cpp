// The settings load of any file into the toggle key binding: it never fails, the binding it leaves is
// shown as its fields say, and a save and a load give the same shortcut back.

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_files.h"
#include "settings/key_binding.h"
#include "settings/settings_store.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::silenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::InPrivateDirectory here; // the settings file is opened by its bare name
    FUZZ_CHECK(fuzzing::writeFileBytes(SolmaraAddon::settingsFileName, data, size));

    SolmaraAddon::KeyBinding loaded;
    SolmaraAddon::setDefaultToggleKey(loaded);
    SolmaraAddon::loadSettings(loaded);

    SolmaraAddon::KeyBinding shown = loaded;
    shown.updateText();
    FUZZ_CHECK(shown.text == loaded.text);

    const std::uint32_t packed = SolmaraAddon::packToggleKey(loaded);
    SolmaraAddon::saveSettings(loaded);
    SolmaraAddon::KeyBinding reloaded;
    SolmaraAddon::setDefaultToggleKey(reloaded);
    SolmaraAddon::loadSettings(reloaded);
    // A stored 0 means "keep the default", so a binding without key or modifiers comes back as F3.
    FUZZ_CHECK(SolmaraAddon::packToggleKey(reloaded) == (packed != 0 ? packed : 0x72000000u));
    FUZZ_CHECK(reloaded.text == (packed != 0 ? loaded.text : "F3"));

    std::remove(SolmaraAddon::settingsFileName);
    return 0;
}
