#pragma once

// Named colour temperatures, the kelvin values photographers set their lights by, for the editor's "Preset"
// right under "Temperature". A preset sets the light's Temperature field exactly as typing its number into
// "Temperature" would, and nothing else.

#include "game/light_component.h"

#include <array>
#include <cstddef>
#include <optional>

namespace SolmaraAddon {

struct TemperaturePreset {
    const char* name; // as the combo lists it
    float kelvin;
};

// Warmest first.
inline constexpr TemperaturePreset temperaturePresets[] = {
    {"Candle 1900 K", 1900.0f},         // a candle flame or an oil lamp
    {"Household lamp 2700 K", 2700.0f}, // a warm white bulb: the lamps of homes, bars and streets at night
    {"Tungsten 3200 K", 3200.0f},       // studio tungsten and halogen lamps, the film makers' indoor light
    {"Daylight 5600 K", 5600.0f},       // the sun at midday and a camera's flash
    {"Overcast 6500 K", 6500.0f},       // a sky covered with cloud
    {"Shade 7500 K", 7500.0f},          // open shade, lit by the blue sky alone
    {"Blue hour 9000 K", 9000.0f},      // the sky's light after sunset and before sunrise
};
inline constexpr std::size_t temperaturePresetCount = std::size(temperaturePresets);

// The names in the presets' order, as the combo takes them.
inline constexpr std::array<const char*, temperaturePresetCount> temperaturePresetNames = [] {
    std::array<const char*, temperaturePresetCount> names{};
    for (std::size_t i = 0; i < temperaturePresetCount; ++i) {
        names[i] = temperaturePresets[i].name;
    }
    return names;
}();

// The preset whose value the light's temperature holds exactly, if any: the one the combo shows chosen.
std::optional<std::size_t> temperaturePresetOf(float temperature) noexcept;

// Writes the preset's value into the light's Temperature field (0x144); false, with nothing written, for an
// index that names no preset. The caller updates.
[[nodiscard]] bool applyTemperaturePreset(REDEngine::entLightComponent& light, std::size_t index) noexcept;

} // namespace SolmaraAddon
