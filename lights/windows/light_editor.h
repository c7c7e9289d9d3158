#pragma once

// The editor of one light: every editable aspect, written straight into the game's component. It never
// updates the component itself; it reports whether anything changed and the light list window updates.

#include "lights/model/light_record.h"

namespace SolmaraAddon {

// Full mode is the light's own editor window; creation mode is the "New light" popup, without the camera
// stick, the position and the orientation. True when, in this frame, any widget but "Stick light to
// camera" reported a change.
bool drawLightEditor(LightRecord& record, bool creationMode);

} // namespace SolmaraAddon
