#pragma once

#include <string>

namespace windows_testing {

// The full path of a file in this test program's own directory, where the build puts the add-on and the
// stand-in host beside it.
std::string besideThisProgram(const char* fileName);

} // namespace windows_testing
