#pragma once

// Light sets on disk: the scene's lights saved as one file in a folder beside the settings file, loaded back
// into the light list, listed and deleted. Each operation answers with the notifications that tell the user
// how it went, each beginning "Solmara Addon: ". Render thread only: loading and saving touch the list.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace SolmaraAddon {

inline constexpr const char* lightSetFolder = "SolmaraLights";
inline constexpr const char* lightSetExtension = ".ini";
inline constexpr std::size_t maxLightsPerLoad = 256;
inline constexpr std::uint64_t maxLightSetBytes = std::uint64_t{4} << 20; // a larger file is not read

// "SolmaraLights/<name>.ini", relative to the working directory, as the settings file is.
std::string lightSetPath(std::string_view name);

// The saved sets by name, sorted without regard to letter case: the folder's .ini files whose names are set
// names (any other file, and any link, is left out). False when the folder is a link or cannot be read, or
// its listing broke off, with the names found before; a folder not made yet holds no sets.
[[nodiscard]] bool listLightSets(std::vector<std::string>& names);

// Writes every light in the list as the set `name`, whole or not at all: a failed save leaves an earlier
// set of that name as it was, and is final (nothing tries it again). Neither the folder nor the set's file
// may be a link.
std::vector<std::string> saveLightSet(std::string_view name);

// Adds the set's lights to the list, at most maxLightsPerLoad of them, each made through the light class
// as "Create light" makes one, its fields written from the file, placed in the current world, updated once
// and appended. Without a known light class nothing is made. Only a regular file of at most 4 MiB that is
// not a link is read. The messages name the first line of each kind that was not read as written (a line
// too long, a repeated section ...) and the first value not taken; the log lists them all.
std::vector<std::string> loadLightSet(std::string_view name);

std::vector<std::string> deleteLightSet(std::string_view name);

} // namespace SolmaraAddon
