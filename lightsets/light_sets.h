#pragma once

// Light sets on disk: the scene's lights saved as one file in a folder beside the settings file, loaded back
// into the light list, listed and deleted. Each operation answers with the notifications that tell the user
// how it went, each beginning "Solmara Addon: ". Render thread only: loading and saving touch the list;
// only the writing of lights taken from the list before (writeLightSet) may run on another thread.

#include "lights/history/kept_light.h"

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

// The sets the add-on saves by itself: the list a few seconds after its last change, and the one an earlier
// game session saved so, kept when this session first saves its own. "Save lights" takes neither name.
inline constexpr const char* automaticSetName = "Last session";
inline constexpr const char* earlierSessionSetName = "Previous session";

// Either of those names, in any letter case (a file system may not tell them apart).
bool isAutomaticSetName(std::string_view name) noexcept;

// Why "Save lights" does not take the name, as shown under the name field, or empty: a name that cannot name
// a set (set_name.h), or one of the automatic sets' ("Last session is kept for the automatic save; choose
// another name.").
std::string saveNameProblem(std::string_view name);

// "SolmaraLights/<name>.ini", relative to the working directory, as the settings file is.
std::string lightSetPath(std::string_view name);

// Removes from the sets' folder what saves of a set cut short left behind (a game that was killed while it
// wrote): the files named as such a save names its new file ("Last session.ini.<process>-<n>.tmp") by another
// process, and nothing else: only regular files, never in a folder that is a link. Said in the log. Done
// when the folder is listed and at start-up.
void removeLeftoversOfSaves();

// The saved sets by name: the automatic sets first, then the others sorted without regard to letter case;
// the folder's .ini files whose names are set names (any other file, and any link, is left out). False when
// the folder is a link or cannot be read, or its listing broke off, with the names found before; a folder
// not made yet holds no sets. The leftovers of saves cut short are removed first.
[[nodiscard]] bool listLightSets(std::vector<std::string>& names);

// The lights of the list as a set keeps them, each listed light that has a component, in list order, as it
// was before a look (keepLightAsBeforeALook), and the coordinate factor of the time: taken on the render
// thread, and written on any.
struct LightsSnapshot {
    std::vector<KeptLight> lights;
    double coordinateFactor = 1.0;
};
LightsSnapshot takeLightsSnapshot();

// How writing a set went.
struct WrittenSet {
    bool written = false;
    std::size_t lights = 0;
    bool earlierSet = false; // a set of that name was there before: a failed write left it as it was
    std::string problem;     // why it was not written, as the end of a sentence (": ... is a link ..."), or
                             // empty when the file class could not save it
};

// Writes the snapshot's lights as the set `name` (not checked), whole or not at all: a failed write leaves
// an earlier set of that name as it was, and is final (nothing tries it again). Neither the folder nor the
// set's file may be a link. Any thread; two writes of one set must not overlap.
WrittenSet writeLightSet(std::string_view name, const LightsSnapshot& snapshot);

// Writes every light in the list as the set `name` (writeLightSet), after the name's checks: a set name,
// and not one of the automatic sets'.
std::vector<std::string> saveLightSet(std::string_view name);

// Adds the set's lights to the list, at most maxLightsPerLoad of them, each made through the light class
// as "Create light" makes one, its fields written from the file, placed in the current world, updated once
// and appended. Without a known light class nothing is made. Only a regular file of at most 4 MiB that is
// not a link is read. The messages name the first line of each kind that was not read as written (a line
// too long, a repeated section ...) and the first value not taken; the log lists them all.
// The load is one step of the light history ("load <name>"), which undo takes back as a whole.
std::vector<std::string> loadLightSet(std::string_view name);

// How many lights of a known type the set holds (a load takes at most maxLightsPerLoad of them); 0 for a set
// that is missing or cannot be read as a set, without a word. Reads only the file, so it may run on any
// thread.
std::size_t lightsInSet(std::string_view name);
inline bool lightSetHoldsLights(std::string_view name) {
    return lightsInSet(name) > 0;
}

std::vector<std::string> deleteLightSet(std::string_view name);

} // namespace SolmaraAddon
