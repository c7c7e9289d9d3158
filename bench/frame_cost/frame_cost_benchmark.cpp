// What one frame of the add-on costs the host: its present handler (event 75) and its overlay handler
// (event 81) with the light window and one light's editor open, drawing with real Dear ImGui, against the
// stand-in game; and the same with the lights spread over the picture, their markers shown or not, and what
// they reach outlined for none of them, the picked one or every one; and the frames that place a studio setup
// and that drag a rig by a marker. Only the two handlers are timed; ImGui's
// own NewFrame and Render, which the host pays for whatever add-ons it runs, are not. Beside them, the floor:
// Dear ImGui drawing the same window, rows in view, editor and marker shapes directly (imgui_floor.h). The
// run ends with the ratios: 256 lights and 1,000 lights against 10, and each frame against its floor.

#include "addon/notifications.h"
#include "addon/startup.h"
#include "game/game_objects.h"
#include "game/light_class.h"
#include "imgui_floor.h"

#include "camera/game_camera.h"
#include "lights/geometry/light_position.h"
#include "lights/history/light_history.h"
#include "lights/history/studio_steps.h"
#include "lights/markers/light_marker_drawing.h"
#include "lights/markers/light_markers.h"
#include "lights/markers/light_markers_overlay.h"
#include "lights/markers/light_selection.h"
#include "lights/model/follow_at_its_place.h"
#include "lights/model/light_list.h"
#include "lights/model/light_messages.h"
#include "lights/model/light_operations.h"
#include "lights/model/light_rigs.h"
#include "lights/model/studio_setups.h"
#include "lights/windows/light_list_window.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "sandbox/standins/host/stand_in_host.h"
#include "sandbox/standins/imgui/real_imgui_table.h"
#include "sandbox/standins/world/world.h"
#include "settings/published_picture_settings.h"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The sandbox's world drawn in an ImGui context of the benchmark's own with a built font atlas, through the
// real table (the headless session's finding of widgets would be timed too), the add-on started in it.
class AddonInStandIns {
public:
    AddonInStandIns() {
        context_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1600, 900);
        io.DeltaTime = 1.0f / 60.0f;
        // As a host's renderer does: a draw list past 65,536 vertices (a thousand markers) goes on with
        // offsets.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);

