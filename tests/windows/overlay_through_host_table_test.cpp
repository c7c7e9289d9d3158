// The real SolmaraAddon.addon under Wine, drawing every window it has through the host's 412-entry ImGui
// table for Dear ImGui 1.90 as the stand-in host DLL hands it out: the settings page in each of its states,
// the notification, the light window, "Create light", the "New light" popup and "Create", an editor window
// and the "Clear light list" popup, the lights in the picture: a marker drawn, held, dragged, put back
// with Esc and named by its tooltip, the outlines of what the lights reach, and a studio setup placed as a
// rig. Every entry the add-on must not call is a trap that ends this program naming the slot; the host's
// ImGuiIO object, filled with a pattern, must come back unchanged but for MouseDrawCursor at byte 88.

#include "addon_clock_control.h"
#include "addon_overlay_fixture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using windows_testing::eventually;

constexpr const char* lightWindow = "Solmara Reshade Addon. By Pella & Dorvik.";
constexpr std::size_t mouseDrawCursorByte = 88;
constexpr unsigned keyF3 = 0x72;
constexpr unsigned keyEscape = 0x1B;
constexpr std::size_t wantTextInputByte = 204;
constexpr std::size_t keyCtrlByte = 3688;
constexpr std::size_t keyShiftByte = 3689;

std::vector<unsigned char> ioPattern(std::size_t size) {
    std::vector<unsigned char> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<unsigned char>(0x5A ^ (i * 7));
    }
    bytes[mouseDrawCursorByte] = 0; // false: the one byte the add-on may write
    return bytes;
}

class TheAddonThroughTheHostsTable : public windows_testing::AddonOverlayTest {
protected:
    void SetUp() override {
        AddonOverlayTest::SetUp();
        std::copy(pattern.begin(), pattern.end(), table.ioBytes().begin());
    }

    // The picture and the mouse as the host sets them for a frame, written into the pattern too, so that the
    // bytes the add-on must leave alone are those the host wrote.
    void hostSets(float mouseX, float mouseY) {
        host::imgui::ImGuiIO& io = table.io();
        io.DisplaySize = {1280.0f, 720.0f};
        io.MousePos = {mouseX, mouseY};
        io.MouseDelta = {0.0f, 0.0f};
        io.MouseWheel = 0.0f;
        io.KeyCtrl = false;
        io.KeyShift = false;
        io.KeyAlt = false;
        const auto bytes = table.ioBytes();
        std::copy(bytes.begin(), bytes.end(), pattern.begin());
        pattern[mouseDrawCursorByte] = 0;
    }
    void TearDown() override {
        game.holdTypeRegistryGetter(false); // before the add-on's start-up thread is waited for
        AddonOverlayTest::TearDown();
    }

    bool drewStartingWith(const std::string& start) const {
        const std::vector<std::string>& lines = table.transcript();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.starts_with(start); });
    }

    // The IO object's bytes that differ from the pattern, by offset.
    std::vector<std::size_t> changedIoBytes() {
        std::vector<std::size_t> changed;
        const auto bytes = table.ioBytes();
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] != pattern[i]) {
                changed.push_back(i);
            }
        }
        return changed;
    }

    std::vector<unsigned char> pattern = ioPattern(table.ioBytes().size());
};

