/*
 * Draws a Yes/No modal through the gui:: forwarders and hands the answer back as the return value;
 * it keeps no state between frames, since ImGui itself tracks whether the popup is open, so the
 * caller has to call it on every frame in which the popup may show.
 */
#include "host/confirmation_popup.h"

#include "host/gui.h"

namespace SolmaraAddon {
namespace {

// The window is refitted to its contents each frame, so questions of different lengths need no
// size of their own.
constexpr gui::ImGuiWindowFlags sizedToContent = gui::windowFlags::alwaysAutoResize;

} // namespace

bool drawConfirmationPopup(const char* name, const char* question) {
    // EndPopup may be called only after BeginPopupModal returned true, so this path leaves without
    // it. The null p_open gives the title bar no close button.
    if (!gui::BeginPopupModal(name, nullptr, sizedToContent)) {
        return false;
    }
    // The question is passed as an argument and not as the format, so a percent sign in it, say in
    // a set's name, is printed as it stands.
    gui::Text("%s", question);
    gui::Separator();
    // The click is held in a variable because the row and the popup must still be finished before
    // returning; leaving here would skip EndPopup and unbalance ImGui's window stack.
    const bool yes = gui::Button("Yes", gui::ImVec2(120, 0));
    if (yes) {
        gui::CloseCurrentPopup();
    }
    // Acts on the item submitted last, so it has to stay after "Yes" and before "No"; moved below
    // the second button it would make "No" the default.
    gui::SetItemDefaultFocus();
    gui::SameLine();
    // A click here returns false, just as a frame without a click does: the caller learns of a
    // confirmation but can't tell a refusal from a popup that is still open.
    if (gui::Button("No", gui::ImVec2(120, 0))) {
        gui::CloseCurrentPopup();
    }
    gui::EndPopup();
    return yes;
}

} // namespace SolmaraAddon
