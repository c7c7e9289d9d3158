#include "lights/model/lights_off_look.h"

#include "lights/model/light_list.h"
#include "lights/model/light_operations.h"

#include <algorithm>

namespace SolmaraAddon {

bool lightsAreOffForALook() {
    return std::any_of(lightList.begin(), lightList.end(),
                       [](const LightRecord& record) { return record.switchedOffForALook; });
}

std::size_t switchLightsOffForALook() {
    std::size_t switched = 0;
    for (LightRecord& record : lightList) {
        if (record.component == nullptr || record.switchedOff) {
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

std::size_t switchLightsOnAfterALook() {
    std::size_t switched = 0;
    for (LightRecord& record : lightList) {
        if (!record.switchedOffForALook) {
            continue;
        }
        record.switchedOffForALook = false;
        if (record.component == nullptr || !record.switchedOff) {
            continue;
        }
        toggleLight(record);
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
