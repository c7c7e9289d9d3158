#include "lights/history/studio_steps.h"

#include "lights/history/light_history.h"

#include <string>

namespace SolmaraAddon {

PlacedSetup placeStudioSetupAsAStep(const StudioSetup& setup, const SetupSubject& subject, float keyIntensity,
                                    const REDEngine::CameraSystem* cameraSystem, float coordinateFactor) {
    PlacedSetup placed;
    // The lights it makes are the step's: nothing before them needs keeping.
    lightHistory.step(LightsBefore(), [&] {
        placed = placeStudioSetup(setup, subject, keyIntensity, cameraSystem, coordinateFactor);
        return "place " + std::string(setup.name);
    });
    return placed;
}

} // namespace SolmaraAddon