TEST_F(TheAddonThroughTheHostsTable, CarriesEveryWindowOfTheAddOnAndOnlyMouseDrawCursorOfItsIo) {
    load();
    hostFrame();
    ASSERT_TRUE(drew("Button \"Initialize Solmara\""));

    // Start-up held in its middle: the page says so.
    game.holdTypeRegistryGetter(true);
    table.click("Initialize Solmara");
    hostFrame();
    ASSERT_TRUE(eventually([&] {
        // No present event: its per-frame update would wait for the getter too.
        table.frame([this] { hostDll.drawOverlay(); });
        return drew("Text \"Initializing Solmara...\"");
    }));
    game.holdTypeRegistryGetter(false);
    ASSERT_TRUE(drewAfterFrames("Button \"Open window\"")) << "start-up never became ready";

    // The camera tools connect: their notification, and their data in the opened camera section. Their
    // connection starts a second run, which is waited out: a frame without the present event shows the
    // page ready after the run looked the light class up (only a run asks the game for it then).
    game.clearCalls();
    ASSERT_TRUE(cameraTools.connect());
    ASSERT_TRUE(eventually([&] {
        const auto kinds = game.callKinds();
        const bool looked =
            std::find(kinds.begin(), kinds.end(), sandbox::GameCallKind::findClass) != kinds.end();
        table.frame([this] { hostDll.drawOverlay(); });
        return looked && drew("Button \"Open window\"");
    })) << "the second start-up never became ready";
    table.click("Camera tools info");
    hostFrame();
    EXPECT_TRUE(drew("Begin \"TavoConnector_Notifications\" flags=325"));
    EXPECT_TRUE(drew("Text \"Solmara Addon: Camera tools connected.\" fmt=\"%s\""));
    hostFrame();
    EXPECT_TRUE(drew("InputFloat3 \"Camera coordinates\" v=0,0,0 \"%.1f\" flags=16384"));

    // A shortcut capture, cancelled.
    table.click("##Key shortcut");
    hostFrame();
    EXPECT_TRUE(drew("Button \"Cancel\""));
    table.click("Cancel");
    hostFrame();

    // The light window, a light made through "New light", its editor as an area light with the position's
    // tooltip, and the list cleared.
    table.click("Open window");
    hostFrame();
    ASSERT_TRUE(drewAfterFrames(std::string("Begin \"") + lightWindow + "\" p_open=true"));
    table.click("Create light");
    hostFrame();
    hostFrame();
    ASSERT_TRUE(drew("BeginPopupModal \"New light\" flags=64"));
    table.click("Create");
    hostFrame();
    hostFrame();
    ASSERT_TRUE(drew("TextUnformatted \"Light 1\""));
    table.click("Edit");
    hostFrame();
    table.setValue("Type", std::string("Area"));
    table.hover("X, Y, Z");
    hostFrame();
    EXPECT_TRUE(drew("Begin \"Edit light 1##\" p_open=true flags=64"));
    EXPECT_TRUE(drew("IsItemHovered flags=32768"));
    EXPECT_TRUE(drewStartingWith("DragFloat \"Source radius\""));
    EXPECT_TRUE(drewStartingWith("SetTooltip \"Click and hold"));
    table.click("Clear light list");
    hostFrame();
    hostFrame();
    table.click("Yes");
    hostFrame();
    EXPECT_TRUE(game.liveComponents().empty());

    EXPECT_TRUE(table.problems().empty()) << table.problems().front();
    EXPECT_EQ(changedIoBytes(), std::vector<std::size_t>{mouseDrawCursorByte});
    EXPECT_TRUE(table.io().MouseDrawCursor);
}

