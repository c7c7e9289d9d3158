// The headless replay (replay.h): a script's steps on the headless world, drawn offscreen, with the records
// and pictures of each step and the summary at the end.
//
// Index of this file:
//   [SECTION] What a frame showed
//   [SECTION] The replay: its run, its stage, its set-up and its records
//   [SECTION] Running one

#include "sandbox/app/script/replay.h"

#include "lightsets/automatic_save.h"
#include "lightsets/light_sets.h"
#include "sandbox/app/file_output.h"
#include "sandbox/app/render/imgui_opengl.h"
#include "sandbox/app/render/offscreen_gl_context.h"
#include "sandbox/app/render/png_file.h"
#include "sandbox/app/render/scene_lights.h"
#include "sandbox/app/render/world_renderer.h"
#include "sandbox/app/script/output_folder.h"
#include "sandbox/app/script/replay_stage.h"
#include "sandbox/app/script/replay_steps.h"
#include "sandbox/app/script/replay_summary.h"
#include "sandbox/app/world_options.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "sandbox/standins/imgui/overlay_windows.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace sandbox::app {
namespace {

// [SECTION] What a frame showed
// The windows a user sees at the end of a frame, by name: top-level windows and popups, not tooltips or a
// combo's list.
std::vector<std::string> shownWindows() {
    std::vector<std::string> names;
    for (const OverlayWindow& window : overlayWindows()) {
        if (!window.tooltip && !window.name.starts_with("##")) {
            names.push_back(window.name);
        }
    }
    return names;
}

// [SECTION] The replay: its run, its stage, its set-up and its records
class Replayer final : public ReplayStage {
public:
    Replayer(const ReplayScript& script, const ReplayOptions& options) : script_(script), options_(options) {}

    ~Replayer() override {
        world_.stop();
        if (imguiOpenGl_) {
            shutdownImGuiOpenGl();
        }
        renderer_.reset();
        context_.reset();
    }

    Replayer(const Replayer&) = delete;
    Replayer& operator=(const Replayer&) = delete;

    ReplayOutcome run() {
        outcome_.lens = {1.0471976f, script_.settings.width, script_.settings.height};
        if (Result<> ready = setUp(); !ready) {
            outcome_.error = ready.error();
            return finish();
        }
        outcome_.coordinateFactor = world_.coordinateFactor();
        for (const ScriptStep& step : script_.steps) {
            const Result<> done = stepKind(step.kind).run(*this, step);
            // A write of the automatic save that a step began ends before the next step looks at the
            // folder, so that each replay shows the same; the add-on's frames never wait for it.
            SolmaraAddon::automaticSave.waitUntilWritten();
            const bool pictured = step.kind == StepKind::screenshot && done;
            StepRecord record = recordOf(step);
            if (pictured) {
                record.screenshot = screenshotPath(step.text);
            }
            if (options_.afterStep) {
                const StepPictures shot{worldPicture_, compositePicture_};
                options_.afterStep(record, pictured ? &shot : nullptr);
            }
            outcome_.steps.push_back(std::move(record));
            if (!done) {
                outcome_.error = describe(step) + ": " + done.error();
                outcome_.stoppedAtLine = step.line;
                return finish();
            }
        }
        if (world_.mouseHeld()) {
            outcome_.error = "the script ends with a marker still held down by a drag-marker ... hold: a "
                             "release step lets go of it";
            return finish();
        }
        outcome_.completed = true;
        return finish();
    }

private:
    // The stage the steps run on (replay_stage.h).
    World& world() override { return world_; }
    void placeWindow(const std::string& name, ImVec2 at) override {
        placement_ = Placement{name, at};
        placementOutcome_ = {};
    }
    const Result<>& placementOutcome() const override { return placementOutcome_; }

    Result<> screenshot(const std::string& name) override {
        world_.frame();
        renderer_->draw(scene_, world_.cameraPose(), outcome_.lens,
                        liveSceneLights(world_.coordinateFactor()));
        worldPicture_ = renderer_->readPixels(outcome_.lens.width, outcome_.lens.height);
        renderImGuiOpenGl(ImGui::GetDrawData());
        compositePicture_ = renderer_->readPixels(outcome_.lens.width, outcome_.lens.height);
        if (Result<> written = writePng(screenshotPath(name), compositePicture_); !written) {
            return failure("cannot write \"" + screenshotPath(name) + "\": " + written.error());
        }
        return {};
    }

    std::string screenshotPath(const std::string& name) const { return folder_->file(name + ".png"); }

