#pragma once

// The settings page's "Light sets" header: a name field with "Save lights", and the saved sets, each with
// "Load" and "Delete". Drawn by the page while the add-on is ready; render thread only.

namespace SolmaraAddon {

void drawLightSetsHeader();

// As at load: an empty name, no listing read, no set chosen for deleting.
void resetLightSetsSectionForTesting();

} // namespace SolmaraAddon
