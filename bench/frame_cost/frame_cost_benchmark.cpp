// What one frame of the add-on costs the host: its present handler (event 75) and its overlay handler
// (event 81) with the light window and one light's editor open, drawing with real Dear ImGui, against the
// stand-in game; and the same with the lights spread over the picture, their markers shown or not. Only the
// two handlers are timed; ImGui's own NewFrame and Render, which the host pays for whatever add-ons it runs,
// are not.

#include "addon/startup.h"
#include "game/game_objects.h"
#include "game/light_class.h"
#include "lights/geometry/light_position.h"
#include "lights/model/follow_at_its_place.h"
#include "lights/model/light_list.h"
#include "lights/model/light_operations.h"
#include "lights/windows/light_list_window.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "sandbox/standins/host/stand_in_host.h"
#include "sandbox/standins/imgui/real_imgui_table.h"
#include "sandbox/standins/world/world.h"
#include "settings/published_picture_settings.h"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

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

BENCHMARK(addonFrameWithMarkers)
    ->ArgsProduct({{0, 10, 100, 256}, {0, 1}})
    ->ArgNames({"lights", "markers"})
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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
