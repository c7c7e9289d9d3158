/*
 * Switches lights off for a look and on again by marking each record it changes. switchOff sets
 * the mark and keeps the earlier saved intensity; switchLightsOnAfterALook uses both to bring back
 * just those lights. The marks are the whole state of a look, so one at a few picked lights also
 * makes the toggle switch on.
 */
#include "lights/model/lights_off_look.h"

#include "lights/model/light_list.h"
#include "lights/model/light_operations.h"

#include <algorithm>

namespace SolmaraAddon {

bool lightsAreOffForALook() {
    return std::any_of(lightList.begin(), lightList.end(),
                       [](const LightRecord& record) { return record.switchedOffForALook; });
}

namespace {

template <typename Taken>
std::size_t switchOff(Taken taken) {
    std::size_t switched = 0;
    for (LightRecord& record : lightList) {
        // A light already off gets no mark, so the end of the look leaves it off.
        if (record.component == nullptr || record.switchedOff || !taken(record)) {
            continue;
        }
        const float savedBefore = record.savedIntensity; // switching off replaces it
        toggleLight(record);
        record.switchedOffForALook = true;
        record.savedIntensityBeforeALook = savedBefore;
        ++switched;
    }
    return switched;
}

} // namespace

std::size_t switchLightsOffForALook() {
    return switchOff([](const LightRecord&) { return true; });
}

std::size_t switchLightsOffForALook(std::span<const LightId> lights) {
    return switchOff([lights](const LightRecord& record) {
        return std::find(lights.begin(), lights.end(), record.id) != lights.end();
    });
}

std::size_t switchLightsOnAfterALook() {
    std::size_t switched = 0;
    for (LightRecord& record : lightList) {
        if (!record.switchedOffForALook) {
            continue;
        }
        // Cleared before the checks below, so a light that lost its component or was switched on
        // meanwhile does not keep the look on.
        record.switchedOffForALook = false;
        if (record.component == nullptr || !record.switchedOff) {
            continue;
        }
        toggleLight(record);
        // After the toggle, which still needs the intensity kept while the light was off.
        record.savedIntensity = record.savedIntensityBeforeALook;
        ++switched;
    }
    return switched;
}

void toggleLightsOffForALook() {
    if (lightsAreOffForALook()) {
        switchLightsOnAfterALook();
    } else {
        switchLightsOffForALook();
    }
}

} // namespace SolmaraAddon
