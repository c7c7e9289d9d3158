#pragma once

// How an undo or a redo went, and the notification that tells the user.

#include <string>

namespace SolmaraAddon {

// Why a step could not be undone or redone; the step is dropped from the history then.
enum class HistoryRefusal {
    none,
    noLightClass,    // the game's light class is not known, so no light can be made or ended
    gameMadeNoLight, // the game gave no new component (no memory, a class too small)
    lightGone,       // a light the step changes is no longer in the list
    lightsGone,      // of the lights a step over several changes, one or more are no longer in the list
};

struct HistoryOutcome {
    enum class Result {
        nothingToDo, // the history holds no step that way
        done,
        refused, // nothing was changed, and the step is dropped
    };

    Result result = Result::nothingToDo;
    bool redo = false;
    std::string step; // the step's name, "remove Light 2"
    HistoryRefusal refusal = HistoryRefusal::none;
};

// "Solmara Addon: Undid remove Light 2.", "Solmara Addon: Redid ...", "Solmara Addon: Could not undo remove
// Light 2: the game made no new light."; empty when there was nothing to do.
std::string historyNotification(const HistoryOutcome& outcome);

} // namespace SolmaraAddon
