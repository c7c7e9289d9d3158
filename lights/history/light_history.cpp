/*
 * Records what an action did to the light list and plays it back in either direction. The header's
 * step template calls dropLightsNotListed, runs the action and hands over to recordWhatChanged,
 * which compares the kept lights with the list as it now stands. undo takes the last step off
 * done_ and redo the last one off undone_; both let apply do the work and put the step on the
 * other side only if it succeeded. Lights are looked up by identity, because their places shift.
 */
#include "lights/history/light_history.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace SolmaraAddon {

LightHistory lightHistory;

namespace {

// The listed record with this identity, or null.
LightRecord* listedLight(LightId id) {
    // The pointer leads into lightList, so it must be used before the list gains or loses a light.
    const std::optional<std::size_t> place = placeOfLight(id);
    return place ? &lightList[*place] : nullptr;
}

LightRecord* listedLight(LightFinder& finder, LightId id) {
    const std::optional<std::size_t> place = finder.placeOf(id);
    return place ? &lightList[*place] : nullptr;
}

} // namespace

LightHistory::LightHistory(ComponentMaker makeComponent) noexcept : makeComponent_(makeComponent) {}

LightsBefore LightsBefore::of(const LightRecord& record) {
    LightsBefore before;
    if (const std::optional<std::size_t> place = placeOfLight(record.id);
        place && record.component != nullptr) {
        before.lights_.push_back(keepLight(record, *place));
    }
    return before;
}

LightsBefore LightsBefore::ofEveryLight() {
    LightsBefore before;
    // Makes recordWhatChanged choose lightsChanged even when a single light turns out to have
    // changed.
    before.everyLight_ = true;
    before.lights_.reserve(lightList.size());
    for (std::size_t place = 0; place < lightList.size(); ++place) {
        if (lightList[place].component != nullptr) {
            before.lights_.push_back(keepLight(lightList[place], place));
        }
    }
    return before;
}

LightsBefore LightsBefore::asKept(KeptLight light) {
    LightsBefore before;
    // Lets dropLightsNotListed remove this light if it left the list while the edit went on.
    before.keptEarlier_ = true;
    before.lights_.push_back(std::move(light));
    return before;
}

LightsBefore LightsBefore::ofMoved(const LightRecord& record, const FixedPointPosition& from) {
    LightsBefore before = of(record);
    // of() keeps one light or none, so this runs at most once, and an unlisted light stays without
    // an entry.
    for (KeptLight& kept : before.lights_) {
        static_assert(sizeof kept.bytes.position == sizeof from);
        std::memcpy(kept.bytes.position.data(), from.data(), sizeof from);
    }
    return before;
}

LightsBefore LightsBefore::ofMoved(const LightRecord& record, const FixedPointPosition& from,
                                   const std::optional<CameraRelativePose>& cameraRelativePoseFrom) {
    LightsBefore before = ofMoved(record, from);
    for (KeptLight& kept : before.lights_) {
        kept.state.cameraRelativePose = cameraRelativePoseFrom;
    }
    return before;
}

LightsBefore LightsBefore::ofLights(std::span<const LightId> lights) {
    LightsBefore before;
    before.several_ = true;
    before.lights_.reserve(lights.size());
    for (const LightId id : lights) {
        const std::optional<std::size_t> place = placeOfLight(id);
        // An identity given twice is kept once: 5, 7, 5 keeps two lights. A second copy would put
        // the same before and after into the step twice.
        const bool keptAlready = std::any_of(before.lights_.begin(), before.lights_.end(),
                                             [id](const KeptLight& kept) { return kept.state.id == id; });
        if (place && lightList[*place].component != nullptr && !keptAlready) {
            before.lights_.push_back(keepLight(lightList[*place], *place));
        }
    }
    return before;
}

LightsBefore LightsBefore::ofMovedLights(std::span<const MovedLight> lights) {
    LightsBefore before;
    before.several_ = true;
    before.lights_.reserve(lights.size());
    for (const MovedLight& moved : lights) {
        const std::optional<std::size_t> place = placeOfLight(moved.light);
        if (!place || lightList[*place].component == nullptr) {
            continue;
        }
        KeptLight kept = keepLight(lightList[*place], *place);
        static_assert(sizeof kept.bytes.position == sizeof moved.position);
        static_assert(sizeof kept.bytes.orientation == sizeof moved.orientation);
        std::memcpy(kept.bytes.position.data(), moved.position.data(), sizeof moved.position);
        std::memcpy(kept.bytes.orientation.data(), moved.orientation.data(), sizeof moved.orientation);
        // For other lights the pose in `moved` is not used, and the copy holds the one the light
        // has now.
        if (moved.followsAtItsPlace) {
            kept.state.cameraRelativePose = moved.cameraRelativePose;
        }
        before.lights_.push_back(std::move(kept));
    }
    return before;
}

