#pragma once

// The automatic save: a few seconds after the last change to the lights, the list is saved as the light set
// "Last session", so that a crash, a loaded save game or a quit leaves the setup on the disk. The lights are
// taken on the render thread (a copy of their bytes) and written on a thread of their own, so that no frame
// waits for the disk; one write at a time, whole or not at all. A list without lights is never written over
// a saved one. The first write of a game session keeps the set an earlier session saved so as "Previous
// session". A failed write leaves the earlier file as it was, says so once in the log, and is tried again
// at the next change.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace SolmaraAddon {

struct AutomaticSaveTiming {
    double quietSeconds = 3.0;        // a write starts when the lights were left unchanged this long,
    double longestWaitSeconds = 10.0; // or at the latest this long after the first change not written
};

class AutomaticSave {
public:
    explicit AutomaticSave(AutomaticSaveTiming timing = {});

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

    // Waits for a write under way and starts over, as at load: no change seen, no earlier session's set kept.
    void resetForTesting();

    // What a write shares with the thread that makes it. The render thread only reads `underWay`, never
    // waiting; the writing threads follow one another, each begun after the last one ended.
    struct Writing {
        std::atomic<bool> underWay{false};
        std::atomic<std::size_t> begun{0};
        std::atomic<std::size_t> done{0};
        bool failureLogged = false;      // said once in the log, until a write succeeds
        bool earlierSessionKept = false; // this session's first write has kept the earlier one's set
        std::mutex lock;                 // for waiters
        std::condition_variable finished;
    };

private:
    void begin();

    AutomaticSaveTiming timing_;
    std::optional<std::uint64_t> seenChanges_;
    double lastChangeAt_ = 0.0;
    std::optional<double> firstUnwrittenChangeAt_; // none: nothing to write
    std::shared_ptr<Writing> writing_;             // outlives this object while a write runs
};

// The add-on's automatic save, driven by the overlay frame.
extern AutomaticSave automaticSave;

// At the first start-up of a game session: whether the automatic set holds lights to offer ("Your last
// lights were saved automatically; load them from Light sets."). Any thread: it only reads the file.
bool automaticSetHoldsLights();

} // namespace SolmaraAddon
