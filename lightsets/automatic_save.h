#pragma once

// The automatic save: a few seconds after the last change to the lights, the list is saved as the light set
// "Last session", so that a crash, a loaded save game or a quit leaves the setup on the disk. The lights are
// taken on the render thread (a copy of their bytes) and written off it, as background work of the module
// (platform/background_work.h), so that no frame waits for the disk; one write at a time, whole or not at
// all. A list without lights is never written over
// a saved one. The first write of a game session keeps the set an earlier session saved so as "Previous
// session". A failed write leaves the earlier file as it was, says so once in the log, and is tried again
// at the next change.

#include "lightsets/light_sets.h"
#include "platform/background_work.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace SolmaraAddon {

struct AutomaticSaveTiming {
    double quietSeconds = 3.0;        // a write starts when the lights were left unchanged this long,
    double longestWaitSeconds = 10.0; // or at the latest this long after the first change not written
};

class AutomaticSave {
public:
    explicit AutomaticSave(AutomaticSaveTiming timing = {});
    // A write under way is waited for.
    ~AutomaticSave() = default;
    AutomaticSave(const AutomaticSave&) = delete;
    AutomaticSave& operator=(const AutomaticSave&) = delete;

    // Once a frame, on the render thread: `now` in seconds on a clock that moves on (one that begins again
    // starts the wait afresh), `changes` the light history's count of changes. The first reading is where
    // the counting starts, not a change.
    void frame(double now, std::uint64_t changes);

    // Waits until no write is under way. Never called on the render thread of a game: for the end of a
    // replay, and for tests.
    void waitUntilWritten();
    // The writes begun, and those that wrote the set (wait first for one under way).
    std::size_t writesBegun() const;
    std::size_t writesDone() const;

    // The module's detach: a write on the disk is let finish, and one requested and not yet begun is made
    // on this thread instead, so that every save requested before the unload reaches the disk; no write
    // begins afterwards. Never on the render thread.
    void stopWriting() noexcept;
    // Writes are taken again after stopWriting() (for tests and the sandbox, which use the module after its
    // detach).
    void reopenForTesting() noexcept;

    // Waits for a write under way and starts over, as at load: no change seen, no earlier session's set kept.
    void resetForTesting();

private:
    void begin();
    static void runWrite(void* self);
    void write(const LightsSnapshot& snapshot);

    AutomaticSaveTiming timing_;
    std::optional<std::uint64_t> seenChanges_;
    double lastChangeAt_ = 0.0;
    std::optional<double> firstUnwrittenChangeAt_; // none: nothing to write

    // What a write shares with the render thread, which only reads `underWay_` and never waits: a write
    // begins only while none is under way, so the writes follow one another and each sees what the one
    // before it left.
    std::atomic<bool> underWay_{false};
    std::atomic<bool> stopped_{false}; // by the module's detach: a write that cannot begin is no failure
    std::atomic<std::size_t> begun_{0};
    std::atomic<std::size_t> done_{0};
    LightsSnapshot pending_;          // the lights of the next write, handed over with it
    bool failureLogged_ = false;      // said once in the log, until a write succeeds
    bool earlierSessionKept_ = false; // this session's first write has kept the earlier one's set
    platform::BackgroundWork work_;   // last: its destruction waits for a write that uses the above
};

// The add-on's automatic save, driven by the overlay frame.
extern AutomaticSave automaticSave;

// At the first start-up of a game session: whether the automatic set holds lights to offer ("Your last
// lights were saved automatically; load them from Light sets."). Any thread: it only reads the file.
bool automaticSetHoldsLights();

} // namespace SolmaraAddon
