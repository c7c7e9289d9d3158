#include "lights/history/light_history.h"

#include "lights/model/light_list.h"
#include "lights/model/light_name.h"

#include <cstring>
#include <utility>

namespace SolmaraAddon {

LightHistory lightHistory;

namespace {

// The listed record with this identity, or null.
LightRecord* listedLight(LightId id) {
    const std::optional<std::size_t> place = placeOfLight(id);
    return place ? &lightList[*place] : nullptr;
}

} // namespace

LightHistory::LightHistory(ComponentMaker makeComponent) noexcept : makeComponent_(makeComponent) {}

KeptLight LightHistory::keep(const LightRecord& record) {
    return keepLight(record, placeOfLight(record.id).value_or(lightList.size()));
}

void LightHistory::record(Step step) {
    ++changes_;
    undone_.clear();
    done_.push_back(std::move(step));
    if (done_.size() > capacity) {
        done_.pop_front();
    }
}

void LightHistory::recordChange(std::string name, KeptLight before, KeptLight after) {
    if (sameLightState(before, after)) {
        return;
    }
    Step step;
    step.kind = Step::Kind::lightChanged;
    step.name = std::move(name);
    step.lights.reserve(2);
    step.lights.push_back(std::move(before));
    step.lights.push_back(std::move(after));
    record(std::move(step));
}

void LightHistory::removeLight(const LightRecord& record) {
    const std::optional<std::size_t> place = placeOfLight(record.id);
    if (!place || record.component == nullptr) {
        SolmaraAddon::removeLight(record); // nothing of the history's: removed as it always was
        return;
    }
    Step step;
    step.kind = Step::Kind::lightsRemoved;
    step.name = "remove " + lightLabel(record);
    step.lights.push_back(keepLight(record, *place));
    SolmaraAddon::removeLight(record);
    this->record(std::move(step));
}

void LightHistory::clearLights() {
    Step step;
    step.kind = Step::Kind::lightsRemoved;
    step.name = "clear light list";
    step.lights.reserve(lightList.size());
    for (std::size_t place = 0; place < lightList.size(); ++place) {
        if (lightList[place].component != nullptr) {
            step.lights.push_back(keepLight(lightList[place], place));
        }
    }
    SolmaraAddon::clearLights();
    if (!step.lights.empty()) {
        record(std::move(step));
    }
}

REDEngine::entLightComponent* LightHistory::copyLight(LightId source) {
    const LightRecord* original = listedLight(source);
    if (original == nullptr) {
        return nullptr;
    }
    std::string name = "copy " + lightLabel(*original);
    REDEngine::entLightComponent* copy = SolmaraAddon::copyLight(original->component);
    if (copy == nullptr) {
        return nullptr;
    }
    Step step;
    step.kind = Step::Kind::lightsAdded;
    step.name = std::move(name);
    step.lights.push_back(keepLight(lightList.back(), lightList.size() - 1));
    record(std::move(step));
    return copy;
}

void LightHistory::toggleLight(LightRecord& record) {
    if (record.component == nullptr) {
        return;
    }
    KeptLight before = keep(record);
    SolmaraAddon::toggleLight(record);
    record.switchedOffForALook = false; // switched by hand: "Lights on" leaves it to the player
    recordChange((record.switchedOff ? "switch off " : "switch on ") + lightLabel(record), std::move(before),
                 keep(record));
}

bool LightHistory::renameLight(LightRecord& record, std::string_view name) {
    if (record.component == nullptr) {
        return setLightName(record, name);
    }
    KeptLight before = keep(record);
    std::string step = "rename " + lightLabel(record);
    if (!setLightName(record, name)) {
        return false;
    }
    recordChange(std::move(step), std::move(before), keep(record));
    return true;
}

void LightHistory::recordCreate(const LightRecord& created) {
    const std::optional<std::size_t> place = placeOfLight(created.id);
    if (!place || created.component == nullptr) {
        return;
    }
    Step step;
    step.kind = Step::Kind::lightsAdded;
    step.name = "create " + lightLabel(created);
    step.lights.push_back(keepLight(created, *place));
    record(std::move(step));
}

void LightHistory::recordStick(const LightRecord& record) {
    if (record.component == nullptr) {
        return;
    }
    KeptLight after = keep(record);
    KeptLight before = after;
    before.state.stickToCamera = !after.state.stickToCamera; // the checkbox changed nothing else
    recordChange((record.stickToCamera ? "stick " : "unstick ") + lightLabel(record) +
                     (record.stickToCamera ? " to camera" : " from camera"),
                 std::move(before), std::move(after));
}

void LightHistory::recordLoad(std::string_view setName, std::size_t firstAppended) {
    Step step;
    step.kind = Step::Kind::lightsAdded;
    step.name = "load " + std::string(setName);
    for (std::size_t place = firstAppended; place < lightList.size(); ++place) {
        if (lightList[place].component != nullptr) {
            step.lights.push_back(keepLight(lightList[place], place));
        }
    }
    if (!step.lights.empty()) {
        record(std::move(step));
    }
}

void LightHistory::recordEdit(const KeptLight& before, const LightRecord& after, std::string_view what) {
    if (after.component == nullptr) {
        return;
    }
    std::string name = "edit ";
    if (!what.empty()) {
        name.append(what).append(" of ");
    }
    name += lightLabel(after);
    recordChange(std::move(name), before, keep(after));
}

void LightHistory::recordRename(const KeptLight& before, const LightRecord& after) {
    if (after.component == nullptr) {
        return;
    }
    const std::string label =
        before.state.name.empty() ? "Light " + std::to_string(before.state.number) : before.state.name;
    recordChange("rename " + label, before, keep(after));
}

void LightHistory::recordMove(const LightRecord& record, const FixedPointPosition& from) {
    if (record.component == nullptr) {
        return;
    }
    KeptLight after = keep(record);
    KeptLight before = after;
    static_assert(sizeof before.bytes.position == sizeof from);
    std::memcpy(before.bytes.position.data(), from.data(), sizeof from);
    recordChange("move " + lightLabel(record), std::move(before), std::move(after));
}

void LightHistory::recordLightChange(std::string name, const KeptLight& before, const LightRecord& after) {
    if (after.component == nullptr || !placeOfLight(after.id)) {
        return;
    }
    recordChange(std::move(name), before, keep(after));
}

void LightHistory::recordLightsChange(std::string name, const std::vector<KeptLight>& before) {
    Step step;
    step.kind = Step::Kind::lightsChanged;
    step.name = std::move(name);
    for (const KeptLight& was : before) {
        const LightRecord* record = listedLight(was.state.id);
        if (record == nullptr || record->component == nullptr) {
            continue;
        }
        KeptLight is = keep(*record);
        if (!sameLightState(was, is)) {
            step.lights.push_back(was);
            step.lights.push_back(std::move(is));
        }
    }
    if (!step.lights.empty()) {
        record(std::move(step));
    }
}

HistoryRefusal LightHistory::apply(Step& step, bool forward) {
    switch (step.kind) {
    case Step::Kind::lightsAdded:
        return forward ? remakeLights(step.lights, makeComponent_) : takeAwayLights(step.lights);
    case Step::Kind::lightsRemoved:
        return forward ? takeAwayLights(step.lights) : remakeLights(step.lights, makeComponent_);
    case Step::Kind::lightChanged: {
        const KeptLight& from = step.lights[forward ? 0 : 1];
        const KeptLight& to = step.lights[forward ? 1 : 0];
        LightRecord* record = listedLight(to.state.id);
        if (record == nullptr || record->component == nullptr) {
            return HistoryRefusal::lightGone;
        }
        if (changeKeptLight(*record, from, to)) {
            update(record->component);
        }
        return HistoryRefusal::none;
    }
    case Step::Kind::lightsChanged: {
        // All or nothing: every light is found before any is changed.
        std::vector<LightRecord*> records;
        records.reserve(step.lights.size() / 2);
        for (std::size_t i = 0; i + 1 < step.lights.size(); i += 2) {
            LightRecord* record = listedLight(step.lights[i].state.id);
            if (record == nullptr || record->component == nullptr) {
                return HistoryRefusal::lightsGone;
            }
            records.push_back(record);
        }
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
    return done_.back().name;
}

std::optional<std::string_view> LightHistory::nextRedo() const noexcept {
    if (undone_.empty()) {
        return std::nullopt;
    }
    return undone_.back().name;
}

void LightHistory::forget() noexcept {
    done_.clear();
    undone_.clear();
}

} // namespace SolmaraAddon
