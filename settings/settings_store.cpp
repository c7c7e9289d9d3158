#include "settings/settings_store.h"

#include "diagnostics/log.h"
#include "platform/directory.h"
#include "platform/temporary_names.h"
#include "settings/data_file.h"
#include "settings/lights_off_key.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace SolmaraAddon {
namespace {

constexpr std::string_view verticalText = "Vertical";
constexpr std::string_view horizontalText = "Horizontal";
constexpr std::string_view fullOpeningText = "Full opening";
constexpr std::string_view halfOpeningText = "Half opening";

std::uint32_t byteAt(std::uint32_t word, unsigned shift) {
    return (word >> shift) & 0xFFu;
}

// A value keeps the blanks after the separator; a hand-written file may have them around the value too.
std::string_view trimmedValue(const std::string& value) {
    constexpr std::string_view blanks = " \t";
    const std::size_t first = value.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return {};
    }
    const std::size_t last = value.find_last_not_of(blanks);
    return std::string_view(value).substr(first, last - first + 1);
}
std::string_view trimmedValue(std::string&&) = delete; // the view would outlive the text

// Only the whole value counts: "75 degrees" is not 75.
template <typename Number>
bool parseWhole(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end;
}

bool loadShowLights(const CDataFile& file) {
    const std::string text = file.GetValue(showLightsSetting, "");
    int value = 0;
    if (parseWhole(trimmedValue(text), value) && value == 0) {
        return false;
    }
    return true; // 1, or nothing usable: the markers are on unless switched off
}

bool loadShowReach(const CDataFile& file) {
    const std::string text = file.GetValue(showReachSetting, "");
    int value = 0;
    return parseWhole(trimmedValue(text), value) && value == 1; // off unless switched on
}

ConeAngleReading loadConeAngles(const CDataFile& file) {
    const std::string text = file.GetValue(coneAnglesSetting, "");
    return CDataFile::NamesEqual(trimmedValue(text), halfOpeningText) ? ConeAngleReading::halfOpening
                                                                      : ConeAngleReading::fullOpening;
}

// A number of the file within its range, or the default when it is missing or not a finite number.
float loadNumber(const CDataFile& file, const char* key, float otherwise, float (*clamp)(float) noexcept) {
    const std::string text = file.GetValue(key, "");
    float number = 0.0f;
    if (!parseWhole(trimmedValue(text), number) || !std::isfinite(number)) {
        return otherwise;
    }
    return clamp(number);
}

FieldOfViewAxis loadFieldOfViewAxis(const CDataFile& file) {
    const std::string text = file.GetValue(fieldOfViewAxisSetting, "");
    return CDataFile::NamesEqual(trimmedValue(text), horizontalText) ? FieldOfViewAxis::horizontal
                                                                     : FieldOfViewAxis::vertical;
}

// The shortest text that reads back as the same float, within its range.
std::string numberText(float number, float otherwise, float (*clamp)(float) noexcept) {
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), clamp(number));
    if (error != std::errc()) {
        return std::to_string(static_cast<int>(otherwise));
    }
    return std::string(text.data(), end);
}

