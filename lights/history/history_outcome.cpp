/*
 * Turns the outcome of an undo or a redo into one sentence for the user, adding a reason from
 * reasonText when the step was refused.
 */
#include "lights/history/history_outcome.h"

namespace SolmaraAddon {
namespace {

const char* reasonText(HistoryRefusal refusal) {
    switch (refusal) {
    case HistoryRefusal::noLightClass:
        return "the game's light class is not known";
    case HistoryRefusal::gameMadeNoLight:
        return "the game made no new light";
    case HistoryRefusal::lightGone:
        return "its light is no longer in the list";
    case HistoryRefusal::lightsGone:
        return "some of its lights are no longer in the list";
    // Shares the fallback below, so a refusal that carries no reason still ends in a whole
    // sentence.
    case HistoryRefusal::none:
        break;
    }
    return "it could not be done";
}

} // namespace

std::string historyNotification(const HistoryOutcome& outcome) {
    switch (outcome.result) {
    case HistoryOutcome::Result::nothingToDo:
        return {};
    case HistoryOutcome::Result::done:
        return std::string("Solmara Addon: ") + (outcome.redo ? "Redid " : "Undid ") + outcome.step + ".";
    case HistoryOutcome::Result::refused:
        return std::string("Solmara Addon: Could not ") + (outcome.redo ? "redo " : "undo ") + outcome.step +
               ": " + reasonText(outcome.refusal) + ".";
    }
    // Each listed result returns inside the switch; only a value outside the enumeration gets
    // here.
    return {};
}

} // namespace SolmaraAddon