    // The output folder entered, then Mesa's offscreen context with the world's renderer, the headless
    // world and Dear ImGui's OpenGL backend.
    Result<> setUp() {
        Result<std::unique_ptr<OutputFolder>> folder =
            OutputFolder::enter(options_.outputDirectory, options_.lightSetsDirectory);
        if (!folder) {
            outcome_.badInput = true;
            return failure(folder.error());
        }
        folder_ = std::move(*folder);
        const ScriptSettings& settings = script_.settings;
        context_ = OffscreenGlContext::create(settings.width, settings.height);
        if (!context_) {
            return failure("Mesa's offscreen OpenGL 3.3 context cannot be made");
        }
        Result<std::unique_ptr<WorldRenderer>> renderer = WorldRenderer::create(OffscreenGlContext::lookup());
        if (!renderer) {
            return failure(renderer.error());
        }
        renderer_ = std::move(*renderer);
        const ImVec2 display(static_cast<float>(settings.width), static_cast<float>(settings.height));
        if (Result<> started = world_.startHeadless(worldOptionsFrom(settings), display); !started) {
            return started;
        }
        if (!initImGuiOpenGl(OffscreenGlContext::lookup())) {
            return failure("Dear ImGui's OpenGL backend does not start in the offscreen context");
        }
        imguiOpenGl_ = true;
        world_.setFrameHooks({[] { beginImGuiOpenGlFrame(); }, [this] { placePendingWindow(); },
                              [this] {
                                  windows_ = shownWindows();
                                  ++outcome_.frames;
                              }});
        return {};
    }

    void placePendingWindow() {
        if (!placement_) {
            return;
        }
        if (ImGui::FindWindowByName(placement_->name.c_str()) == nullptr) {
            placementOutcome_ = failure("no window \"" + placement_->name + "\" to place");
        } else {
            ImGui::SetWindowPos(placement_->name.c_str(), placement_->at);
        }
        placement_.reset();
    }

    StepRecord recordOf(const ScriptStep& step) {
        StepRecord record;
        record.step = step;
        record.frame = outcome_.frames;
        const std::vector<GameCall> calls = StandInGame::instance().calls();
        if (callsSeen_ <= calls.size()) {
            record.calls.assign(calls.begin() + static_cast<std::ptrdiff_t>(callsSeen_), calls.end());
        }
        callsSeen_ = calls.size();
        record.callSummary = describeCalls(record.calls, names_); // names the new lights in call order
        record.lights = takeInventory(names_);
        record.windows = windows_;
        if (const HeadlessImGuiSession* session = world_.session()) {
            record.texts = session->texts();
            record.buttons = session->buttons();
        }
        record.camera = world_.cameraPose();
        return record;
    }

    // The sets at the end, once the automatic save has written what it began.
    void recordLightSets() {
        SolmaraAddon::automaticSave.waitUntilWritten();
        std::vector<std::string> names;
        static_cast<void>(SolmaraAddon::listLightSets(names)); // a folder that cannot be read lists none
        for (const std::string& name : names) {
            std::error_code failed;
            const std::uintmax_t bytes = std::filesystem::file_size(SolmaraAddon::lightSetPath(name), failed);
            outcome_.lightSets.push_back({name, SolmaraAddon::lightsInSet(name), failed ? 0 : bytes});
        }
    }

    ReplayOutcome finish() {
        if (folder_) {
            recordLightSets();
            outcome_.summaryPath = folder_->file("summary.txt");
            const Result<> written =
                writeFile(outcome_.summaryPath, summaryText(outcome_, options_.scriptName, world_));
            if (!written) {
                outcome_.completed = false;
                outcome_.error += (outcome_.error.empty() ? "" : "; ") + std::string("cannot write \"") +
                                  outcome_.summaryPath + "\": " + written.error();
                outcome_.summaryPath.clear();
            }
        }
        return std::move(outcome_);
    }

    struct Placement {
        std::string name;
        ImVec2 at;
    };

    const ReplayScript& script_;
    const ReplayOptions& options_;
    ReplayOutcome outcome_;
    std::unique_ptr<OutputFolder> folder_;

    std::unique_ptr<OffscreenGlContext> context_;
    std::unique_ptr<WorldRenderer> renderer_;
    bool imguiOpenGl_ = false;
    World world_;
    WorldScene scene_ = defaultWorld();

    std::optional<Placement> placement_;
    Result<> placementOutcome_;
    std::vector<std::string> windows_;
    Image worldPicture_;
    Image compositePicture_;
    std::size_t callsSeen_ = 0;
    LightNames names_;
};

} // namespace

// [SECTION] Running one
ReplayOutcome runReplay(const ReplayScript& script, const ReplayOptions& options) {
    Replayer replayer(script, options);
    return replayer.run();
}

} // namespace sandbox::app
