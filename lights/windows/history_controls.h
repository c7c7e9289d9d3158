#pragma once

// The light window's ways to the history: its "Undo" and "Redo" buttons, and the keys Ctrl+Z (undo),
// Ctrl+Y and Ctrl+Shift+Z (redo). Each undo or redo first ends the edits in progress (so that it takes
// back the edit being made, not the step before) and tells the player what it did through the lights'
// messages. Render thread only, inside the host's overlay frame.

#include "host/imgui_io.h"

namespace SolmaraAddon {

void undoLastStep();
void redoLastStep();

// "Undo" and "Redo" on the line where they are drawn, each disabled while there is nothing to undo or
// redo, and otherwise with a tooltip naming the step ("Undo: remove Light 2").
void drawHistoryButtons();

// The keys as Dear ImGui's keyboard reports them this frame, the modifiers from the host's IO object. They
// do nothing while a text field is typed into, where Ctrl+Z is the field's own.
void handleHistoryKeys(const host::imgui::ImGuiIO& io);

} // namespace SolmaraAddon
