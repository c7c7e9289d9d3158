#pragma once

#include "diagnostics/printf_format.h"

namespace Tavo {

// printf-style log calls: the message is formatted in full, then written as one line of the framework's log
// at level Debug, Info or Error. They never fail and never throw; with the log closed they leave no trace.
void logDebug(const char* format, ...) noexcept SOLMARA_PRINTF_FORMAT(1, 2);
void logInfo(const char* format, ...) noexcept SOLMARA_PRINTF_FORMAT(1, 2);
void logError(const char* format, ...) noexcept SOLMARA_PRINTF_FORMAT(1, 2);

} // namespace Tavo
