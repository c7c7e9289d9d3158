/*
 * Draws one frame of the sample window through gui:: and counts what the widgets report in the
 * struct's fields; OpenPopup and BeginPopupModal are called at the same id level, which lets a
 * click on "Create light" open the popup within that same frame.
 */
#include "sandbox/standins/imgui_sample_window.h"

#include "host/gui.h"

namespace imgui_tests {

void SampleWindow::draw() {
    static const char* const types[] = {"Point", "Spot", "Area"};
    gui::SetNextWindowSize(gui::ImVec2(500, 300), gui::cond::once);
    gui::Begin(title, &open);
    gui::Text("Light %d", 3);
    gui::SameLine();
    if (gui::Button("Create light")) {
        ++created;
        gui::OpenPopup("New light");
    }
    gui::DragFloat("Radius", &radius, 0.1f, 0.0f, 100.0f);
    if (gui::IsItemHovered()) {
        gui::SetTooltip("Drag to change the radius");
    }
    gui::Checkbox("On", &on);
    gui::Combo("Type", &type, types, 3);
    gui::PushItemWidth(gui::GetWindowWidth() * 0.5f);
    gui::InputText("##Name", name, sizeof name, gui::inputTextFlags::readOnly);
    gui::PopItemWidth();
    // PopItemWidth draws no item, so this still asks about the name field.
    if (gui::IsItemClicked()) {
        ++nameClicks;
    }
    if (gui::BeginPopupModal("New light", nullptr, gui::windowFlags::alwaysAutoResize)) {
        ++popupFrames;
        gui::Text("Ready?");
        if (gui::Button("Done", gui::ImVec2(120, 0))) {
            ++closedPopups;
            gui::CloseCurrentPopup();
        }
        gui::EndPopup();
    }
    gui::End();
}

} // namespace imgui_tests
