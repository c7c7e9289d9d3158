#pragma once

// Edits of a light's widgets (its editor's fields, its row's colour swatch) as steps of the light history:
// one step from the first change of a widget to the end of its edit, as Dear ImGui reports it: the release
// of a drag, the value typed and entered, the colour picked. A widget that changed without being held (a
// combo's choice, a checkbox, a value typed by a hand that never pressed it) ends its edit at once. Render
// thread only, inside the light window's drawing.

#include "lights/history/light_history.h"
#include "lights/model/light_record.h"

#include <string>
#include <vector>

namespace SolmaraAddon {

// A widget whose edits become steps: its ImGui label, unique among a light's widgets, and what the step
// calls it ("edit Intensity of Light 2"). A rename names the light as it was ("rename Light 2").
struct EditedWidget {
    const char* label;
    const char* what;
    bool rename = false;
};

class LightEdits {
public:
    // Right after the widget was drawn, before any other widget, and before its change is written into the
    // light: `changed` is what the widget reported. The light must be one of the list's.
    void watch(const LightRecord& record, const EditedWidget& widget, bool changed);
    // After the light's row and editor were drawn and their changes written: an edit that ended in this
    // frame becomes a step.
    void settle(const LightRecord& record);
    // At the end of the light window: an edit whose widget was not drawn in this frame (its editor closed,
    // its section hidden, its light gone) ends with the light as it is.
    void endFrame();
    // Every edit in progress ends now, each one a step: before an undo or a redo, so that it undoes the
    // edit and not the one before.
    void finishAll();
    // Forgets the edits in progress without a step.
    void forget() noexcept { open_.clear(); }

    bool editing() const noexcept { return !open_.empty(); }
    // Whether an edit of this light is in progress.
    bool editsLight(LightId light) const noexcept;

private:
    struct OpenEdit {
        LightId light = noLightId;
        EditedWidget widget{};
        LightsBefore before; // the light when the edit began
        bool drawn = false;  // the widget was drawn in this frame
        bool ended = false;
    };

    OpenEdit* openEditOf(LightId light) noexcept;
    static void finish(const OpenEdit& edit, const LightRecord& record);

    std::vector<OpenEdit> open_; // at most one a light
};

// The light window's edits in progress.
extern LightEdits lightEdits;

} // namespace SolmaraAddon
