#pragma once

// The stand-in game's module image: a few MB of code-like bytes in the program's static storage (not the
// heap), with a data area at its end for the globals the code sites lead to. Keeping everything inside one
// static array lets each site's 32-bit displacement reach its target, and on Windows it makes the image
// part of the executable, which is the game there.

#include <cstddef>
#include <cstdint>

namespace sandbox::gameImage {

inline constexpr std::size_t size = 0x400000;
// The last page holds the globals; the code filler stops before it.
inline constexpr std::size_t dataArea = size - 0x1000;

std::uint8_t* bytes() noexcept;

// Writes the filler for [begin, end): small functions that call one another. The filler at a position
// depends on that position alone, so a region can be restored exactly. It holds none of the add-on's
// search patterns.
void fillWithCode(std::size_t begin, std::size_t end) noexcept;

// Zeroes the data area.
void clearData() noexcept;

} // namespace sandbox::gameImage
