// What undo and redo cost the render thread, and what the history keeps on the heap, against the stand-in
// game: the address table filled from the game's sites as start-up fills it and the light class known. Only
// the undo or the redo itself is timed; the lights are made, and the stand-in game is reset now and then
// (it keeps every block it was given), outside the timed part.

#include "addresses/address_table.h"
#include "addresses/startup_blocks.h"
#include "game/game_objects.h"
#include "game/light_class.h"
#include "lights/history/control_steps.h"
#include "lights/history/light_history.h"
#include "lights/history/light_steps.h"
#include "lights/history/studio_steps.h"
#include "lights/model/light_list.h"
#include "lights/model/light_name.h"
#include "lights/model/light_operations.h"
#include "lights/model/studio_setups.h"
#include "sandbox/standins/game/publish_game_sites.h"
#include "sandbox/standins/game/stand_in_game.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using SolmaraAddon::HistoryOutcome;
using SolmaraAddon::lightHistory;
using SolmaraAddon::lightList;

// The stand-in game looks up every block it is handed among all it was ever given: reset it before that
// list grows long enough to weigh on the figures.
constexpr std::size_t componentsBetweenResets = 2000;

class LightsInTheStandInGame {
public:
    LightsInTheStandInGame() {
        sandbox::StandInGame& game = sandbox::StandInGame::instance();
        game.reset();
        static_cast<void>(sandbox::publishGameSites(game)); // the stand-in game plants every site
        SolmaraAddon::lightClass.store(game.lightClass());
    }

    ~LightsInTheStandInGame() { restart(); }

    LightsInTheStandInGame(const LightsInTheStandInGame&) = delete;
    LightsInTheStandInGame& operator=(const LightsInTheStandInGame&) = delete;

    bool ready() const { return SolmaraAddon::findWorld() != nullptr && SolmaraAddon::lightClass.load(); }

    // `count` lights as "Create" makes them, every one named.
    void makeLights(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            REDEngine::entLightComponent* light = SolmaraAddon::createLightComponent();
            SolmaraAddon::applyNewLightDefaults(light);
            light->world = SolmaraAddon::findWorld();
            SolmaraAddon::placeAtCamera(light, SolmaraAddon::findCameraSystem());
            SolmaraAddon::update(light);
            static_cast<void>(SolmaraAddon::appendLight(light));
            static_cast<void>(
                SolmaraAddon::setLightName(lightList.back(), "Light number " + std::to_string(i)));
        }
        madeSinceReset_ += count;
    }

    // Counts the components an undo or a redo made; true when the game was reset and the lights must be
    // made again.
    bool madeComponents(std::size_t count) {
        madeSinceReset_ += count;
        sandbox::StandInGame::instance().clearCalls();
        if (madeSinceReset_ < componentsBetweenResets) {
            return false;
        }
        restart();
        return true;
    }

private:
    void restart() {
        lightList.clear();
        lightHistory.forget();
        sandbox::StandInGame::instance().reset(); // the same image, sites and objects: the table holds
        madeSinceReset_ = 0;
    }

    std::size_t madeSinceReset_ = 0;
};

