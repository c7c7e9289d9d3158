#include "lightsets/automatic_save.h"

#include "diagnostics/log.h"
#include "lightsets/light_sets.h"
#include "platform/file_kind.h"
#include "platform/process.h"
#include "platform/text_file.h"

#include <new>
#include <string>
#include <utility>

namespace SolmaraAddon {

AutomaticSave automaticSave;

namespace {

struct Job {
    std::shared_ptr<AutomaticSave::Writing> writing;
    LightsSnapshot snapshot;
};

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

void write(AutomaticSave::Writing& writing, const LightsSnapshot& snapshot) {
    std::string problem;
    if (!writing.earlierSessionKept) {
        problem = keepEarlierSessionsSet();
        writing.earlierSessionKept = problem.empty();
    }
    WrittenSet written;
    if (problem.empty()) {
        written = writeLightSet(automaticSetName, snapshot);
        problem = written.problem;
    }
    if (written.written) {
        writing.failureLogged = false;
        writing.done.fetch_add(1, std::memory_order_release);
        return;
    }
    if (!writing.failureLogged) { // once, until a write succeeds again
        writing.failureLogged = true;
        Tavo::logError("Could not save the lights automatically as %s%s; the set saved before is unchanged. "
                       "Tries again at the next change.",
                       automaticSetName, problem.c_str());
    }
}

void runWrite(void* argument) {
    const std::unique_ptr<Job> job(static_cast<Job*>(argument));
    AutomaticSave::Writing& writing = *job->writing;
    write(writing, job->snapshot);
    {
        std::lock_guard guard(writing.lock);
        writing.underWay.store(false, std::memory_order_release);
    }
    writing.finished.notify_all();
}

} // namespace

AutomaticSave::AutomaticSave(AutomaticSaveTiming timing)
    : timing_(timing), writing_(std::make_shared<Writing>()) {}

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
    if (due && !writing_->underWay.load(std::memory_order_acquire)) {
        firstUnwrittenChangeAt_.reset();
        begin();
    }
}

void AutomaticSave::begin() {
    LightsSnapshot snapshot = takeLightsSnapshot();
    if (snapshot.lights.empty()) {
        return; // never an empty list over a saved one
    }
    auto* job = new (std::nothrow) Job{writing_, std::move(snapshot)};
    if (job == nullptr) {
        return; // tried again at the next change
    }
    writing_->underWay.store(true, std::memory_order_relaxed);
    writing_->begun.fetch_add(1, std::memory_order_relaxed);
    if (!platform::startDetachedThread(&runWrite, job)) {
        delete job;
        writing_->underWay.store(false, std::memory_order_relaxed);
        if (!writing_->failureLogged) {
            writing_->failureLogged = true;
            Tavo::logError("Could not save the lights automatically as %s: no thread could be started. Tries "
                           "again at the next change.",
                           automaticSetName);
        }
    }
}

void AutomaticSave::waitUntilWritten() {
    Writing& writing = *writing_;
    std::unique_lock lock(writing.lock);
    writing.finished.wait(lock, [&writing] { return !writing.underWay.load(std::memory_order_acquire); });
}

std::size_t AutomaticSave::writesBegun() const {
    return writing_->begun.load(std::memory_order_relaxed);
}

std::size_t AutomaticSave::writesDone() const {
    return writing_->done.load(std::memory_order_acquire);
}

void AutomaticSave::resetForTesting() {
    waitUntilWritten();
    *this = AutomaticSave(timing_);
}

bool automaticSetHoldsLights() {
    return lightSetHoldsLights(automaticSetName);
}

} // namespace SolmaraAddon