// A setting the player may never change is written only once it differs from its default, so that the
// file of a player who never did stays as it was.
void setNumberUnlessDefault(CDataFile& file, const char* key, float number, float otherwise,
                            float (*clamp)(float) noexcept) {
    if (clamp(number) != otherwise) {
        static_cast<void>(file.SetValue(key, numberText(number, otherwise, clamp), "", ""));
    }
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

void loadSettings(KeyBinding& toggleBinding, PictureSettings& picture, KeyBinding& lightsOffKey) {
    picture = PictureSettings{};
    lightsOffKey.clearKeys();
    lightsOffKey.updateText();
    // A file that held anything leaves this object marked changed without a file name, so its end reports
    // that there is nothing to save to and the file on disk stays as it was.
    CDataFile file;
    if (!file.Load(settingsFileName)) {
        return;
    }
    picture.showLights = loadShowLights(file);
    picture.fieldOfViewDegrees = loadNumber(file, fieldOfViewSetting, defaultFieldOfView, &clampFieldOfView);
    picture.fieldOfViewAxis = loadFieldOfViewAxis(file);
    picture.showReach = loadShowReach(file);
    picture.coneAngles = loadConeAngles(file);
    picture.subjectDistance =
        loadNumber(file, subjectDistanceSetting, defaultSubjectDistance, &clampSubjectDistance);
    picture.keyIntensity = loadNumber(file, keyIntensitySetting, defaultKeyIntensity, &clampKeyIntensity);

    const std::int32_t value = file.GetInt(toggleKeySetting, "");
    if (value == -1) {
        setDefaultToggleKey(toggleBinding); // no key, an empty value or a stored -1
    } else if (value != 0) {
        unpackToggleKey(static_cast<std::uint32_t>(value), toggleBinding);
    }

    // Missing, empty, -1, 0 or not a number: there is no lights-off key. A hand-edited one is taken by the
    // capture's rules: one it refuses (a mouse button, a key the toggle shortcut fires on too) is none.
    const std::int32_t stored = file.GetInt(lightsOffKeySetting, "");
    if (stored != -1 && stored != 0) {
        unpackToggleKey(static_cast<std::uint32_t>(stored), lightsOffKey);
        if (const std::string problem = lightsOffKeyProblem(lightsOffKey, toggleBinding); !problem.empty()) {
            Tavo::logInfo("%s=%u in %s: %s There is no lights-off key.", lightsOffKeySetting,
                          static_cast<std::uint32_t>(stored), settingsFileName, problem.c_str());
            lightsOffKey.clearKeys();
            lightsOffKey.updateText();
        }
    }
}

void removeLeftoversOfSettingsSaves() {
    std::vector<std::string> files;
    static_cast<void>(platform::listFiles(".", ".tmp", files)); // what it found, if it broke off
    for (const std::string& file : files) {
        if (platform::leftoverTemporaryFileOf(file) == std::optional<std::string_view>(settingsFileName) &&
            platform::deleteFile(file.c_str())) {
            Tavo::logInfo("Removed %s, which a save of %s cut short left behind.", file.c_str(),
                          settingsFileName);
        }
    }
}

void saveSettings(const KeyBinding& toggleBinding, const PictureSettings& picture,
                  const KeyBinding& lightsOffKey) {
    CDataFile file; // the file on disk is not read: it is replaced whole
    static_cast<void>(file.SetInt(toggleKeySetting, packToggleKey(toggleBinding), "", "")); // new keys
    if (const std::uint32_t lightsOff = packToggleKey(lightsOffKey); lightsOff != 0) {
        static_cast<void>(file.SetInt(lightsOffKeySetting, lightsOff, "", ""));
    }
    static_cast<void>(file.SetInt(showLightsSetting, picture.showLights ? 1u : 0u, "", ""));
    static_cast<void>(
        file.SetValue(fieldOfViewSetting,
                      numberText(picture.fieldOfViewDegrees, defaultFieldOfView, &clampFieldOfView), "", ""));
    static_cast<void>(file.SetValue(
        fieldOfViewAxisSetting,
        std::string(picture.fieldOfViewAxis == FieldOfViewAxis::horizontal ? horizontalText : verticalText),
        "", ""));
    static_cast<void>(file.SetInt(showReachSetting, picture.showReach ? 1u : 0u, "", ""));
    static_cast<void>(file.SetValue(
        coneAnglesSetting,
        std::string(picture.coneAngles == ConeAngleReading::halfOpening ? halfOpeningText : fullOpeningText),
        "", ""));
    setNumberUnlessDefault(file, subjectDistanceSetting, picture.subjectDistance, defaultSubjectDistance,
                           &clampSubjectDistance);
    setNumberUnlessDefault(file, keyIntensitySetting, picture.keyIntensity, defaultKeyIntensity,
                           &clampKeyIntensity);
    file.SetFileName(settingsFileName);
    // A failure has printed its report, and the object's end tries once more; the new shortcut stays in
    // force for this run either way.
    static_cast<void>(file.Save());
}

} // namespace SolmaraAddon