LightsBefore LightsBefore::ofRenamedRig(std::span<const LightId> lights, std::string_view rigName) {
    LightsBefore before = ofLights(lights);
    // The copies get the old name while the list has the typed one, and that difference makes the
    // step. If the typing ended at the old name, nothing differs and no step is recorded.
    for (KeptLight& kept : before.lights_) {
        kept.state.rigName = rigName;
    }
    return before;
}

// Must run before the action. Afterwards, a light that was gone already would look like one this
// action removed, and an undo would make it again.
void LightHistory::dropLightsNotListed(LightsBefore& before) {
    // A light kept earlier and gone since (an edit whose light another step removed) is not this step's;
    // lights kept right before the action are all listed.
    if (!before.keptEarlier_) {
        return;
    }
    LightFinder finder;
    std::erase_if(before.lights_,
                  [&finder](const KeptLight& kept) { return listedLight(finder, kept.state.id) == nullptr; });
}

// A step has one kind, tried in a fixed order: added, then removed, then changed. An action must
// therefore keep to one of them, since changes made beside an addition are not recorded.
void LightHistory::recordWhatChanged(std::string name, LightsBefore before, LightId firstNew) {
    Step step;
    step.name = std::move(name);
    // Lights the action added: the identities given while it ran. appendLight puts every new light at the
    // end of the list, so they are the list's last ones.
    std::size_t firstAdded = lightList.size();
    // Walks back from the end while the identities are new: with 3, 4, 9, 10 in the list and
    // firstNew 9, firstAdded goes from 4 to 2.
    while (firstAdded > 0 && lightList[firstAdded - 1].id >= firstNew) {
        --firstAdded;
    }
    step.lights.reserve(lightList.size() - firstAdded);
    for (std::size_t place = firstAdded; place < lightList.size(); ++place) {
        if (lightList[place].component != nullptr) {
            step.lights.push_back(keepLight(lightList[place], place));
        }
    }
    if (!step.lights.empty()) {
        step.kind = Step::Kind::lightsAdded;
        record(std::move(step));
        return;
    }
    // Lights it took away, as they were before, and lights it changed, each one's before and after in turn.
    std::vector<KeptLight> removed;
    std::vector<KeptLight> changed;
    removed.reserve(before.lights_.size());
    changed.reserve(2 * before.lights_.size());
    LightFinder finder; // the kept lights are in list order: each found at the first look
    const bool several = before.everyLight_ || before.several_;
    for (KeptLight& was : before.lights_) {
        const std::optional<std::size_t> place = finder.placeOf(was.state.id);
        if (!place) {
            removed.push_back(std::move(was));
        } else if (lightList[*place].component != nullptr) {
            KeptLight is = keepLight(lightList[*place], *place);
            if (!sameLightState(was, is)) {
                // Before must be pushed ahead of after: apply reads each pair in that order.
                changed.push_back(std::move(was));
                changed.push_back(std::move(is));
            }
        }
    }
    if (!removed.empty()) {
        step.kind = Step::Kind::lightsRemoved;
        step.lights = std::move(removed);
    } else if (!changed.empty()) {
        step.kind = several ? Step::Kind::lightsChanged : Step::Kind::lightChanged;
        // With 200 lights kept, room for 400 entries was reserved; if 3 changed, 6 are used, and
        // 12 is below 400, so the spare room is given back.
        if (changed.size() * 2 <= changed.capacity()) {
            changed.shrink_to_fit(); // a step over every light that changed few keeps only those
        }
        step.lights = std::move(changed);
    } else {
        // Nothing changed: the steps waiting for a redo stay, and changes_ does not move.
        return;
    }
    record(std::move(step));
}

void LightHistory::record(Step step) {
    ++changes_;
    // The undone steps were kept against the lights as they stood before this new change, so they
    // can no longer be redone.
    undone_.clear();
    done_.push_back(std::move(step));
    // The 201st step pushes out the oldest, which can then no longer be undone.
    if (done_.size() > capacity) {
        done_.pop_front();
    }
}

