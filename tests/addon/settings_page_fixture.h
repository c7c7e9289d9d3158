#pragma once

// The settings page drawn through the scripted ImGui table, one frame at a time, with the stand-in host's
// effect runtime for its key queries.

#include "addon/event_handlers.h"
#include "addon/solmara_manager.h"
#include "sandbox/standins/host/stand_in_runtime.h"
#include "scripted_overlay_test.h"
#include "settings/settings_store.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace settings_page_testing {

// The opening and closing lines that frame the page's middle section.
inline const std::vector<std::string> pageOpening = {"AlignTextToFramePadding", "Spacing"};
inline const std::vector<std::string> pageClosing = {"AlignTextToFramePadding", "Spacing",
                                                     "CollapsingHeader \"Camera tools info\""};

// The page with the given middle section and a closed camera header.
inline std::vector<std::string> pageAround(const std::vector<std::string>& middle) {
    std::vector<std::string> page = pageOpening;
    page.insert(page.end(), middle.begin(), middle.end());
    page.insert(page.end(), pageClosing.begin(), pageClosing.end());
    return page;
}

// The page once the add-on is ready: the headers of the lights in the picture and of the light sets,
// closed, after the camera header.
inline std::vector<std::string> readyPageAround(const std::vector<std::string>& middle) {
    std::vector<std::string> page = pageAround(middle);
    page.push_back("CollapsingHeader \"Lights in the picture\"");
    page.push_back("CollapsingHeader \"Studio setups\"");
    page.push_back("CollapsingHeader \"Light sets\"");
    return page;
}

// The lights-off key's field under the toggle shortcut's, showing `shown`, with the window 500 wide.
inline std::vector<std::string> lightsOffKeyField(const std::string& shown = "None") {
    return {"AlignTextToFramePadding",
            "Text \"Lights off key\"",
            "SameLine",
            "GetWindowWidth",
            "PushItemWidth 150",
            "InputText \"##Lights off key\" v=\"" + shown + "\" size=128 flags=16384",
            "PopItemWidth",
            "IsItemClicked"};
}

class SettingsPage : public addon_testing::ScriptedOverlayTest {
protected:
    void SetUp() override {
        ScriptedOverlayTest::SetUp();
        imgui.setWindowWidth(500); // the shortcut field is 0.3 of it: 150
    }

    // One frame of the page; its calls.
    const std::vector<std::string>& drawPage() {
        imgui.frame([this] { SolmaraAddon::drawSettingsPage(host.runtime()); });
        return imgui.transcript();
    }

    // Started, with the default shortcut, as a finished start-up leaves the manager.
    static void makeReady() {
        SolmaraAddon::KeyBinding f3;
        SolmaraAddon::setDefaultToggleKey(f3);
        SolmaraAddon::solmaraManager.toggleBinding.set(f3);
        SolmaraAddon::solmaraManager.state.store(SolmaraAddon::StartupState::Ready);
    }

    testing_support::ScratchDirectory scratch; // start-up and the shortcut's settings file write here
    sandbox::StandInRuntime host;
};

} // namespace settings_page_testing
