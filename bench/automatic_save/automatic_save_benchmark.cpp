// What the automatic save costs the render thread, against the stand-in game in a scratch folder of its own:
// the lights taken for a write (the one thing a frame does for it), a whole frame that begins a write, and
// the frames drawn while a write is on the disk, beside the time that write took on its own thread.

#include "addresses/address_table.h"
#include "addresses/startup_blocks.h"
#include "game/game_objects.h"
#include "game/light_class.h"
#include "lights/model/light_list.h"
#include "lights/model/light_name.h"
#include "lights/model/light_operations.h"
#include "lightsets/automatic_save.h"
#include "lightsets/light_sets.h"
#include "sandbox/standins/game/publish_game_sites.h"
#include "sandbox/standins/game/stand_in_game.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using SolmaraAddon::lightList;

constexpr double frameSeconds = 1.0 / 60.0;
constexpr double snapshotBudgetMicroseconds = 50.0;

double microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

// `count` named lights as "Create" makes them, in a working folder of the benchmark's own.
class LightsToSave {
public:
    explicit LightsToSave(std::size_t count)
        : folder_(std::filesystem::temp_directory_path() /
                  ("solmara-automatic-save-" + std::to_string(count))),
          previous_(std::filesystem::current_path()) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
        sandbox::StandInGame& game = sandbox::StandInGame::instance();
        game.reset();
        static_cast<void>(sandbox::publishGameSites(game)); // the stand-in game plants every site
        SolmaraAddon::lightClass.store(game.lightClass());
        for (std::size_t i = 0; i < count; ++i) {
            REDEngine::entLightComponent* light = SolmaraAddon::createLightComponent();
            if (light == nullptr) {
                return;
            }
            SolmaraAddon::applyNewLightDefaults(light);
            light->world = SolmaraAddon::findWorld();
            SolmaraAddon::update(light);
            static_cast<void>(SolmaraAddon::appendLight(light));
            static_cast<void>(
                SolmaraAddon::setLightName(lightList.back(), "Light number " + std::to_string(i)));
        }
    }
    ~LightsToSave() {
        lightList.clear();
        sandbox::StandInGame::instance().reset();
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }
    LightsToSave(const LightsToSave&) = delete;
    LightsToSave& operator=(const LightsToSave&) = delete;

    bool ready(std::size_t count) const { return lightList.size() == count; }

private:
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

// What a frame hands the write: every light's bytes and record.
void snapshotOfTheLights(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    LightsToSave lights(count);
    if (!lights.ready(count)) {
        state.SkipWithError("the stand-in game made too few lights");
        return;
    }
    benchmark::DoNotOptimize(SolmaraAddon::takeLightsSnapshot()); // the first one meets cold caches
    double total = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        SolmaraAddon::LightsSnapshot snapshot = SolmaraAddon::takeLightsSnapshot();
        const Clock::time_point end = Clock::now();
        benchmark::DoNotOptimize(snapshot);
        total += microseconds(end - start);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    const double mean = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0;
    // Judged on a run long enough to mean something: the library's first short runs, which only find how
    // many iterations to make, may meet a single late wake-up.
    if (count == 100 && total >= 100000.0 && mean > snapshotBudgetMicroseconds) {
        state.SkipWithError("taking 100 lights took more than the budget of 50 us");
    }
}

// A frame of the render thread that begins a write: the lights taken and the thread started, nothing
// written. Then the frames drawn while that write is on the disk, each asking only whether one is under
// way; and the time until the write ended, for comparison.
void framesOfAWrite(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    LightsToSave lights(count);
    if (!lights.ready(count)) {
        state.SkipWithError("the stand-in game made too few lights");
        return;
    }
    double beginning = 0.0;
    double slowestWhileWriting = 0.0;
    double writing = 0.0;
    std::uint64_t framesWhileWriting = 0;
    std::uint64_t changes = 0;
    double now = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        SolmaraAddon::AutomaticSave save;
        save.frame(now, changes);
        save.frame(now += frameSeconds, ++changes); // a change, and the quiet seconds after it
        now += SolmaraAddon::AutomaticSaveTiming{}.quietSeconds;
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        save.frame(now, changes);
        const Clock::time_point begun = Clock::now();
        state.PauseTiming();
        if (save.writesBegun() != 1) {
            state.SkipWithError("no write was begun");
            return;
        }
        beginning += microseconds(begun - start);
        // Frames as fast as they come while the write is on its way, none of them waiting for it.
        while (save.writesDone() == 0 && Clock::now() - begun < std::chrono::seconds(5)) {
            const Clock::time_point frame = Clock::now();
            save.frame(now += frameSeconds, changes);
            slowestWhileWriting = std::max(slowestWhileWriting, microseconds(Clock::now() - frame));
            ++framesWhileWriting;
        }
        save.waitUntilWritten();
        writing += microseconds(Clock::now() - begun);
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["begin_us"] = beginning / runs;
    state.counters["write_us"] = writing / runs;
    state.counters["frames_while_writing"] = static_cast<double>(framesWhileWriting) / runs;
    state.counters["slowest_frame_while_writing_us"] = slowestWhileWriting;
}

BENCHMARK(snapshotOfTheLights)->Arg(10)->Arg(100)->Arg(256)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(framesOfAWrite)->Arg(100)->Iterations(20)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
