#pragma once

// What a user enters into a widget, read for the widget's kind as a user would type it: numbers (as many as
// the widget holds), on or off for a checkbox, an item's name for a combo box (in any case), the text for a
// text field. Each writes through the widget's pointer only what it could read whole, and otherwise says why
// in the user's terms ("\"Radius\" takes 1 number(s)").

#include "sandbox/standins/result.h"

#include <cstddef>
#include <string>
#include <vector>

namespace sandbox::widget_values {

using Words = std::vector<std::string>;

Result<> enterNumbers(const std::string& label, const Words& words, float* values, std::size_t count);
Result<> enterWholeNumber(const std::string& label, const Words& words, int* value);
Result<> enterOnOrOff(const std::string& label, const Words& words, bool* value);
// The words joined by blanks name the item.
Result<> enterItem(const std::string& label, const Words& words, int* current, const char* const items[],
                   int count);
// The words joined by blanks, into a field's buffer of `size` bytes; a read-only field takes nothing.
Result<> enterText(const std::string& label, const Words& words, char* buffer, std::size_t size,
                   bool readOnly);

} // namespace sandbox::widget_values
