#pragma once

// How values read in a scripted ImGui transcript: strings quoted on one line, floats in their shortest exact
// form, vectors as comma-separated components.

#include <cstddef>
#include <string>
#include <string_view>

namespace sandbox::transcript {

// "text", with line breaks, tabs, quotes and backslashes escaped so that every call stays on one line.
std::string quoted(std::string_view text);
// The shortest text that reads back as the same value: 0.1, 5, 6.2831855, -1.
std::string number(float value);
std::string number(double value);
std::string number(long long value);
// 1,2.5,3
std::string numbers(const float* values, std::size_t count);
// 0x1f2e3d
std::string address(const void* pointer);
// A Dear ImGui colour (R | G << 8 | B << 16 | A << 24) as the hex digits of R, G, B and A: #ff0000ff.
std::string colour(unsigned int rgba);

} // namespace sandbox::transcript