        sandbox::WorldOptions options;
        options.cameraToolsDelay.reset(); // started as "Initialize Solmara" starts it
        attached_ = static_cast<bool>(world_.start(options, sandbox::realImGuiTable())) &&
                    SolmaraAddon::startStartupThread();
        SolmaraAddon::waitForStartupRuns();
    }

    ~AddonInStandIns() {
        SolmaraAddon::clearLights();
        world_.stop();
        ImGui::DestroyContext(context_);
    }

    AddonInStandIns(const AddonInStandIns&) = delete;
    AddonInStandIns& operator=(const AddonInStandIns&) = delete;

    bool ready() const { return attached_ && SolmaraAddon::lightClass.load() != nullptr; }

    // The lights made as "Create light" and "Create" make them, the first one's editor open.
    void makeLights(int count) {
        for (int i = 0; i < count; ++i) {
            REDEngine::entLightComponent* component = SolmaraAddon::createLightComponent();
            SolmaraAddon::applyNewLightDefaults(component);
            SolmaraAddon::placeAtCamera(component, SolmaraAddon::findCameraSystem());
            component->world = SolmaraAddon::findWorld();
            SolmaraAddon::update(component);
            static_cast<void>(SolmaraAddon::appendLight(component));
        }
        if (!SolmaraAddon::lightList.empty()) {
            SolmaraAddon::lightList.front().editorOpen = true;
        }
        SolmaraAddon::showLightWindow = true;
    }

    // The lights spread over the picture, 4 to 12 m before the camera, where each gets a marker.
    static void spreadTheLights() {
        const REDEngine::CameraSystem& camera = sandbox::StandInGame::instance().cameraSystem();
        const float factor = sandbox::StandInGame::instance().coordinateFactor();
        int i = 0;
        for (SolmaraAddon::LightRecord& record : SolmaraAddon::lightList) {
            const float metres[3] = {static_cast<float>(i % 16 - 8) * 0.5f, 4.0f + static_cast<float>(i % 9),
                                     static_cast<float>(i / 16 % 8 - 4) * 0.35f};
            SolmaraAddon::FixedPointPosition position;
            for (std::size_t axis = 0; axis < 3; ++axis) {
                position[axis] = camera.position[axis] + static_cast<std::int32_t>(metres[axis] / factor);
            }
            SolmaraAddon::writeLightPosition(*record.component, position);
            ++i;
        }
    }

    // Every light stuck to the camera, in the lens or at its own place beside it.
    void stickEveryLight(bool atItsPlace) {
        for (SolmaraAddon::LightRecord& record : SolmaraAddon::lightList) {
            record.followAtItsPlace = atItsPlace;
            record.stickToCamera = true;
            SolmaraAddon::stickChoiceChanged(record, SolmaraAddon::findCameraSystem());
        }
    }

    // The game camera a little further on, and turned a little further, than in the frame before.
    static void moveTheCamera() {
        REDEngine::CameraSystem& camera = sandbox::StandInGame::instance().cameraSystem();
        camera.position[0] = (camera.position[0] + 1000) % 1000000; // never near the world's edge
        camera.orientation[2] = 0.1f * static_cast<float>(camera.position[0] % 7);
        camera.orientation[3] = 1.0f;
    }

    // The camera looking along Y from where it stands, as a photographer faces the subject.
    static void levelTheCamera() {
        REDEngine::CameraSystem& camera = sandbox::StandInGame::instance().cameraSystem();
        const float ahead[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        std::copy(std::begin(ahead), std::end(ahead), camera.orientation);
    }

    // Where the marker of the light at this place of the list is held; none when it has none.
    static std::optional<ImVec2> markerGripOf(std::size_t place) {
        const ImVec2 size = ImGui::GetIO().DisplaySize;
        const auto view = SolmaraAddon::lightMarkersView(nullptr, size.x, size.y);
        if (!view) {
            return std::nullopt;
        }
        std::vector<SolmaraAddon::LightMarker> described;
        SolmaraAddon::describeLightMarkers(SolmaraAddon::lightList, *view, 0.0f, described);
        for (const SolmaraAddon::LightMarker& marker : described) {
            if (marker.place == place && marker.kind == SolmaraAddon::LightMarker::Kind::disc) {
                const SolmaraAddon::PicturePoint grip = SolmaraAddon::markerGrip(marker);
                return ImVec2(grip.x, grip.y);
            }
        }
        return std::nullopt;
    }

    // One frame; how long the add-on's two handlers took in it.
    Clock::duration frame() {
        sandbox::StandInHost& host = world_.host();
        ImGui::NewFrame();
        const Clock::time_point overlayStart = Clock::now();
        host.raiseOverlayEvent();
        const Clock::duration overlay = Clock::now() - overlayStart;
        sandbox::renderRealImGuiFrame();
        const Clock::time_point presentStart = Clock::now();
        host.presentFrame();
        const Clock::duration present = Clock::now() - presentStart;
        world_.game().clearCalls(); // the stand-in's record would grow without end
        return overlay + present;
    }

private:
    ImGuiContext* context_ = nullptr;
    sandbox::World world_;
    bool attached_ = false;
};

void addonFrameWithLights(benchmark::State& state) {
    AddonInStandIns addon;
    if (!addon.ready()) {
        state.SkipWithError("the add-on did not start in its stand-ins");
        return;
    }
    addon.makeLights(static_cast<int>(state.range(0)));
    for (int i = 0; i < 3; ++i) {
        addon.frame(); // windows appear and size themselves in their first frames
    }
    for (auto _ : state) {
        state.SetIterationTime(std::chrono::duration<double>(addon.frame()).count());
    }
}

