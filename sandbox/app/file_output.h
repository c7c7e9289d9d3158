#pragma once

// Writing a whole file, with the system's reason when it cannot be written.

#include "sandbox/standins/result.h"

#include <string>
#include <string_view>

namespace sandbox::app {

// The system's reason ("Permission denied") when the file cannot be written whole.
Result<> writeFile(const std::string& path, std::string_view bytes);

// The system's words for an errno value.
std::string systemReason(int number);

} // namespace sandbox::app
