// The settings load of any file into the toggle key binding, the picture settings and the lights-off key: it
// never fails, the bindings it leaves are shown as their fields say, the field of view lies within its range,
// and a save and a load give the same settings back.

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_files.h"
#include "settings/key_binding.h"
#include "settings/lights_off_key.h"
#include "settings/picture_settings.h"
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
    SolmaraAddon::PictureSettings picture;
    SolmaraAddon::KeyBinding lightsOff;
    SolmaraAddon::loadSettings(loaded, picture, lightsOff);
    FUZZ_CHECK(picture.fieldOfViewDegrees >= SolmaraAddon::smallestFieldOfView &&
               picture.fieldOfViewDegrees <= SolmaraAddon::largestFieldOfView);

    SolmaraAddon::KeyBinding shown = loaded;
    shown.updateText();
    FUZZ_CHECK(shown.text == loaded.text);
    SolmaraAddon::KeyBinding lightsOffShown = lightsOff;
    lightsOffShown.updateText();
    FUZZ_CHECK(lightsOffShown.text == lightsOff.text);

    const std::uint32_t packed = SolmaraAddon::packToggleKey(loaded);
    SolmaraAddon::saveSettings(loaded, picture, lightsOff);
    SolmaraAddon::KeyBinding reloaded;
    SolmaraAddon::setDefaultToggleKey(reloaded);
    SolmaraAddon::PictureSettings reloadedPicture;
    SolmaraAddon::KeyBinding reloadedLightsOff;
    SolmaraAddon::loadSettings(reloaded, reloadedPicture, reloadedLightsOff);
    FUZZ_CHECK(reloadedPicture == picture);
    // The lights-off key has no default: whatever was loaded comes back, none as none, unless the toggle
    // shortcut that comes back with it would now fire together with it (a shortcut without a key or
    // modifiers is stored as 0, which loads as F3), when it is refused as any such key is.
    SolmaraAddon::KeyBinding expectedLightsOff = lightsOff;
    if (!SolmaraAddon::lightsOffKeyProblem(lightsOff, reloaded).empty()) {
        expectedLightsOff.clearKeys();
        expectedLightsOff.updateText();
    }
    FUZZ_CHECK(SolmaraAddon::packToggleKey(reloadedLightsOff) ==
               SolmaraAddon::packToggleKey(expectedLightsOff));
    FUZZ_CHECK(reloadedLightsOff.text == expectedLightsOff.text);
    // A stored 0 means "keep the default", so a binding without key or modifiers comes back as F3.
    FUZZ_CHECK(SolmaraAddon::packToggleKey(reloaded) == (packed != 0 ? packed : 0x72000000u));
    FUZZ_CHECK(reloaded.text == (packed != 0 ? loaded.text : "F3"));

    std::remove(SolmaraAddon::settingsFileName);
    return 0;
}
