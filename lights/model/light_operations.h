#pragma once

// What the add-on does to its lights: create, place, add, copy, switch, update and remove them. All of it
// runs on the host's render thread. A null component or camera system makes an operation do nothing.

#include "game/camera_system.h"
#include "game/light_component.h"
#include "lights/model/light_record.h"

#include <array>

namespace SolmaraAddon {

// A new, constructed, not yet placed component, or null: without a known light class, when the class's
// instance is too small for the fields the add-on writes, or when the block cannot be allocated. The block
// belongs to the game once constructed; only the class's destroy ends it.
[[nodiscard]] REDEngine::entLightComponent* createLightComponent();

// Ends a component's life through the known light class; false, with nothing done, without one. For a
// component that never joined the list: a listed light is ended by removeLight.
bool destroyLightComponent(REDEngine::entLightComponent* component);

// What "Create light" sets right after construction; every other field keeps the constructor's value.
void applyNewLightDefaults(REDEngine::entLightComponent* component);

// Copies the camera's position and orientation into the component bit for bit. The caller updates.
void placeAtCamera(REDEngine::entLightComponent* component, const REDEngine::CameraSystem* cameraSystem);

// Appends a fresh record numbered list size + 1, with a new identity. A null component is refused (false).
[[nodiscard]] bool appendLight(REDEngine::entLightComponent* component);

// The "Copy" action: a new light with the source's aspects, placed at the camera when there is one,
// updated and appended. Returns the copy, or null when none could be made.
[[nodiscard]] REDEngine::entLightComponent* copyLight(const REDEngine::entLightComponent* source);

// The "Toggle on/off" action: switching off keeps the intensity and sets 0, switching on restores it.
void toggleLight(LightRecord& record);

// Destroys the light of the first record in the list with the record's component (when the light class is
// known) and removes that record, keeping the order of the others. A record not in the list changes nothing.
void removeLight(const LightRecord& record);

// Destroys every light (when the light class is known) and empties the list.
void clearLights();

// Fills the record's orientation camera from the component's orientation, the first time or when forced.
void syncOrientation(LightRecord& record, bool force);

// After the orientation camera's angles changed: their quaternion becomes the camera's orientation and the
// light's, as the editor's sliders set them. The caller updates.
void applyOrientationAngles(LightRecord& record);

// The component's own update operation: applies the fields the add-on changed.
void update(REDEngine::entLightComponent* component);

// The colour as the editor shows it: red, green and blue each from 0 to 1.
using ColorChannels = std::array<float, 3>;
ColorChannels colorToChannels(const REDEngine::entLightComponent& component);
// Stores an edited colour: each channel clamped to 0..1 (NaN as 0), times 255, truncated; alpha 255.
void storeColor(REDEngine::entLightComponent& component, const ColorChannels& channels);

} // namespace SolmaraAddon
