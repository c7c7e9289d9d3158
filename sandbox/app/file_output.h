#pragma once

// Writing a whole file, with the system's reason when it cannot be written.

#include <string>
#include <string_view>

namespace sandbox::program {

// False, with the system's reason ("Permission denied") in reason, when the file cannot be written whole.
bool writeFile(const std::string& path, std::string_view bytes, std::string& reason);

// The system's words for an errno value.
std::string systemReason(int number);

} // namespace sandbox::program
