// The settings load of any file into the toggle key binding and the picture settings: it never fails, the
// binding it leaves is shown as its fields say, the field of view lies within its range, and a save and a
// load give the same settings back.

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_files.h"
#include "settings/key_binding.h"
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
    SolmaraAddon::loadSettings(loaded, picture);
    FUZZ_CHECK(picture.fieldOfViewDegrees >= SolmaraAddon::smallestFieldOfView &&
               picture.fieldOfViewDegrees <= SolmaraAddon::largestFieldOfView);

    SolmaraAddon::KeyBinding shown = loaded;
    shown.updateText();
    FUZZ_CHECK(shown.text == loaded.text);

    const std::uint32_t packed = SolmaraAddon::packToggleKey(loaded);
    SolmaraAddon::saveSettings(loaded, picture);
    SolmaraAddon::KeyBinding reloaded;
    SolmaraAddon::setDefaultToggleKey(reloaded);
    SolmaraAddon::PictureSettings reloadedPicture;
    SolmaraAddon::loadSettings(reloaded, reloadedPicture);
    FUZZ_CHECK(reloadedPicture == picture);
    // A stored 0 means "keep the default", so a binding without key or modifiers comes back as F3.
    FUZZ_CHECK(SolmaraAddon::packToggleKey(reloaded) == (packed != 0 ? packed : 0x72000000u));
    FUZZ_CHECK(reloaded.text == (packed != 0 ? loaded.text : "F3"));

    std::remove(SolmaraAddon::settingsFileName);
    return 0;
}
