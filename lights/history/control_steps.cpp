/*
 * Runs each control's change inside a history step: the affected lights' state is captured as the
 * argument to the step, and the lambda then makes the change and returns the step's text. Results
 * that the caller needs come back through locals the lambda captures by reference.
 */
#include "lights/history/control_steps.h"

#include "lights/history/light_history.h"
#include "lights/model/follow_at_its_place.h"
#include "lights/model/light_list.h"
#include "lights/model/light_name.h"
#include "lights/model/lights_off_look.h"
#include "lights/model/temperature_presets.h"

#include <string>

namespace SolmaraAddon {

bool chooseTemperaturePreset(LightRecord& record, std::size_t index) {
    // The index has to be checked before the step, because the step's text reads
    // temperaturePresets[index] whether or not the preset was applied.
    if (record.component == nullptr || index >= temperaturePresetCount) {
        return false;
    }
    bool applied = false;
    lightHistory.step(LightsBefore::of(record), [&] {
        applied = applyTemperaturePreset(*record.component, index);
        return "set Temperature of " + lightLabel(record) + " to " + temperaturePresets[index].name;
    });
    return applied;
}

AimOutcome aimAtCameraAsAStep(LightRecord& record, const REDEngine::CameraSystem* cameraSystem) {
    AimOutcome outcome = AimOutcome::notAimable;
    // A light not aimed is left as it was, which is no step.
    lightHistory.step(LightsBefore::of(record), [&] {
        outcome = aimAtCamera(record, cameraSystem);
        return "aim " + lightLabel(record) + " at the camera";
    });
    return outcome;
}

void tickStickChoice(LightRecord& record, StickChoice choice, bool ticked,
                     const REDEngine::CameraSystem* cameraSystem) {
    lightHistory.step(LightsBefore::of(record), [&] {
        (choice == StickChoice::stickToCamera ? record.stickToCamera : record.followAtItsPlace) = ticked;
        // Runs after the flag is written, since it is handed only the record and not the new
        // choice. The text below is also built from the record's flags, so it names the state the
        // record ended in.
        stickChoiceChanged(record, cameraSystem);
        const std::string label = lightLabel(record);
        if (choice == StickChoice::stickToCamera) {
            return record.stickToCamera ? "stick " + label + " to camera"
                                        : "unstick " + label + " from camera";
        }
        return "make " + label + (record.followAtItsPlace ? " follow at its place" : " follow in the lens");
    });
}

void switchLightsForALook() {
    lightHistory.step(LightsBefore::ofEveryLight(), [] {
        // Read before the toggle, which changes the answer; read afterwards, the text would name
        // the opposite action.
        const bool switchingOn = lightsAreOffForALook();
        toggleLightsOffForALook();
        return std::string(switchingOn ? "switch on the lights after the look"
                                       : "switch off the lights for a look");
    });
}

} // namespace SolmaraAddon