// `forward` is true for a redo and false for an undo; an undo of an addition is thus the same work
// as a redo of a removal.
HistoryRefusal LightHistory::apply(Step& step, bool forward) {
    switch (step.kind) {
    case Step::Kind::lightsAdded:
        return forward ? remakeLights(step.lights, makeComponent_) : takeAwayLights(step.lights);
    case Step::Kind::lightsRemoved:
        return forward ? takeAwayLights(step.lights) : remakeLights(step.lights, makeComponent_);
    case Step::Kind::lightChanged: {
        // An undo goes from lights[1] to lights[0], a redo from lights[0] to lights[1].
        const KeptLight& from = step.lights[forward ? 0 : 1];
        const KeptLight& to = step.lights[forward ? 1 : 0];
        LightRecord* record = listedLight(to.state.id);
        if (record == nullptr || record->component == nullptr) {
            return HistoryRefusal::lightGone;
        }
        // The component is updated only if its bytes were written; a step that changed just the
        // lasting state, such as the rig's name, leaves it alone.
        if (changeKeptLight(*record, from, to)) {
            update(record->component);
        }
        return HistoryRefusal::none;
    }
    case Step::Kind::lightsChanged: {
        // All or nothing: every light is found before any is changed.
        std::vector<LightRecord*> records;
        records.reserve(step.lights.size() / 2);
        LightFinder finder;
        for (std::size_t i = 0; i + 1 < step.lights.size(); i += 2) {
            LightRecord* record = listedLight(finder, step.lights[i].state.id);
            if (record == nullptr || record->component == nullptr) {
                return HistoryRefusal::lightsGone;
            }
            records.push_back(record);
        }
        // records[i] belongs to the pair at 2i: the second record, i = 1, goes with lights[2] and
        // lights[3].
        for (std::size_t i = 0; i < records.size(); ++i) {
            const KeptLight& before = step.lights[2 * i];
            const KeptLight& after = step.lights[2 * i + 1];
            if (changeKeptLight(*records[i], forward ? before : after, forward ? after : before)) {
                update(records[i]->component);
            }
        }
        return HistoryRefusal::none;
    }
    }
    return HistoryRefusal::none;
}

HistoryOutcome LightHistory::undo() {
    HistoryOutcome outcome;
    if (done_.empty()) {
        return outcome;
    }
    Step step = std::move(done_.back());
    done_.pop_back();
    // Copied, not moved: the step takes its name along to the other side, where nextRedo shows it.
    outcome.step = step.name;
    outcome.refusal = apply(step, false);
    if (outcome.refusal != HistoryRefusal::none) {
        outcome.result = HistoryOutcome::Result::refused; // the step is dropped
        return outcome;
    }
    outcome.result = HistoryOutcome::Result::done;
    undone_.push_back(std::move(step));
    ++changes_;
    return outcome;
}

HistoryOutcome LightHistory::redo() {
    HistoryOutcome outcome;
    // Set before the empty check, so that each outcome from here says it was a redo.
    outcome.redo = true;
    if (undone_.empty()) {
        return outcome;
    }
    Step step = std::move(undone_.back());
    undone_.pop_back();
    outcome.step = step.name;
    outcome.refusal = apply(step, true);
    if (outcome.refusal != HistoryRefusal::none) {
        outcome.result = HistoryOutcome::Result::refused;
        // changes_ stays as it was, since a refused step changed no light.
        return outcome;
    }
    outcome.result = HistoryOutcome::Result::done;
    done_.push_back(std::move(step)); // within the cap: it came off this side
    ++changes_;
    return outcome;
}

std::optional<std::string_view> LightHistory::nextUndo() const noexcept {
    if (done_.empty()) {
        return std::nullopt;
    }
    // The view points into the stored step, so it must not be held past the next step, undo, redo
    // or forget.
    return done_.back().name;
}

std::optional<std::string_view> LightHistory::nextRedo() const noexcept {
    if (undone_.empty()) {
        return std::nullopt;
    }
    return undone_.back().name;
}

// changes_ is not reset: it may only grow, or a later reading could equal an earlier one and hide
// a change.
void LightHistory::forget() noexcept {
    done_.clear();
    undone_.clear();
}

} // namespace SolmaraAddon
