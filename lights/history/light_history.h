#pragma once

// Undo and redo of everything done to the lights: each change to the list or to a light is one step, named
// for the user ("remove Light 2"). A step names its lights by their identity, so that it finds them again
// after an undone removal made them anew. Render thread only, like the list.
//
// The actions of the light window go through here, which does them and records them; what is done
// elsewhere (the "Create" of the "New light" popup, an edit the editor finished, a light set load, a marker
// drag) is recorded right after it was done.

#include "game/light_component.h"
#include "lights/geometry/picture_projection.h"
#include "lights/history/history_outcome.h"
#include "lights/history/kept_light.h"
#include "lights/history/light_remaking.h"
#include "lights/model/light_operations.h"
#include "lights/model/light_record.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SolmaraAddon {

class LightHistory {
public:
    // Steps kept; recording one more drops the oldest.
    static constexpr std::size_t capacity = 200;

    // New components for undone removals come from `makeComponent`.
    explicit LightHistory(ComponentMaker makeComponent = &createLightComponent) noexcept;

    // The light window's actions, done and recorded.
    void removeLight(const LightRecord& record);      // the row's "X": "remove Light 2"
    void clearLights();                               // "Clear light list"
    REDEngine::entLightComponent* copyLight(LightId); // "Copy": "copy Light 2"; the copy, or null
    void toggleLight(LightRecord& record);            // "switch off Light 2", "switch on Light 2"
    // "rename Light 2"; false, with nothing changed, for a text that cannot be a name (light_name.h).
    [[nodiscard]] bool renameLight(LightRecord& record, std::string_view name);

    // Recorded after the fact.
    void recordCreate(const LightRecord& created); // "create Light 3"
    // After the light's "Stick light to camera" changed, either way: "stick Light 2 to camera",
    // "unstick Light 2 from camera".
    void recordStick(const LightRecord& record);
    // A light set load appended the lights from `firstAppended` to the end of the list: "load <set>".
    void recordLoad(std::string_view setName, std::size_t firstAppended);
    // An edit of the light ended: `before` as it was kept when the edit began, and the record now. "edit
    // Light 2", or with the widget's label "edit Intensity of Light 2". An edit that changed nothing is no
    // step.
    void recordEdit(const KeptLight& before, const LightRecord& after, std::string_view what = {});
    // The name of the light was typed anew, which was `before` when the typing began: "rename Light 2", with
    // the light's label before. A name typed back to what it was is no step.
    void recordRename(const KeptLight& before, const LightRecord& after);
    // A marker drag of the light ended, which began at `from`: "move Light 2".
    void recordMove(const LightRecord& record, const FixedPointPosition& from);
    // A change to one listed light, from `before`, kept right before it: a step of that name. A light not
    // in the list (the "New light" popup's) and a change that changed nothing are no step.
    void recordLightChange(std::string name, const KeptLight& before, const LightRecord& after);
    // A change to several lights at once, each kept right before it: one step of that name over those that
    // changed and are still listed; none when no light changed.
    void recordLightsChange(std::string name, const std::vector<KeptLight>& before);

    // The light as a step keeps it, for recordEdit's `before`; the record must be one of the list's.
    static KeptLight keep(const LightRecord& record);

    HistoryOutcome undo();
    HistoryOutcome redo();

    // The names of the steps undo and redo would take, for their tooltips.
    std::optional<std::string_view> nextUndo() const noexcept;
    std::optional<std::string_view> nextRedo() const noexcept;
    std::size_t undoCount() const noexcept { return done_.size(); }
    // How many times the lights were changed through the history: a step recorded, undone or redone. It
    // only grows, so that a change is told from none by comparing two readings.
    std::uint64_t changes() const noexcept { return changes_; }
    std::size_t redoCount() const noexcept { return undone_.size(); }

    // Drops every step.
    void forget() noexcept;

private:
    struct Step {
        enum class Kind {
            lightsAdded,   // undo takes them away, redo makes them again
            lightsRemoved, // undo makes them again, redo takes them away
            lightChanged,  // lights[0] before, lights[1] after
            lightsChanged, // each light's before and after in turn: lights[2i] before, lights[2i + 1] after
        };
        Kind kind = Kind::lightChanged;
        std::string name;
        std::vector<KeptLight> lights; // added and removed: as they were when last taken away or recorded
    };

    void record(Step step);
    void recordChange(std::string name, KeptLight before, KeptLight after);
    HistoryRefusal apply(Step& step, bool forward);

    ComponentMaker makeComponent_;
    std::deque<Step> done_;   // oldest first
    std::deque<Step> undone_; // the latest undone last
    std::uint64_t changes_ = 0;
};

// The add-on's history of its lights.
extern LightHistory lightHistory;

} // namespace SolmaraAddon
