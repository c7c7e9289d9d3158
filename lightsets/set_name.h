#pragma once

// The names of light sets. A name becomes a file name, so only names that every system keeps as they are
// and that no two spellings share are taken.

#include <cstddef>
#include <string_view>

namespace SolmaraAddon {

inline constexpr std::size_t maxSetNameLength = 64;

// Why the name cannot name a set, as shown under the name field, or empty when it can: it must hold 1 to 64
// ASCII letters, digits, spaces, '-' and '_', begin and end with no space (Windows drops trailing spaces,
// so "a" and "a " would share a file), and not be one of the device names Windows keeps (CON, PRN, AUX,
// NUL, COM0 to COM9, LPT0 to LPT9, and COM and LPT with a superscript 1, 2 or 3, in any letter case).
std::string_view setNameProblem(std::string_view name) noexcept;

} // namespace SolmaraAddon
