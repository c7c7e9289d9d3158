#pragma once

// The light window's rig lines, above the list of lights: one for each rig, in the order of its first light,
// with the rig's name in a field that renames it (as a light's "Name" does), "Pick", which picks its lights,
// "Toggle on/off", which switches them all, and "Dissolve", which ends the rig and leaves its lights as they
// are. Render thread, inside the light window.

namespace SolmaraAddon {

void drawRigLines();

} // namespace SolmaraAddon
