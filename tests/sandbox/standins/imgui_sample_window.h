#pragma once

// A small window drawn through gui:: with the kinds of widgets the add-on's windows use, for the tests of the
// stand-in host's ImGui tables: a text, a button that opens a modal popup, a drag with a tooltip, a checkbox,
// a combo, a read-only text field whose click is noticed, and the popup with a button that closes it.

namespace imgui_tests {

struct SampleWindow {
    static constexpr const char* title = "Lamps";

    bool open = true;
    float radius = 5.0f;
    bool on = false;
    int type = 0;
    char name[16] = "Lamp";

    int created = 0;      // "Create light" clicks
    int nameClicks = 0;   // clicks on the name field
    int popupFrames = 0;  // frames in which "New light" was open
    int closedPopups = 0; // "Done" clicks

    void draw();
};

} // namespace imgui_tests
