/*
 * Matches a temperature to a preset and writes a preset into a light through the editor's own
 * temperature field, with a compile-time check that the presets fit that field's range.
 */
#include "lights/model/temperature_presets.h"

#include "lights/model/light_editor_fields.h"
#include "lights/model/light_field_access.h"

namespace SolmaraAddon {
namespace {

// The editor's own row: the preset goes where a typed temperature goes, the same way.
constexpr const LightEditorField& temperatureWidget = aspectFields[temperatureRow];

constexpr bool everyPresetInTheEditorsRange() {
    for (const TemperaturePreset& preset : temperaturePresets) {
        // The negated form also fails for a NaN, which compares false with both limits.
        if (!(preset.kelvin >= temperatureWidget.min && preset.kelvin <= temperatureWidget.max)) {
            return false;
        }
    }
    return true;
}
static_assert(everyPresetInTheEditorsRange(), "a preset \"Temperature\" could not be dragged to");

} // namespace

std::optional<std::size_t> temperaturePresetOf(float temperature) noexcept {
    for (std::size_t i = 0; i < temperaturePresetCount; ++i) {
        // Compared exactly: a temperature even slightly off a preset matches none, and neither
        // does a NaN.
        if (temperaturePresets[i].kelvin == temperature) {
            return i;
        }
    }
    return std::nullopt;
}

bool applyTemperaturePreset(REDEngine::entLightComponent& light, std::size_t index) noexcept {
    // Checked before the table is read, so an index past the end leaves the light untouched.
    if (index >= temperaturePresetCount) {
        return false;
    }
    storeField(light, temperatureWidget.field, temperaturePresets[index].kelvin);
    return true;
}

} // namespace SolmaraAddon