// A light 5 m before the camera, which looks along the world's Y: its marker in the middle of the picture.
TEST_F(TheAddonThroughTheHostsTable, CarriesTheLightsInThePictureAndOnlyMouseDrawCursorOfItsIo) {
    const float lookingAlongY[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    std::memcpy(game.cameraSystem().orientation, lookingAlongY, sizeof lookingAlongY);
    hostSets(-1.0e30f, -1.0e30f);
    loadAndConnect();
    ASSERT_TRUE(drewAfterFrames("Button \"Open window\"")) << "start-up never became ready";
    hostDll.setKeyPressed(keyF3);
    hostFrame();
    table.click("Create light");
    hostFrame();
    hostFrame();
    table.click("Create");
    hostFrame();
    ASSERT_EQ(game.liveComponents().size(), 1u);
    auto* light = static_cast<REDEngine::entLightComponent*>(const_cast<void*>(game.liveComponents()[0]));
    const std::int32_t ahead[3] = {game.cameraSystem().position[0],
                                   game.cameraSystem().position[1] +
                                       static_cast<std::int32_t>(5.0f / game.coordinateFactor()),
                                   game.cameraSystem().position[2]};
    std::memcpy(light->position, ahead, sizeof ahead);

    hostFrame();
    EXPECT_TRUE(drewStartingWith("Begin \"##Lights in the picture\" flags=734143"));
    // The white disc of radius 6 at the picture's centre: its polygon begins at its right.
    EXPECT_TRUE(drewStartingWith("AddConvexPolyFilled 646,360 "));
    EXPECT_FALSE(drewStartingWith("InvisibleButton")) << "no button where the mouse is not";

    // Hovered: the tooltip; held and dragged: the light moves; Esc: back; let go: nothing recorded.
    hostSets(640.0f, 360.0f);
    std::copy(pattern.begin(), pattern.end(), table.ioBytes().begin());
    table.hover("Light 1##marker");
    hostFrame();
    EXPECT_TRUE(drew("Begin \"##Lights in the picture\" flags=733631")) << "over a marker it takes the mouse";
    EXPECT_TRUE(drew("InvisibleButton \"Light 1##marker\" size=22,22"));
    EXPECT_TRUE(drewStartingWith("SetTooltip \"Light 1\\n5.0 m from the camera\""));
    table.hold("Light 1##marker");
    hostFrame();
    hostSets(700.0f, 330.0f);
    std::copy(pattern.begin(), pattern.end(), table.ioBytes().begin());
    table.hold("Light 1##marker");
    hostFrame();
    EXPECT_TRUE(drew("SetMouseCursor 2"));
    EXPECT_NE(std::memcmp(light->position, ahead, sizeof ahead), 0) << "dragged";
    hostDll.setKeyPressed(keyEscape);
    table.hold("Light 1##marker");
    // The host asks its overlay before it ends the frame's key presses.
    table.frame([this] {
        hostDll.drawOverlay();
        hostDll.presentFrame();
    });
    EXPECT_EQ(std::memcmp(light->position, ahead, sizeof ahead), 0) << "Esc put it back";
    hostFrame();
    EXPECT_EQ(std::memcmp(light->position, ahead, sizeof ahead), 0);

    EXPECT_TRUE(table.problems().empty()) << table.problems().front();
    EXPECT_EQ(changedIoBytes(), std::vector<std::size_t>{mouseDrawCursorByte});
}

// A spot 5 m before the camera, picked by its marker: its cone outlined on the list behind every window
// (slots 296 and 383), polylines of finite points in the light's colour; "Show what lights reach" outlines
// the point light beside it too; hidden with the markers, nothing is asked of the host.
TEST_F(TheAddonThroughTheHostsTable, CarriesTheOutlinesOfWhatTheLightsReachAndOnlyMouseDrawCursorOfItsIo) {
    // The checkboxes store the picture settings in the working directory, which the other tests share.
    struct SettingsFileRemoved {
        SettingsFileRemoved() { std::filesystem::remove("SolmaraAddon.ini"); }
        ~SettingsFileRemoved() { std::filesystem::remove("SolmaraAddon.ini"); }
    } removed;
    const float lookingAlongY[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    std::memcpy(game.cameraSystem().orientation, lookingAlongY, sizeof lookingAlongY);
    hostSets(-1.0e30f, -1.0e30f);
    loadAndConnect();
    ASSERT_TRUE(drewAfterFrames("Button \"Open window\"")) << "start-up never became ready";
    hostDll.setKeyPressed(keyF3);
    hostFrame();
    for (int i = 0; i < 2; ++i) {
        table.click("Create light");
        hostFrame();
        hostFrame();
        table.click("Create");
        hostFrame();
    }
    ASSERT_EQ(game.liveComponents().size(), 2u);
    const float metre = 1.0f / game.coordinateFactor();
    const float shiningDown[4] = {-0.70710677f, 0.0f, 0.0f, 0.70710677f};
    for (std::size_t i = 0; i < 2; ++i) {
        auto* light = static_cast<REDEngine::entLightComponent*>(const_cast<void*>(game.liveComponents()[i]));
        const std::int32_t ahead[3] = {game.cameraSystem().position[0] +
                                           static_cast<std::int32_t>(i == 0 ? 0.0f : 2.0f * metre),
                                       game.cameraSystem().position[1] + static_cast<std::int32_t>(5 * metre),
                                       game.cameraSystem().position[2]};
        std::memcpy(light->position, ahead, sizeof ahead);
        std::memcpy(light->orientation, shiningDown, sizeof shiningDown);
        light->lightType = i == 0 ? 1 : 0;
        light->radius = 2.0f;
    }
    hostFrame();
    EXPECT_FALSE(drew("GetBackgroundDrawList")) << "nothing picked yet";

    hostSets(640.0f, 360.0f); // on the spot's marker
    std::copy(pattern.begin(), pattern.end(), table.ioBytes().begin());
    table.hold("Light 1##marker");
    hostFrame();
    hostFrame(); // let go: picked, its editor open
    EXPECT_TRUE(drew("GetBackgroundDrawList"));
    // The outlines are the polylines behind every window; the markers' rings are on their window's list.
    const auto countOutlines = [&] {
        return std::count_if(table.polylines().begin(), table.polylines().end(),
                             [](const sandbox::ScriptedPolyline& polyline) { return polyline.background; });
    };
    const auto spotOnly = countOutlines();
    EXPECT_GE(spotOnly, 4) << "its end circle, inner circle and two sides";
    for (const sandbox::ScriptedPolyline& polyline : table.polylines()) {
        if (!polyline.background) {
            continue;
        }
        EXPECT_EQ(polyline.col & 0x00FFFFFFu, 0x00FFFFFFu) << "a new light's white";
        for (const auto& point : polyline.points) {
            ASSERT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
        }
    }

    table.click("Show what lights reach");
    hostFrame();
    hostFrame();
    EXPECT_GT(countOutlines(), spotOnly) << "the point light's sphere too";
    table.click("Show lights in the picture");
    hostFrame();
    hostFrame();
    EXPECT_FALSE(drew("GetBackgroundDrawList"));

    EXPECT_TRUE(table.problems().empty()) << table.problems().front();
    EXPECT_EQ(changedIoBytes(), std::vector<std::size_t>{mouseDrawCursorByte});
}

// Undo and Redo with their tooltip, the editor's name field, the keys read from the host's Dear ImGui (slot
// 314, the modifiers from the IO object, which says no text field is typed into), an edit that ends when
// its widget is let go (slots 280 and 287), and the automatic save written on a thread of the DLL's own.
TEST_F(TheAddonThroughTheHostsTable, CarriesUndoTheNameFieldAndTheKeysAndOnlyMouseDrawCursorOfItsIo) {
    std::filesystem::remove_all("SolmaraLights"); // the working directory is the host's, shared
    std::vector<unsigned char> host = pattern;
    host[wantTextInputByte] = 0;
    host[keyCtrlByte] = 1;
    host[keyShiftByte] = 0;
    std::copy(host.begin(), host.end(), table.ioBytes().begin());
    loadAndConnect();
    ASSERT_TRUE(drewAfterFrames("Button \"Open window\"")) << "start-up never became ready";
    table.click("Open window");
    hostFrame();
    hostFrame();
    ASSERT_TRUE(drew(std::string("Begin \"") + lightWindow + "\" p_open=true"));
    EXPECT_TRUE(drew("Button \"Undo\"")); // disabled: nothing to undo yet
    table.click("Create light");
    hostFrame();
    table.click("Create");
    hostFrame();
    table.click("Edit");
    hostFrame();

    table.setValue("Name", std::string("Key light"));
    hostFrame();
    EXPECT_TRUE(drew("InputText \"Name\" v=\"\" size=257"));
    EXPECT_TRUE(drew("IsItemActive"));
    table.hold("Intensity");
    table.setValue("Intensity", 300.0f);
    hostFrame();
    hostFrame(); // let go: one step
    EXPECT_TRUE(drew("IsItemDeactivatedAfterEdit"));
    EXPECT_TRUE(drew("TextUnformatted \"Key light\""));
    table.hover("Undo");
    hostFrame();
    EXPECT_TRUE(drew("SetTooltip \"Undo: edit Intensity of Key light\" fmt=\"%s\""));

    table.pressKey(571); // Z, with Ctrl held
    hostFrame();
    EXPECT_TRUE(drew("IsKeyPressed key=571"));
    table.click("Undo");
    hostFrame();
    hostFrame();
    EXPECT_TRUE(drew("TextUnformatted \"Light 1\"")) << "both steps undone";
    EXPECT_TRUE(drew("Text \"Solmara Addon: Undid rename Light 1.\" fmt=\"%s\""));

    table.pressKey(570); // Y: the rename again, and a few quiet seconds later the automatic save
    hostFrame();
    windows_testing::moveTheAddonsClockOn(10.0);
    hostFrame();
    EXPECT_TRUE(
        eventually([] { return std::filesystem::is_regular_file("SolmaraLights/Last session.ini"); }));
    hostFrame();

    EXPECT_TRUE(table.problems().empty()) << table.problems().front();
    std::vector<std::size_t> changed;
    const auto bytes = table.ioBytes();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != host[i]) {
            changed.push_back(i);
        }
    }
    EXPECT_EQ(changed, std::vector<std::size_t>{mouseDrawCursorByte});
    unload();
    EXPECT_FALSE(windows_testing::addonIsLoaded()); // a write still on the disk ended first
    std::filesystem::remove_all("SolmaraLights");
}

