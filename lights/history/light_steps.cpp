/*
 * Performs each action of the light window inside a function handed to LightHistory::step, along
 * with a LightsBefore that is built first, while the lights are still unchanged. The function does
 * the work and returns the step's name, or an empty string where it found nothing to do. Results
 * for the caller leave through captured locals, so the step has to run the function before it
 * returns.
 */
#include "lights/history/light_steps.h"

#include "game/game_objects.h"
#include "lights/model/light_list.h"
#include "lights/model/light_name.h"
#include "lights/model/light_operations.h"

#include <optional>
#include <string>

namespace SolmaraAddon {

void createPendingLight(const REDEngine::CameraSystem* cameraSystem, LightHistory& history) {
    history.step(LightsBefore(), [&] {
        // Cleared before the null test, so the pending component is gone on every path out.
        REDEngine::entLightComponent* const component = pendingComponent;
        pendingComponent = nullptr;
        if (component == nullptr) {
            return std::string();
        }
        component->world = findWorld();
        if (cameraSystem != nullptr) {
            placeAtCamera(component, cameraSystem);
        }
        update(component);
        // The new light is last in the list, but back() is read only once appendLight has
        // succeeded.
        return appendLight(component) ? "create " + lightLabel(lightList.back()) : std::string();
    });
}

REDEngine::entLightComponent* copyLightAsAStep(LightId source, LightHistory& history) {
    REDEngine::entLightComponent* copy = nullptr;
    history.step(LightsBefore(), [&] {
        const std::optional<std::size_t> place = placeOfLight(source);
        if (!place) {
            return std::string();
        }
        // Named before the copy is made, so the label does not depend on what copying does to the
        // list.
        std::string name = "copy " + lightLabel(lightList[*place]);
        copy = copyLight(lightList[*place].component);
        return name;
    });
    return copy;
}

void removeLightAsAStep(const LightRecord& record, LightHistory& history) {
    history.step(LightsBefore::of(record), [&] {
        // The label is read first: `record` may lie in the list, and removing it would leave the
        // reference pointing at something else.
        std::string name = "remove " + lightLabel(record);
        removeLight(record);
        return name;
    });
}

void clearLightsAsAStep(LightHistory& history) {
    history.step(LightsBefore::ofEveryLight(), [] {
        clearLights();
        return std::string("clear light list");
    });
}

void toggleLightAsAStep(LightRecord& record, LightHistory& history) {
    history.step(LightsBefore::of(record), [&] {
        if (record.component == nullptr) {
            return std::string();
        }
        toggleLight(record);
        record.switchedOffForALook = false;
        // Read after the toggle, so a set switchedOff means the light has just gone off.
        return (record.switchedOff ? "switch off " : "switch on ") + lightLabel(record);
    });
}

bool renameLightAsAStep(LightRecord& record, std::string_view name, LightHistory& history) {
    bool renamed = false;
    history.step(LightsBefore::of(record), [&] {
        // Taken before the name changes, so the step carries the old name.
        std::string step = "rename " + lightLabel(record);
        renamed = setLightName(record, name);
        return step;
    });
    return renamed;
}

} // namespace SolmaraAddon
