#include "lights/history/control_steps.h"

#include "lights/history/kept_light.h"
#include "lights/history/light_history.h"
#include "lights/model/follow_at_its_place.h"
#include "lights/model/light_list.h"
#include "lights/model/light_name.h"
#include "lights/model/lights_off_look.h"
#include "lights/model/temperature_presets.h"

#include <string>
#include <utility>
#include <vector>

namespace SolmaraAddon {

bool chooseTemperaturePreset(LightRecord& record, std::size_t index) {
    if (record.component == nullptr || index >= temperaturePresetCount) {
        return false;
    }
    const KeptLight before = LightHistory::keep(record);
    if (!applyTemperaturePreset(*record.component, index)) {
        return false;
    }
    lightHistory.recordLightChange(
        "set Temperature of " + lightLabel(record) + " to " + temperaturePresets[index].name, before, record);
    return true;
}

AimOutcome aimAtCameraAsAStep(LightRecord& record, const REDEngine::CameraSystem* cameraSystem) {
    if (record.component == nullptr) {
        return aimAtCamera(record, cameraSystem);
    }
    const KeptLight before = LightHistory::keep(record);
    const AimOutcome outcome = aimAtCamera(record, cameraSystem);
    if (outcome == AimOutcome::aimed || outcome == AimOutcome::aimedFromUnusableOrientation) {
        lightHistory.recordLightChange("aim " + lightLabel(record) + " at the camera", before, record);
    }
    return outcome;
}

void stickChoiceTicked(LightRecord& record, StickChoice choice, const REDEngine::CameraSystem* cameraSystem) {
    if (record.component == nullptr) {
        stickChoiceChanged(record, cameraSystem);
        return;
    }
    bool& flag = choice == StickChoice::stickToCamera ? record.stickToCamera : record.followAtItsPlace;
    // The light as it was before the click: the checkbox changed its flag and nothing else yet.
    flag = !flag;
    const KeptLight before = LightHistory::keep(record);
    flag = !flag;
    stickChoiceChanged(record, cameraSystem);
    const std::string label = lightLabel(record);
    std::string name;
    if (choice == StickChoice::stickToCamera) {
        name = record.stickToCamera ? "stick " + label + " to camera" : "unstick " + label + " from camera";
    } else {
        name = "make " + label + (record.followAtItsPlace ? " follow at its place" : " follow in the lens");
    }
    lightHistory.recordLightChange(std::move(name), before, record);
}

void switchLightsForALook() {
    const bool switchingOn = lightsAreOffForALook();
    std::vector<KeptLight> before;
    before.reserve(lightList.size());
    for (const LightRecord& record : lightList) {
        if (record.component != nullptr) {
            before.push_back(LightHistory::keep(record));
        }
    }
    toggleLightsOffForALook();
    lightHistory.recordLightsChange(
        switchingOn ? "switch on the lights after the look" : "switch off the lights for a look", before);
}

} // namespace SolmaraAddon
