#pragma once

// The light window's actions, each done as one step of the light history (LightHistory::step) and named for
// what it did. Render thread only.

#include "game/camera_system.h"
#include "game/light_component.h"
#include "lights/history/light_history.h"
#include "lights/model/light_record.h"

#include <string_view>

namespace SolmaraAddon {

// The "Create" of the "New light" popup: the pending component placed into the world at the camera (when
// there is one), updated and appended, "create Light 3". The pending component is cleared either way.
void createPendingLight(const REDEngine::CameraSystem* cameraSystem, LightHistory& history = lightHistory);

// "Copy": "copy Light 2". The copy, or null when the source is no longer listed or none could be made.
[[nodiscard]] REDEngine::entLightComponent* copyLightAsAStep(LightId source,
                                                             LightHistory& history = lightHistory);

// The row's "X": "remove Light 2". A record that is not listed, or has no component, is removed as
// removeLight removes it, without a step.
void removeLightAsAStep(const LightRecord& record, LightHistory& history = lightHistory);

// "Clear light list": "clear light list".
void clearLightsAsAStep(LightHistory& history = lightHistory);

// "Toggle on/off": "switch off Light 2", "switch on Light 2". Switched by hand, the light leaves the look:
// "Lights on" leaves it as the player set it.
void toggleLightAsAStep(LightRecord& record, LightHistory& history = lightHistory);

// "rename Light 2"; false, with nothing changed, for a text that cannot be a name (light_name.h).
[[nodiscard]] bool renameLightAsAStep(LightRecord& record, std::string_view name,
                                      LightHistory& history = lightHistory);

} // namespace SolmaraAddon
