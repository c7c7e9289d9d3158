#include "addon/light_sets_section.h"

#include "addon/notifications.h"
#include "host/confirmation_popup.h"
#include "host/gui.h"
#include "lights/model/light_list.h"
#include "lightsets/light_sets.h"
#include "platform/directory.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace SolmaraAddon {
namespace {

constexpr const char* deletePopup = "Delete light set";
constexpr const char* replacePopup = "Replace light set";

// Kept between frames. The folder is read when the header opens, after a save or a delete, and on
// "Refresh", never on every frame.
struct LightSetsSection {
    // Room for more than a name may hold, so that a name too long is shown with its message, not cut.
    std::array<char, 256> name{};
    std::vector<std::string> sets;
    bool listingFailed = false;
    bool headerWasOpen = false;
    std::string toDelete;
    std::string toReplace;
};
LightSetsSection section;

void readListing() {
    section.listingFailed = !listLightSets(section.sets);
}

void notify(const std::vector<std::string>& messages) {
    for (const std::string& message : messages) {
        queueNotification(message);
    }
}

void saveAndList(const std::string& name) {
    notify(saveLightSet(name));
    readListing();
}

// A save would replace a set that is there: asked first, as deleting is. The file is looked for when the
// button is pressed, not in the listing, which may be older. With no lights there is nothing to replace
// it with, and the save says so at once.
bool wouldReplace(const std::string& name) {
    return !lightList.empty() && platform::fileExists(lightSetPath(name).c_str());
}

void drawNameAndSave() {
    gui::AlignTextToFramePadding();
    gui::Text("Set name");
    gui::SameLine();
    gui::InputText("##Light set name", section.name.data(), section.name.size());
    gui::SameLine();
    const bool savePressed = gui::Button("Save lights");
    const std::string name(section.name.data());
    const std::string problem = saveNameProblem(name);
    if (!problem.empty()) {
        gui::Text("%s", problem.c_str()); // under the field; the name is never used
    } else if (savePressed && wouldReplace(name)) {
        section.toReplace = name;
        gui::OpenPopup(replacePopup);
    } else if (savePressed) {
        saveAndList(name);
    }
    // "No" leaves the file and the typed name as they are.
    const std::string question = "A light set named " + section.toReplace + " exists. Replace it?\n\n";
    if (drawConfirmationPopup(replacePopup, question.c_str())) {
        saveAndList(section.toReplace);
    }
}

void drawSavedSets() {
    gui::Separator();
    gui::AlignTextToFramePadding();
    gui::Text("Saved light sets");
    gui::SameLine();
    bool refresh = gui::Button("Refresh");
    if (section.listingFailed) {
        gui::Text("%s", "The folder SolmaraLights cannot be read.");
    } else if (section.sets.empty()) {
        gui::Text("No light sets saved yet.");
    }
    bool askToDelete = false;
    for (const std::string& set : section.sets) { // the listing does not change during this loop
        gui::PushID(set.c_str());
        gui::AlignTextToFramePadding();
        if (isAutomaticSetName(set)) {
            gui::Text("%s (saved automatically)", set.c_str());
        } else {
            gui::Text("%s", set.c_str());
        }
        gui::SameLine();
        if (gui::Button("Load")) {
            notify(loadLightSet(set));
        }
        gui::SameLine();
        if (gui::Button("Delete")) {
            section.toDelete = set;
            askToDelete = true;
        }
        gui::PopID();
    }
    // Opened outside the rows' identity scopes, where the popup is drawn.
    if (askToDelete) {
        gui::OpenPopup(deletePopup);
    }
    const std::string question =
        "Are you sure you want to delete the light set " + section.toDelete + "? No undo!\n\n";
    if (drawConfirmationPopup(deletePopup, question.c_str())) {
        notify(deleteLightSet(section.toDelete));
        refresh = true;
    }
    if (refresh) {
        readListing();
    }
}

} // namespace

void drawLightSetsHeader() {
    if (!gui::CollapsingHeader("Light sets")) {
        section.headerWasOpen = false;
        return;
    }
    if (!section.headerWasOpen) {
        readListing();
        section.headerWasOpen = true;
    }
    drawNameAndSave();
    drawSavedSets();
}

void resetLightSetsSectionForTesting() {
    section = LightSetsSection{};
}

} // namespace SolmaraAddon
