#pragma once

#include "settings/key_binding.h"
#include "settings/picture_settings.h"

#include <cstdint>

namespace SolmaraAddon {

// The add-on's settings, the window toggle shortcut, how the lights are shown in the picture, the
// lights-off key and how studio setups are placed, kept in the unnamed section of a small INI file in the
// process's working directory.
inline constexpr const char* settingsFileName = "SolmaraAddon.ini";
inline constexpr const char* toggleKeySetting = "ToggleKey";
inline constexpr const char* showLightsSetting = "ShowLightsInPicture";   // 1 or 0
inline constexpr const char* fieldOfViewSetting = "FieldOfView";          // degrees
inline constexpr const char* fieldOfViewAxisSetting = "FieldOfViewSpans"; // Vertical or Horizontal
inline constexpr const char* showReachSetting = "ShowWhatLightsReach";    // 1 or 0
inline constexpr const char* coneAnglesSetting = "ConeAngles";            // Full opening or Half opening
inline constexpr const char* lightsOffKeySetting = "LightsOffKey";        // packed as the toggle shortcut
inline constexpr const char* subjectDistanceSetting = "SubjectDistance";  // world units, once not 2
inline constexpr const char* keyIntensitySetting = "KeyIntensity";        // once not 300

// F3 with no modifiers, the toggle shortcut until the settings file says otherwise.
inline constexpr std::uint8_t defaultToggleKeyCode = 0x72;

// Sets F3 with no modifiers and its text.
void setDefaultToggleKey(KeyBinding& binding);

// The stored word: key in bits 31-24, alt 23-16, ctrl 15-8, shift 7-0, each modifier 1 or 0.
std::uint32_t packToggleKey(const KeyBinding& binding);
// The reverse; a modifier byte other than 1 counts as not held. Rebuilds the text.
void unpackToggleKey(std::uint32_t packed, KeyBinding& binding);
// The same for the four key fields alone, leaving the text as it is.
void unpackToggleKeyFields(std::uint32_t packed, KeyBinding& binding);

// Replaces the binding (which holds the default on entry) by the stored one when a usable one is stored.
// The picture settings become the stored ones, each missing or unusable value its default: a file written
// before they existed shows the lights, with 60 degrees spanning the picture's height, outlines only the
// picked light's reach, reads the cone angles as the whole opening, and places a setup's subject 2 m in front
// of the camera with a key light of 300. The lights-off key becomes the stored one, or none (all clear) when
// none is stored or the stored one is one the capture refuses (lightsOffKeyProblem, said in the log); its
// text is rebuilt either way.
void loadSettings(KeyBinding& toggleBinding, PictureSettings& picture, KeyBinding& lightsOffBinding);
// Removes from the working directory what saves of the settings file cut short left behind: the files named
// as such a save names its new file ("SolmaraAddon.ini.<process>-<n>.tmp") by another process, regular files
// only. Said in the log. Done at start-up.
void removeLeftoversOfSettingsSaves();

// Rewrites the settings file whole, holding just these settings, the shortcut first. The lights-off key's
// line follows it only while there is one, and the studio setups' two settings come last only once they are
// not their defaults, so that a file of a player who never chose them stays as it was.
void saveSettings(const KeyBinding& toggleBinding, const PictureSettings& picture,
                  const KeyBinding& lightsOffBinding);

} // namespace SolmaraAddon