double secondsOf(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

enum class Timed { undo, redo };

// `lights` lights; the step removes the middle one, or clears them all. Each iteration undoes and redoes it;
// only one of the two is timed.
void undoAndRedo(benchmark::State& state, bool clear, Timed timed) {
    LightsInTheStandInGame game;
    if (!game.ready()) {
        state.SkipWithError("the stand-in game is not set up");
        return;
    }
    const auto lights = static_cast<std::size_t>(state.range(0));
    const auto takeStep = [&] {
        game.makeLights(lights);
        if (clear) {
            SolmaraAddon::clearLightsAsAStep();
        } else {
            SolmaraAddon::removeLightAsAStep(lightList[lights / 2]);
        }
    };
    takeStep();
    const std::size_t remade = clear ? lights : 1;
    for (auto _ : state) {
        const Clock::time_point undoStart = Clock::now();
        const HistoryOutcome undone = lightHistory.undo();
        const Clock::time_point redoStart = Clock::now();
        const HistoryOutcome redone = lightHistory.redo();
        const Clock::time_point end = Clock::now();
        if (undone.result != HistoryOutcome::Result::done || redone.result != HistoryOutcome::Result::done) {
            state.SkipWithError("the step was not undone and redone");
            return;
        }
        state.SetIterationTime(secondsOf(timed == Timed::undo ? redoStart - undoStart : end - redoStart));
        if (game.madeComponents(remade)) {
            takeStep();
        }
    }
}

void undoOfARemoval(benchmark::State& state) {
    undoAndRedo(state, false, Timed::undo);
}
void redoOfARemoval(benchmark::State& state) {
    undoAndRedo(state, false, Timed::redo);
}
void undoOfAClear(benchmark::State& state) {
    undoAndRedo(state, true, Timed::undo);
}
void redoOfAClear(benchmark::State& state) {
    undoAndRedo(state, true, Timed::redo);
}

BENCHMARK(undoOfARemoval)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(redoOfARemoval)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(undoOfAClear)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(redoOfAClear)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The five lights of "Clamshell beauty" placed as one step beside `lights` lights, then undone (timed: the
// goal is 50 us at most) and redone. The camera looks along Y, so the setup stands 2 m before it.
void undoAndRedoOfASetup(benchmark::State& state, Timed timed) {
    LightsInTheStandInGame game;
    if (!game.ready()) {
        state.SkipWithError("the stand-in game is not set up");
        return;
    }
    const auto lights = static_cast<std::size_t>(state.range(0));
    const SolmaraAddon::StudioSetup& setup = SolmaraAddon::studioSetups().back();
    const auto placeIt = [&] {
        game.makeLights(lights);
        REDEngine::CameraSystem& camera = sandbox::StandInGame::instance().cameraSystem();
        const float ahead[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        std::copy(std::begin(ahead), std::end(ahead), camera.orientation);
        return SolmaraAddon::placeStudioSetupAsAStep(setup, SolmaraAddon::SetupSubject{}, 300.0f, &camera,
                                                     sandbox::StandInGame::instance().coordinateFactor())
                   .lights.size() == setup.lights.size();
    };
    if (!placeIt()) {
        state.SkipWithError("the setup was not placed");
        return;
    }
    for (auto _ : state) {
        const Clock::time_point undoStart = Clock::now();
        const HistoryOutcome undone = lightHistory.undo();
        const Clock::time_point redoStart = Clock::now();
        const HistoryOutcome redone = lightHistory.redo();
        const Clock::time_point end = Clock::now();
        if (undone.result != HistoryOutcome::Result::done || redone.result != HistoryOutcome::Result::done) {
            state.SkipWithError("the setup was not undone and redone");
            return;
        }
        state.SetIterationTime(secondsOf(timed == Timed::undo ? redoStart - undoStart : end - redoStart));
        if (game.madeComponents(setup.lights.size()) && !placeIt()) {
            state.SkipWithError("the setup was not placed again");
            return;
        }
    }
}

void undoOfASetup(benchmark::State& state) {
    undoAndRedoOfASetup(state, Timed::undo);
}
void redoOfASetup(benchmark::State& state) {
    undoAndRedoOfASetup(state, Timed::redo);
}

BENCHMARK(undoOfASetup)->Arg(0)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(redoOfASetup)->Arg(0)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

// "Lights off" over `lights` lights, every one on: the look switched and recorded as one step, then undone.
// Only one of the two is timed. Neither makes a component.
void lightsOffLook(benchmark::State& state, bool timeTheUndo) {
    LightsInTheStandInGame game;
    if (!game.ready()) {
        state.SkipWithError("the stand-in game is not set up");
        return;
    }
    game.makeLights(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const Clock::time_point lookStart = Clock::now();
        SolmaraAddon::switchLightsForALook();
        const Clock::time_point undoStart = Clock::now();
        const HistoryOutcome undone = lightHistory.undo();
        const Clock::time_point end = Clock::now();
        if (undone.result != HistoryOutcome::Result::done || lightList.front().switchedOff) {
            state.SkipWithError("the look was not undone");
            return;
        }
        state.SetIterationTime(secondsOf(timeTheUndo ? end - undoStart : undoStart - lookStart));
        sandbox::StandInGame::instance().clearCalls();
    }
}

void lightsOffAsAStep(benchmark::State& state) {
    lightsOffLook(state, false);
}
void undoOfLightsOff(benchmark::State& state) {
    lightsOffLook(state, true);
}

BENCHMARK(lightsOffAsAStep)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(undoOfLightsOff)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The heap in use, chunk overheads included; the benchmark runs on one thread, in the main arena.
std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

constexpr std::size_t memoryBudget = 512 * 1024; // for a full history of single-light steps

// A full history of 200 single-light steps, each an edit of a light named with the most characters a name
// may have (both states keep the name, and so does the step's name), or of 200 removals; or one clear of
// `lights` lights. Reports the heap the history holds.
void historyMemory(benchmark::State& state) {
    LightsInTheStandInGame game;
    if (!game.ready()) {
        state.SkipWithError("the stand-in game is not set up");
        return;
    }
    const std::int64_t kind = state.range(0);
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.madeComponents(componentsBetweenResets); // a fresh game and an empty history
        game.makeLights(kind == 2 ? 100 : SolmaraAddon::LightHistory::capacity);
        for (SolmaraAddon::LightRecord& record : lightList) {
            static_cast<void>(
                SolmaraAddon::setLightName(record, std::string(SolmaraAddon::maxLightNameLength, 'n')));
        }
        const std::size_t before = heapInUse();
        state.ResumeTiming();
        if (kind == 0) {
            for (SolmaraAddon::LightRecord& record : lightList) {
                SolmaraAddon::LightsBefore kept = SolmaraAddon::LightsBefore::of(record);
                record.component->intensity += 1.0f;
                lightHistory.step(std::move(kept), [&] {
                    std::string name = "edit Intensity of "; // as the end of an edit names it
                    name += SolmaraAddon::lightLabel(record);
                    return name;
                });
            }
        } else if (kind == 1) {
            while (!lightList.empty()) {
                SolmaraAddon::removeLightAsAStep(lightList.back());
            }
        } else {
            SolmaraAddon::clearLightsAsAStep();
        }
        state.PauseTiming();
        bytes = heapInUse() - before;
        sandbox::StandInGame::instance().clearCalls();
        state.ResumeTiming();
    }
    state.counters["history_KiB"] = static_cast<double>(bytes) / 1024.0;
    state.counters["steps"] = static_cast<double>(lightHistory.undoCount());
    if (kind != 2 && bytes > memoryBudget) {
        state.SkipWithError("a full history of single-light steps takes more than 512 KiB");
    }
}

// 0: 200 edits, 1: 200 removals, 2: a clear of 100 lights.
BENCHMARK(historyMemory)
    ->ArgName("kind")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
