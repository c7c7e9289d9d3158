#pragma once

// Undo and redo of everything done to the lights: each change to the list or to a light is one step, named
// for the user ("remove Light 2"). A step names its lights by their identity, so that it finds them again
// after an undone removal made them anew. Render thread only, like the list.
//
// Every step comes in through one entry, LightHistory::step: it keeps the lights before, runs the action
// and records what the action changed, under the name the action gives it. The light window's actions
// (light_steps.h), the photographer's controls (control_steps.h), the end of an edit (light_edits.h), a
// marker's drag and a light set's load all go through it.

#include "game/light_component.h"
#include "lights/geometry/picture_projection.h"
#include "lights/history/history_outcome.h"
#include "lights/history/kept_light.h"
#include "lights/history/light_remaking.h"
#include "lights/model/light_list.h"
#include "lights/model/light_operations.h"
#include "lights/model/light_record.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace SolmaraAddon {

// The lights a step keeps before its action. An action adds lights, takes lights away or changes lights:
// the lights it adds are found by their new identities and need no keeping; the lights it takes away or
// changes must be kept here. Only listed lights with a component are kept.
class LightsBefore {
public:
    // Nothing: the action only adds lights (create, copy, a set's load).
    LightsBefore() = default;
    // The light as it is now; nothing for a light that is not listed (the "New light" popup's).
    static LightsBefore of(const LightRecord& record);
    // Every listed light: a step over all of them, which an undo takes back whole or not at all.
    static LightsBefore ofEveryLight();
    // The light as it was kept when an edit that went on over frames began.
    static LightsBefore asKept(KeptLight light);
    // The light as it is now but standing at `from`: a drag that moved it frame by frame, as one move; for a
    // light that follows the camera at its place, with its place beside the camera as it was too.
    static LightsBefore ofMoved(const LightRecord& record, const FixedPointPosition& from);
    static LightsBefore ofMoved(const LightRecord& record, const FixedPointPosition& from,
                                const std::optional<CameraRelativePose>& cameraRelativePoseFrom);
    // These listed lights as they are now: a step over several, which an undo takes back whole or not at
    // all.
    static LightsBefore ofLights(std::span<const LightId> lights);
    // Several lights as they are now but standing and turned as they were when a drag of them all began.
    struct MovedLight {
        LightId light = noLightId;
        FixedPointPosition position{};
        std::array<float, 4> orientation{};
        bool followsAtItsPlace = false; // and, for a light that does, its place beside the camera then
        std::optional<CameraRelativePose> cameraRelativePose;
    };
    static LightsBefore ofMovedLights(std::span<const MovedLight> lights);
    // Several lights as they are now but in the rig of this name: a rig's name typed over frames, as one
    // rename.
    static LightsBefore ofRenamedRig(std::span<const LightId> lights, std::string_view rigName);

    const std::vector<KeptLight>& lights() const noexcept { return lights_; }

private:
    friend class LightHistory;
    std::vector<KeptLight> lights_;
    bool everyLight_ = false;
    bool several_ = false;     // a step over several lights, each changed or not
    bool keptEarlier_ = false; // not right before the action: the light may have left the list since
};

class LightHistory {
public:
    // Steps kept; recording one more drops the oldest.
    static constexpr std::size_t capacity = 200;

    // New components for undone removals come from `makeComponent`.
    explicit LightHistory(ComponentMaker makeComponent = &createLightComponent) noexcept;

    // The one way in: `before` holds the lights as they were, `action` changes them and answers the step's
    // name ("remove Light 2"), and what it changed is recorded as one step. An action that changed nothing
    // is no step; nor is a change to a light that is not listed.
    template <typename Action>
    requires std::convertible_to<std::invoke_result_t<Action>, std::string>
    void step(LightsBefore before, Action&& action) {
        const LightId firstNew = nextLightId();
        dropLightsNotListed(before);
        std::string name = std::forward<Action>(action)();
        recordWhatChanged(std::move(name), std::move(before), firstNew);
    }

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

    static void dropLightsNotListed(LightsBefore& before);
    void recordWhatChanged(std::string name, LightsBefore before, LightId firstNew);
    void record(Step step);
    HistoryRefusal apply(Step& step, bool forward);

    ComponentMaker makeComponent_;
    std::deque<Step> done_;   // oldest first
    std::deque<Step> undone_; // the latest undone last
    std::uint64_t changes_ = 0;
};

// The add-on's history of its lights.
extern LightHistory lightHistory;

} // namespace SolmaraAddon
