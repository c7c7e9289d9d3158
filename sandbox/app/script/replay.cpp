#include "sandbox/app/script/replay.h"

#include "sandbox/app/file_output.h"
#include "sandbox/app/render/imgui_opengl.h"
#include "sandbox/app/render/offscreen_gl_context.h"
#include "sandbox/app/render/scene_lights.h"
#include "sandbox/app/render/world_renderer.h"
#include "sandbox/app/script/replay_stage.h"
#include "sandbox/app/script/replay_steps.h"
#include "sandbox/app/script/replay_summary.h"
#include "sandbox/app/world_options.h"
#include "sandbox/standins/game/stand_in_game.h"
#include "sandbox/standins/imgui/headless_imgui_session.h"
#include "sandbox/standins/imgui/overlay_windows.h"
#include "sandbox/standins/world/world.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace sandbox::program {
namespace {

constexpr double frameSeconds = 1.0 / 60.0;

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

class Replayer final : public ReplayStage {
public:
    Replayer(const ReplayScript& script, const ReplayOptions& options) : script_(script), options_(options) {}

    ~Replayer() override {
        world_.stop();
        if (imguiOpenGl_) {
            shutdownImGuiOpenGl();
        }
        session_.reset();
        renderer_.reset();
        context_.reset();
        if (!previousDirectory_.empty()) {
            std::error_code ignored;
            std::filesystem::current_path(previousDirectory_, ignored);
        }
    }

    Replayer(const Replayer&) = delete;
    Replayer& operator=(const Replayer&) = delete;

    // The stage the steps run on (replay_stage.h), with frame() and screenshotPath() below.
    SandboxWorld& world() override { return world_; }
    HeadlessImGuiSession& session() override { return *session_; }
    void startMotion(const Motion& motion) override { motion_ = motion; }
    int motionFramesLeft() const override { return motion_.framesLeft; }
    void placeWindow(const std::string& name, ImVec2 at) override {
        placement_ = Placement{name, at};
        placementError_.clear();
    }
    const std::string& placementError() const override { return placementError_; }
    const Image& compositePicture() const override { return compositePicture_; }

    ReplayOutcome run() {
        outcome_.lens = {1.0471976f, script_.settings.width, script_.settings.height};
        std::string error;
        if (!setUp(error)) {
            outcome_.error = error;
            return finish();
        }
        outcome_.coordinateFactor = world_.coordinateFactor();
        for (const ScriptStep& step : script_.steps) {
            const bool done = stepKind(step.kind).run(*this, step, error);
            StepRecord record = recordOf(step);
            if (step.kind == StepKind::screenshot && done) {
                record.screenshot = screenshotPath(step.text);
            }
            if (options_.afterStep) {
                const StepPictures shot{worldPicture_, compositePicture_};
                options_.afterStep(record, step.kind == StepKind::screenshot && done ? &shot : nullptr);
            }
            outcome_.steps.push_back(std::move(record));
            if (!done) {
                outcome_.error = describe(step) + ": " + error;
                outcome_.stoppedAtLine = step.line;
                return finish();
            }
        }
        outcome_.completed = true;
        return finish();
    }

private:
    bool setUp(std::string& error) {
        std::error_code failed;
        const std::filesystem::path out = std::filesystem::absolute(options_.outputDirectory, failed);
        if (!failed) {
            std::filesystem::create_directories(out, failed);
        }
        if (failed) {
            error = "cannot make the output folder \"" + options_.outputDirectory + "\": " + failed.message();
            return false;
        }
        outputDirectory_ = out;
        // The folder stands for the game's working folder, where the add-on keeps its settings file, its
        // log and its light sets; each run starts from a game without them.
        std::filesystem::remove(out / "SolmaraAddon.ini", failed);
        std::filesystem::remove(out / "SolmaraAddon.log", failed);
        std::filesystem::remove_all(out / "SolmaraLights", failed);
        previousDirectory_ = std::filesystem::current_path(failed);
        if (!failed) {
            std::filesystem::current_path(out, failed);
        }
        if (failed) {
            previousDirectory_.clear();
            error = "cannot enter the output folder \"" + out.string() + "\": " + failed.message();
            return false;
        }

        const ScriptSettings& settings = script_.settings;
        context_ = OffscreenGlContext::create(settings.width, settings.height);
        if (!context_) {
            error = "Mesa's offscreen OpenGL 3.3 context cannot be made";
            return false;
        }
        renderer_ = WorldRenderer::create(OffscreenGlContext::lookup(), error);
        if (!renderer_) {
            return false;
        }
        session_ = std::make_unique<HeadlessImGuiSession>(
            ImVec2(static_cast<float>(settings.width), static_cast<float>(settings.height)),
            static_cast<float>(frameSeconds));
        if (!initImGuiOpenGl(OffscreenGlContext::lookup())) {
            error = "Dear ImGui's OpenGL backend does not start in the offscreen context";
            return false;
        }
        imguiOpenGl_ = true;
        return world_.start(worldOptionsFrom(settings), session_->table(), error);
    }

