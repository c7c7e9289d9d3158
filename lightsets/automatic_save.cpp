#include "lightsets/automatic_save.h"

#include "diagnostics/log.h"
#include "platform/file_kind.h"
#include "platform/text_file.h"

#include <string>
#include <utility>

namespace SolmaraAddon {

AutomaticSave automaticSave;

namespace {

// The earlier session's automatic set goes to the name of the one before, so that this session's first
// write does not take it away before the player could load it. Why it could not, or empty.
std::string keepEarlierSessionsSet() {
    const std::string last = lightSetPath(automaticSetName);
    if (platform::fileKindAt(last.c_str()) != platform::FileKind::regularFile) {
        return {}; // nothing to keep; anything else in its place the write names
    }
    const std::string earlier = lightSetPath(earlierSessionSetName);
    if (!platform::replaceFile(last.c_str(), earlier.c_str())) {
        return ": the lights of the earlier session could not be kept as " +
               std::string(earlierSessionSetName);
    }
    return {};
}

} // namespace

AutomaticSave::AutomaticSave(AutomaticSaveTiming timing) : timing_(timing), work_(&runWrite, this) {}

void AutomaticSave::write(const LightsSnapshot& snapshot) {
    std::string problem;
    if (!earlierSessionKept_) {
        problem = keepEarlierSessionsSet();
        earlierSessionKept_ = problem.empty();
    }
    WrittenSet written;
    if (problem.empty()) {
        written = writeLightSet(automaticSetName, snapshot);
        problem = written.problem;
    }
    if (written.written) {
        failureLogged_ = false;
        done_.fetch_add(1, std::memory_order_release);
        return;
    }
    if (!failureLogged_) { // once, until a write succeeds again
        failureLogged_ = true;
        Tavo::logError("Could not save the lights automatically as %s%s; the set saved before is unchanged. "
                       "Tries again at the next change.",
                       automaticSetName, problem.c_str());
    }
}

void AutomaticSave::runWrite(void* self) {
    auto& save = *static_cast<AutomaticSave*>(self);
    // Taken out, so that its memory goes with this write.
    const LightsSnapshot snapshot = std::exchange(save.pending_, LightsSnapshot{});
    save.write(snapshot);
    save.underWay_.store(false, std::memory_order_release);
}

void AutomaticSave::frame(double now, std::uint64_t changes) {
    if (!seenChanges_) {
        seenChanges_ = changes;
        return;
    }
    if (changes != *seenChanges_) {
        seenChanges_ = changes;
        lastChangeAt_ = now;
        if (!firstUnwrittenChangeAt_) {
            firstUnwrittenChangeAt_ = now;
        }
    }
    if (!firstUnwrittenChangeAt_) {
        return;
    }
    if (now < lastChangeAt_ || now < *firstUnwrittenChangeAt_) { // the clock began again
        lastChangeAt_ = now;
        firstUnwrittenChangeAt_ = now;
    }
    const bool due = now - lastChangeAt_ >= timing_.quietSeconds ||
                     now - *firstUnwrittenChangeAt_ >= timing_.longestWaitSeconds;
    // A write under way is let finish: this one begins in a later frame, with the lights as they are then.
    if (due && !underWay_.load(std::memory_order_acquire)) {
        firstUnwrittenChangeAt_.reset();
        begin();
    }
}

void AutomaticSave::begin() {
    LightsSnapshot snapshot = takeLightsSnapshot();
    if (snapshot.lights.empty()) {
        return; // never an empty list over a saved one
    }
    pending_ = std::move(snapshot); // no write is under way: nothing else uses it now
    underWay_.store(true, std::memory_order_relaxed);
    begun_.fetch_add(1, std::memory_order_relaxed);
    if (!work_.submit()) {
        pending_ = LightsSnapshot{};
        underWay_.store(false, std::memory_order_relaxed);
        if (!failureLogged_ && !stopped_.load(std::memory_order_acquire)) {
            failureLogged_ = true;
            Tavo::logError("Could not save the lights automatically as %s: the write could not be started. "
                           "Tries again at the next change.",
                           automaticSetName);
        }
    }
}

void AutomaticSave::waitUntilWritten() {
    work_.waitForRuns();
}

std::size_t AutomaticSave::writesBegun() const {
    return begun_.load(std::memory_order_relaxed);
}

std::size_t AutomaticSave::writesDone() const {
    return done_.load(std::memory_order_acquire);
}

void AutomaticSave::stopWriting() noexcept {
    stopped_.store(true, std::memory_order_release);
    work_.close(); // a write on the disk ends first; one requested and not yet begun is dropped
    if (underWay_.load(std::memory_order_acquire)) {
        // Dropped: it never began, so it is made here, and no save requested before the unload is lost.
        runWrite(this);
    }
}

void AutomaticSave::reopenForTesting() noexcept {
    work_.waitForRuns();
    stopped_.store(false, std::memory_order_release);
    underWay_.store(false, std::memory_order_release); // a write dropped by the detach never ended it
    pending_ = LightsSnapshot{};
    work_.reopen();
}

void AutomaticSave::resetForTesting() {
    waitUntilWritten();
    seenChanges_.reset();
    lastChangeAt_ = 0.0;
    firstUnwrittenChangeAt_.reset();
    underWay_.store(false);
    begun_.store(0);
    done_.store(0);
    pending_ = LightsSnapshot{};
    failureLogged_ = false;
    earlierSessionKept_ = false;
}

bool automaticSetHoldsLights() {
    return lightSetHoldsLights(automaticSetName);
}

} // namespace SolmaraAddon
