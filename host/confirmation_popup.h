#pragma once

// The modal popup that asks before an action that takes much away: clearing the light list, replacing or
// deleting a light set.

namespace SolmaraAddon {

// While the popup `name` is open (OpenPopup opens it): the question, a separator, and the buttons "Yes" and
// "No", each 120 wide, "Yes" the default focus. Either button closes the popup; true on the frame in which
// "Yes" was clicked, when the caller carries out the action.
bool drawConfirmationPopup(const char* name, const char* question);

} // namespace SolmaraAddon
