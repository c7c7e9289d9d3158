#pragma once

namespace SolmaraAddon {

// The light list window is shown: the toggle shortcut, the settings page's "Open window" and the window's
// close box set it. Render thread only.
extern bool showLightWindow;

// The add-on's main window: one row per light (the row of the light picked in the picture highlighted), the
// "New light" popup, the editors of the lights whose editor is open, the "Clear light list" confirmation,
// "Show lights in the picture" and "Show what lights reach". Carries out the actions clicked in it and keeps
// stuck or changed lights updated while it is drawn. Render thread, inside the host's overlay frame.
void drawLightListWindow();

} // namespace SolmaraAddon