// Every light stuck to the moving camera: in the lens (0), the bytes copied, or at its place (1), placed
// from the camera's pose by both handlers.
void addonFrameWithStuckLights(benchmark::State& state) {
    AddonInStandIns addon;
    if (!addon.ready()) {
        state.SkipWithError("the add-on did not start in its stand-ins");
        return;
    }
    addon.makeLights(static_cast<int>(state.range(0)));
    addon.stickEveryLight(state.range(1) == 1);
    for (int i = 0; i < 3; ++i) {
        addon.frame();
    }
    for (auto _ : state) {
        AddonInStandIns::moveTheCamera();
        state.SetIterationTime(std::chrono::duration<double>(addon.frame()).count());
    }
}

// The lights over the picture, their markers shown (1) or not (0).
void addonFrameWithMarkers(benchmark::State& state) {
    AddonInStandIns addon;
    if (!addon.ready()) {
        state.SkipWithError("the add-on did not start in its stand-ins");
        return;
    }
    addon.makeLights(static_cast<int>(state.range(0)));
    AddonInStandIns::spreadTheLights();
    SolmaraAddon::PictureSettings settings;
    settings.showLights = state.range(1) == 1;
    SolmaraAddon::pictureSettings.set(settings);
    for (int i = 0; i < 3; ++i) {
        addon.frame();
    }
    for (auto _ : state) {
        state.SetIterationTime(std::chrono::duration<double>(addon.frame()).count());
    }
    SolmaraAddon::pictureSettings.set(SolmaraAddon::PictureSettings{});
}

// The lights over the picture with their markers, a point light, a spot and an area light in turn shining
// down, and what they reach outlined: none (0), only the first light's, picked by its marker (1), or every
// light's with "Show what lights reach" (2).
void addonFrameWithOutlines(benchmark::State& state) {
    AddonInStandIns addon;
    if (!addon.ready()) {
        state.SkipWithError("the add-on did not start in its stand-ins");
        return;
    }
    addon.makeLights(static_cast<int>(state.range(0)));
    AddonInStandIns::spreadTheLights();
    const float down[4] = {-0.70710677f, 0.0f, 0.0f, 0.70710677f};
    int i = 0;
    for (SolmaraAddon::LightRecord& record : SolmaraAddon::lightList) {
        REDEngine::entLightComponent& light = *record.component;
        light.lightType = i++ % 3;
        light.radius = 2.5f;
        std::memcpy(light.orientation, down, sizeof down);
    }
    const std::int64_t outlined = state.range(1);
    SolmaraAddon::PictureSettings settings;
    settings.showReach = outlined == 2;
    SolmaraAddon::pictureSettings.set(settings);
    if (outlined == 1) {
        SolmaraAddon::pickLight(SolmaraAddon::lightList.front());
    }
    for (int frame = 0; frame < 3; ++frame) {
        addon.frame();
    }
    for (auto _ : state) {
        state.SetIterationTime(std::chrono::duration<double>(addon.frame()).count());
    }
    SolmaraAddon::forgetPickedLights();
    SolmaraAddon::pictureSettings.set(SolmaraAddon::PictureSettings{});
}