    std::string screenshotPath(const std::string& name) const override {
        return (outputDirectory_ / (name + ".png")).string();
    }

    void frame(bool picture = false) override {
        if (motion_.framesLeft > 0) {
            world_.setCameraPose(world_.cameraPose().moved(motion_.step).turned(motion_.yaw, motion_.pitch));
            --motion_.framesLeft;
        }
        world_.beforeFrame(seconds_);
        beginImGuiOpenGlFrame();
        session_->frame([&] {
            placePendingWindow();
            world_.drawOverlay();
        });
        world_.present();
        windows_ = shownWindows();
        if (picture) {
            renderer_->draw(world_scene_, world_.cameraPose(), outcome_.lens,
                            liveSceneLights(world_.coordinateFactor()));
            worldPicture_ = renderer_->readPixels(outcome_.lens.width, outcome_.lens.height);
            renderImGuiOpenGl(ImGui::GetDrawData());
            compositePicture_ = renderer_->readPixels(outcome_.lens.width, outcome_.lens.height);
        }
        seconds_ += frameSeconds;
        ++outcome_.frames;
    }

    void placePendingWindow() {
        if (!placement_) {
            return;
        }
        if (ImGui::FindWindowByName(placement_->name.c_str()) == nullptr) {
            placementError_ = "no window \"" + placement_->name + "\" to place";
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
        record.texts = session_ ? session_->texts() : std::vector<std::string>{};
        record.buttons = session_ ? session_->buttons() : std::vector<std::string>{};
        record.camera = world_.cameraPose();
        return record;
    }

    ReplayOutcome finish() {
        if (!outputDirectory_.empty()) {
            outcome_.summaryPath = (outputDirectory_ / "summary.txt").string();
            std::string reason;
            if (!writeFile(outcome_.summaryPath, summaryText(outcome_, options_.scriptName, world_),
                           reason)) {
                outcome_.completed = false;
                outcome_.error += (outcome_.error.empty() ? "" : "; ") + std::string("cannot write \"") +
                                  outcome_.summaryPath + "\": " + reason;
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
    std::filesystem::path outputDirectory_;
    std::filesystem::path previousDirectory_;

    std::unique_ptr<OffscreenGlContext> context_;
    std::unique_ptr<WorldRenderer> renderer_;
    std::unique_ptr<HeadlessImGuiSession> session_;
    bool imguiOpenGl_ = false;
    SandboxWorld world_;
    WorldScene world_scene_ = defaultWorld();

    double seconds_ = 0;
    Motion motion_;
    std::optional<Placement> placement_;
    std::string placementError_;
    std::vector<std::string> windows_;
    Image worldPicture_;
    Image compositePicture_;
    std::size_t callsSeen_ = 0;
    LightNames names_;
};

} // namespace

ReplayOutcome runReplay(const ReplayScript& script, const ReplayOptions& options) {
    Replayer replayer(script, options);
    return replayer.run();
}

} // namespace sandbox::program
