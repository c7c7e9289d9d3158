#pragma once

#include <cstdint>
#include <span>

namespace memory_testing {

// The executable code of the running test program, read in place: real x86-64 machine code, from g++ on
// Linux and from mingw-w64 on Windows. Empty when it cannot be found.
std::span<const std::uint8_t> ownMachineCode();

} // namespace memory_testing
