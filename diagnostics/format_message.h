#pragma once

#include "diagnostics/printf_format.h"

#include <cstdarg>
#include <string>

namespace Tavo {

// printf-style formatting into a string of whatever length the arguments need; nothing is cut.
// A format that cannot be formatted at all (an encoding error) gives the empty text.
std::string formatMessageV(const char* format, std::va_list arguments) SOLMARA_PRINTF_FORMAT(1, 0);
std::string formatMessage(const char* format, ...) SOLMARA_PRINTF_FORMAT(1, 2);

} // namespace Tavo