BENCHMARK(addonFrameWithOutlines)
    ->ArgsProduct({{10, 100, 256}, {0, 1, 2}})
    ->ArgNames({"lights", "outlined"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The frame in which "Place" makes the five lights of "Clamshell beauty" beside `lights` lights over the
// picture, the setup made as the button makes it, inside the overlay event's time; undone after the frame,
// untimed, so that each frame places it anew.
void addonFrameThatPlacesASetup(benchmark::State& state) {
    AddonInStandIns addon;
    if (!addon.ready()) {
        state.SkipWithError("the add-on did not start in its stand-ins");
        return;
    }
    AddonInStandIns::levelTheCamera();
    addon.makeLights(static_cast<int>(state.range(0)));
    AddonInStandIns::spreadTheLights();
    for (int i = 0; i < 3; ++i) {
        addon.frame();
    }
    const SolmaraAddon::StudioSetup& setup = SolmaraAddon::studioSetups().back();
    const float factor = sandbox::StandInGame::instance().coordinateFactor();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const SolmaraAddon::PlacedSetup placed = SolmaraAddon::placeStudioSetupAsAStep(
            setup, SolmaraAddon::SetupSubject{}, 300.0f, SolmaraAddon::findCameraSystem(), factor);
        const Clock::duration placing = Clock::now() - start;
        const Clock::duration frame = addon.frame();
        state.SetIterationTime(std::chrono::duration<double>(placing + frame).count());
        if (placed.lights.size() != setup.lights.size()) {
            state.SkipWithError("the setup was not placed");
            return;
        }
        static_cast<void>(SolmaraAddon::lightHistory.undo());
        // One notification a placing: a player places one setup at a time, not one a frame.
        static_cast<void>(SolmaraAddon::takeLightMessages());
        SolmaraAddon::clearNotificationsForTesting();
        sandbox::StandInGame::instance().clearCalls();
    }
}

// A rig of 16 lights over the picture, all picked, dragged by the marker of one of them: each frame the
// mouse moves a pixel and every light of the rig moves, is updated and has its marker described again.
void addonFrameThatMovesARigByItsMarker(benchmark::State& state) {
    AddonInStandIns addon;
    if (!addon.ready()) {
        state.SkipWithError("the add-on did not start in its stand-ins");
        return;
    }
    AddonInStandIns::levelTheCamera();
    const int rig = 16;
    addon.makeLights(static_cast<int>(state.range(0)));
    AddonInStandIns::spreadTheLights();
    std::vector<SolmaraAddon::LightId> members;
    for (int i = 0; i < rig; ++i) {
        members.push_back(
            SolmaraAddon::lightList[static_cast<std::size_t>(i) * 4].id); // spread over the picture
    }
    static_cast<void>(SolmaraAddon::makeRig(members, "Rig 1"));
    SolmaraAddon::pickLights(members);
    SolmaraAddon::PictureSettings settings;
    settings.showLights = true;
    SolmaraAddon::pictureSettings.set(settings);
    SolmaraAddon::lightList.front().editorOpen = false; // the editor would lie over markers
    const std::optional<ImVec2> grip = AddonInStandIns::markerGripOf(4);
    if (!grip) {
        state.SkipWithError("the dragged light has no marker");
        return;
    }
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = *grip;
    for (int i = 0; i < 3; ++i) {
        addon.frame(); // the mouse rests on the marker, so that its window is the one under it
    }
    const SolmaraAddon::FixedPointPosition start =
        SolmaraAddon::readLightPosition(*SolmaraAddon::lightList[4].component);
    io.MouseDown[0] = true;
    addon.frame(); // pressed: the rig is held

    float step = 1.0f;
    for (auto _ : state) {
        io.MousePos.x += step;
        step = -step;
        state.SetIterationTime(std::chrono::duration<double>(addon.frame()).count());
    }
    io.MousePos.x += 3.0f; // away from where the drag began, whatever the count of frames
    addon.frame();
    io.MouseDown[0] = false;
    addon.frame(); // let go: one step
    if (SolmaraAddon::readLightPosition(*SolmaraAddon::lightList[4].component) == start ||
        SolmaraAddon::lightHistory.nextUndo() != std::string_view("move 16 lights")) {
        state.SkipWithError("the rig was not moved by its marker");
    }
    SolmaraAddon::pictureSettings.set(SolmaraAddon::PictureSettings{});
}

// Dear ImGui alone drawing what the add-on's frame of addonFrameWithMarkers shows: its floor.
void imguiFloorOfTheFrame(benchmark::State& state) {
    AddonInStandIns addon;
    if (!addon.ready()) {
        state.SkipWithError("the add-on did not start in its stand-ins");
        return;
    }
    const int lights = static_cast<int>(state.range(0));
    addon.makeLights(lights);
    AddonInStandIns::spreadTheLights();
    std::vector<frame_cost::FloorMarker> markers;
    if (state.range(1) == 1) {
        SolmaraAddon::PictureSettings settings;
        settings.showLights = true;
        SolmaraAddon::pictureSettings.set(settings);
        const ImVec2 size = ImGui::GetIO().DisplaySize;
        if (const auto view = SolmaraAddon::lightMarkersView(nullptr, size.x, size.y)) {
            std::vector<SolmaraAddon::LightMarker> described;
            SolmaraAddon::describeLightMarkers(SolmaraAddon::lightList, *view, 0.0f, described);
            for (const SolmaraAddon::LightMarker& marker : described) {
                markers.push_back({ImVec2(marker.centre.x, marker.centre.y), marker.color});
            }
        }
        SolmaraAddon::pictureSettings.set(SolmaraAddon::PictureSettings{});
    }
    const auto frame = [&] {
        ImGui::NewFrame();
        const Clock::time_point start = Clock::now();
        frame_cost::drawFloorFrame(lights, markers);
        const Clock::duration drawn = Clock::now() - start;
        ImGui::Render();
        return drawn;
    };
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    for (auto _ : state) {
        state.SetIterationTime(std::chrono::duration<double>(frame()).count());
    }
}

BENCHMARK(addonFrameWithMarkers)
    ->ArgsProduct({{0, 10, 100, 256, 1000}, {0, 1}})
    ->ArgNames({"lights", "markers"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(imguiFloorOfTheFrame)
    ->ArgsProduct({{10, 256, 1000}, {0, 1}})
    ->ArgNames({"lights", "markers"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(addonFrameThatPlacesASetup)
    ->Arg(0)
    ->Arg(100)
    ->ArgName("lights")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(addonFrameThatMovesARigByItsMarker)
    ->Arg(64)
    ->Arg(256)
    ->ArgName("lights")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(addonFrameWithStuckLights)
    ->ArgsProduct({{10, 100, 200}, {0, 1}})
    ->ArgNames({"lights", "atItsPlace"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(addonFrameWithLights)
    ->Arg(1)
    ->Arg(10)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The console report, keeping each benchmark's time per iteration for the ratios printed after the last run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                microseconds_[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations) * 1e6;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const {
        const auto frame = [this](const char* name, int lights, int markers) {
            const auto found = microseconds_.find(std::string(name) + "/lights:" + std::to_string(lights) +
                                                  "/markers:" + std::to_string(markers) + "/manual_time");
            return found != microseconds_.end() ? found->second : 0.0;
        };
        const auto ratio = [](double a, double b) { return b > 0.0 ? a / b : 0.0; };
        for (const int markers : {0, 1}) {
            const char* shown = markers == 1 ? "markers on " : "markers off";
            const double ten = frame("addonFrameWithMarkers", 10, markers);
            std::printf("%s: 256 lights / 10 lights = %.2f (goal <= 1.5), 1000 lights / 10 lights = %.2f\n",
                        shown, ratio(frame("addonFrameWithMarkers", 256, markers), ten),
                        ratio(frame("addonFrameWithMarkers", 1000, markers), ten));
            for (const int lights : {10, 256, 1000}) {
                const double floor = frame("imguiFloorOfTheFrame", lights, markers);
                std::printf(
                    "%s, %4d lights: frame %.1f us, Dear ImGui's floor %.1f us, frame / floor = %.2f\n",
                    shown, lights, frame("addonFrameWithMarkers", lights, markers), floor,
                    ratio(frame("addonFrameWithMarkers", lights, markers), floor));
            }
        }
    }

private:
    std::map<std::string, double> microseconds_;
};

} // namespace

// In a folder of its own: the add-on writes its log and reads its settings in the working folder.
int main(int argc, char** argv) {
    std::error_code failed;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(failed) / "solmara-frame-cost";
    std::filesystem::create_directories(folder, failed);
    std::filesystem::current_path(folder, failed);
    if (failed) {
        std::fprintf(stderr, "cannot work in %s\n", folder.string().c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
