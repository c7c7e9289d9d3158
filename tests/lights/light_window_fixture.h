#pragma once

// The light list window and the light editor drawn through the scripted ImGui table, against the stand-in
// game: the address table filled from the game's sites, the light class known, a game camera with the
// game's coordinate factor, the light window shown. Every frame is checked for imbalances and for scripted
// answers that no widget took.

#include "light_game_fixture.h"
#include "light_window_transcript_file.h"

#include "camera/camera.h"
#include "camera/game_camera.h"
#include "host/gui.h"
#include "lights/model/light_list.h"
#include "lights/windows/light_editor.h"
#include "lights/windows/light_list_window.h"
#include "sandbox/standins/imgui/scripted_imgui_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace lights_testing {

class LightWindowInTheGame : public LightsInTheGame {
protected:
    void SetUp() override {
        LightsInTheGame::SetUp();
        // StandInGame::reset() leaves the class's instance size as the last test set it (the tests of a class
        // too small shrink it): put the game's own back.
        game.lightClass()->instanceSize = sandbox::StandInGame::lightInstanceSize;
        gui::setFunctionTable(&imgui.table());
        camera.coordinateFactor = game.coordinateFactor();
        SolmaraAddon::gameCamera.store(&camera);
        SolmaraAddon::showLightWindow = true;
    }

    void TearDown() override {
        EXPECT_THAT(imgui.problems(), testing::IsEmpty());
        gui::setFunctionTable(nullptr);
        LightsInTheGame::TearDown();
    }

    // One overlay frame of the light list window, with the answers scripted before it.
    void drawWindow() {
        frame([] { SolmaraAddon::drawLightListWindow(); });
    }

    // One frame of anything, checked for scripted answers that no widget took.
    void frame(const std::function<void()>& draw) {
        imgui.frame(draw);
        EXPECT_THAT(imgui.unusedAnswers(), testing::IsEmpty());
    }

    // The last frame's calls, with the addresses of the lights named by nameTheLights() written @1, @2 ...
    std::vector<std::string> transcript() const {
        std::vector<NamedAddress> names;
        for (std::size_t i = 0; i < named.size(); ++i) {
            names.emplace_back(named[i], "@" + std::to_string(i + 1));
        }
        return withNames(imgui.transcript(), names);
    }

    // Names the lights of the list as @1, @2 ... for the transcripts, as they are now.
    void nameTheLights() {
        named.clear();
        for (const SolmaraAddon::LightRecord& record : SolmaraAddon::lightList) {
            named.push_back(record.component);
        }
    }

    // The record of a light in the list, by its component.
    SolmaraAddon::LightRecord* recordOf(const void* component) {
        for (SolmaraAddon::LightRecord& record : SolmaraAddon::lightList) {
            if (record.component == component) {
                return &record;
            }
        }
        return nullptr;
    }

    std::vector<const void*> updated() const {
        std::vector<const void*> result;
        for (const sandbox::GameCall& call : callsOf(sandbox::GameCallKind::update)) {
            result.push_back(call.component);
        }
        return result;
    }

    sandbox::ScriptedImGuiTable imgui;
    Tavo::GameSpecific::Camera camera;
    std::vector<const void*> named;
};

} // namespace lights_testing

// A frame's calls against a section of a transcript file, compared as text so that a failure shows a diff.
#define EXPECT_TRANSCRIPT(actual, file, section)                                                             \
    EXPECT_EQ(::lights_testing::asText(actual),                                                              \
              ::lights_testing::asText(::lights_testing::expectedCalls(file, section)))
