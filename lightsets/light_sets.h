#pragma once

// Light sets on disk: the scene's lights saved as one file in a folder beside the settings file, loaded back
// into the light list, listed and deleted. Each operation answers with the notifications that tell the user
// how it went, each beginning "Solmara Addon: ". Render thread only: loading and saving touch the list.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace SolmaraAddon {

inline constexpr const char* lightSetFolder = "SolmaraLights";
inline constexpr const char* lightSetExtension = ".ini";
inline constexpr std::size_t maxLightsPerLoad = 256;

// "SolmaraLights/<name>.ini", relative to the working directory, as the settings file is.
std::string lightSetPath(std::string_view name);

// The saved sets by name, sorted without regard to letter case: the folder's .ini files whose names are set
// names (any other file is left out). False, with no names, when the folder cannot be read; a folder not
// made yet holds no sets.
bool listLightSets(std::vector<std::string>& names);

// Writes every light in the list as the set `name`, whole or not at all: a failed save leaves an earlier
// set of that name as it was.
std::vector<std::string> saveLightSet(std::string_view name);

// Adds the set's lights to the list, at most maxLightsPerLoad of them, each made through the light class
// as "Create light" makes one, its fields written from the file, placed in the current world, updated once
// and appended. Without a known light class nothing is made.
std::vector<std::string> loadLightSet(std::string_view name);

std::vector<std::string> deleteLightSet(std::string_view name);

} // namespace SolmaraAddon