// A studio setup placed by "Place", 5 m before the camera as "Subject distance" on the page says, as one rig
// with its line; Ctrl+A (slot 314 with Ctrl from the IO object) picks every light, "Make a rig" makes them a
// rig again, "Toggle on/off" and "Dissolve" on its line, and "Undo" takes the setup's lights away: every call
// through the host's table, none through a trap, and of the IO object only MouseDrawCursor written.
TEST_F(TheAddonThroughTheHostsTable, CarriesAStudioSetupAndItsRigAndOnlyMouseDrawCursorOfItsIo) {
    const float lookingAlongY[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    std::memcpy(game.cameraSystem().orientation, lookingAlongY, sizeof lookingAlongY);
    std::filesystem::remove("SolmaraAddon.ini"); // the working directory is the host's, shared
    hostSets(-1.0e30f, -1.0e30f);
    table.io().WantTextInput = false; // no text field typed into, so that Ctrl+A is the add-on's
    pattern[wantTextInputByte] = 0;
    loadAndConnect();
    ASSERT_TRUE(drewAfterFrames("Button \"Open window\"")) << "start-up never became ready";
    table.click("Studio setups");
    hostFrame();
    table.setValue("Subject distance", 5.0f);
    hostFrame();
    table.click("Open window");
    hostFrame();
    hostFrame();
    ASSERT_TRUE(drew(
        "Combo \"Studio setup\" v=0 items=Three-point|Rembrandt|Split|Butterfly|Rim pair|Clamshell beauty"));
    table.click("Place");
    hostFrame();
    hostFrame();
    ASSERT_EQ(game.liveComponents().size(), 3u);
    EXPECT_TRUE(drew("InputText \"##Rig name\" v=\"Three-point\" size=257"));
    EXPECT_TRUE(drew("TextUnformatted \"Key light\""));
    EXPECT_TRUE(drew("Button \"Make a rig\"")) << "the placed lights are picked";
    // Every spot of it lies 5 m ahead, give or take its distances, and none at the camera.
    for (const void* placed : game.liveComponents()) {
        const auto* light = static_cast<const REDEngine::entLightComponent*>(placed);
        const float ahead = static_cast<float>(light->position[1] - game.cameraSystem().position[1]) *
                            game.coordinateFactor();
        EXPECT_GT(ahead, 2.0f);
        EXPECT_LT(ahead, 7.0f);
        EXPECT_EQ(light->lightType, 1);
    }

    table.click("Toggle on/off##rig");
    hostFrame();
    table.io().KeyCtrl = true;
    table.pressKey(546); // A, with Ctrl held
    hostFrame();
    EXPECT_TRUE(drew("IsKeyPressed key=546"));
    table.io().KeyCtrl = false;
    table.click("Make a rig");
    hostFrame();
    hostFrame();
    EXPECT_TRUE(drew("InputText \"##Rig name\" v=\"Rig 1\" size=257"));
    table.click("Dissolve");
    hostFrame();
    hostFrame();
    EXPECT_FALSE(drew("Button \"Dissolve\""));
    table.click("Undo"); // the dissolve
    hostFrame();
    table.click("Undo"); // the rig made
    hostFrame();
    table.click("Undo"); // the switch
    hostFrame();
    table.click("Undo"); // the setup
    hostFrame();
    hostFrame();
    EXPECT_TRUE(game.liveComponents().empty());

    EXPECT_TRUE(table.problems().empty()) << table.problems().front();
    EXPECT_EQ(changedIoBytes(), std::vector<std::size_t>{mouseDrawCursorByte});
    std::filesystem::remove("SolmaraAddon.ini");
}

TEST_F(TheAddonThroughTheHostsTable, CarriesTheIncompatibleGamesPage) {
    game.leaveOutSite("AOB_SOLMARA_OFFSET_CAMERASYSTEM");
    load();
    table.click("Initialize Solmara");
    hostFrame();
    ASSERT_TRUE(drewAfterFrames("Text \"This Solmara add-on is incompatible with your game version!\""));
    EXPECT_TRUE(
        drew("Text \"The following AOBs weren't found: \\nAOB_SOLMARA_OFFSET_CAMERASYSTEM\\n\" fmt=\"%s\""));
    EXPECT_TRUE(table.problems().empty()) << table.problems().front();
    EXPECT_TRUE(changedIoBytes().empty());
}

} // namespace
