/*
 * Applies one control to several lights as a single history step. The lights arrive as ids and are
 * looked up in the light list inside the step, so an id that is no longer listed, or whose light
 * has no component, is passed over and left out of the count in the step's text. The look works on
 * the whole list when it ends and on the given lights when it begins.
 */
#include "lights/history/group_steps.h"

#include "lights/history/light_history.h"
#include "lights/model/light_list.h"
#include "lights/model/light_operations.h"
#include "lights/model/lights_off_look.h"
#include "lights/model/temperature_presets.h"

#include <optional>
#include <string>

namespace SolmaraAddon {
namespace {

std::string lightsText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " light" : " lights");
}

} // namespace

void toggleLightsAsAStep(LightRecord& clicked, std::span<const LightId> lights) {
    if (clicked.component == nullptr) {
        return;
    }
    const LightId clickedId = clicked.id;
    lightHistory.step(LightsBefore::ofLights(lights), [&] {
        // Settled once before the loop, because toggling the clicked light flips the flag it is
        // read from. With the clicked light on, one other on and a third off, `off` is true, two
        // lights are switched and the text is "switch off 2 lights".
        const bool off = !clicked.switchedOff;
        std::size_t switched = 0;
        for (const LightId id : lights) {
            const std::optional<std::size_t> place = placeOfLight(id);
            if (!place || lightList[*place].component == nullptr) {
                continue;
            }
            LightRecord& record = lightList[*place];
            if (record.switchedOff != off || record.id == clickedId) {
                toggleLight(record); // the clicked light switches as its button says, whatever the others
                record.switchedOffForALook = false;
                ++switched;
            }
        }
        return (off ? "switch off " : "switch on ") + lightsText(switched);
    });
}

bool chooseTemperaturePresetForLights(LightRecord& shown, std::span<const LightId> lights,
                                      std::size_t index) {
    if (shown.component == nullptr || index >= temperaturePresetCount) {
        return false;
    }
    const LightId shownId = shown.id;
    lightHistory.step(LightsBefore::ofLights(lights), [&] {
        std::size_t set = 0;
        for (const LightId id : lights) {
            const std::optional<std::size_t> place = placeOfLight(id);
            if (!place || lightList[*place].component == nullptr) {
                continue;
            }
            REDEngine::entLightComponent& light = *lightList[*place].component;
            if (applyTemperaturePreset(light, index)) {
                ++set;
                // The shown light is counted but not updated, as that is left to the caller.
                if (id != shownId) {
                    update(&light);
                }
            }
        }
        return "set Temperature of " + lightsText(set) + " to " + temperaturePresets[index].name;
    });
    // True says the preset and the shown light were usable, not how many lights took the value.
    return true;
}

void switchLightsForALook(std::span<const LightId> lights) {
    // Every light is captured, not just `lights`, because switching on after a look takes no list
    // and can reach lights outside it.
    lightHistory.step(LightsBefore::ofEveryLight(), [&] {
        const bool switchingOn = lightsAreOffForALook();
        if (switchingOn) {
            switchLightsOnAfterALook();
            return std::string("switch on the lights after the look");
        }
        // The lights are switched while the text is being built, as the call's result is the count
        // it shows.
        return "switch off " + lightsText(switchLightsOffForALook(lights)) + " for a look";
    });
}

} // namespace SolmaraAddon
