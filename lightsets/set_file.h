#pragma once

// One light as one section of a light set file. The keys are the light editor's labels ("Type", "Color",
// "Intensity", ...) for every field it shows, with "Position" (world units x, y, z) and "Orientation" (the
// quaternion x, y, z, w) beside them, and the keys of the light's lasting state (set_state_keys.h): "Name"
// (only for a light that has one) before them, "Switched off", "Saved intensity" and "Follow at its place"
// after. A section holds every field whatever the light's type, so a light comes back with the very same
// aspects.

#include "lights/history/kept_light.h"
#include "lights/model/light_record.h"
#include "settings/data_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace SolmaraAddon {

inline constexpr const char* positionKey = "Position";
inline constexpr const char* orientationKey = "Orientation";

// World units per fixed-point step in a set: the game camera's coordinate factor, or 1 without a camera or
// with a factor that is not a positive number, so that a position is never lost in the conversion.
double setCoordinateFactor(const Tavo::GameSpecific::Camera* gameCamera) noexcept;

// Writes the kept light as a new section of that name. False when the file held that section already or a
// value could not be stored. It reads nothing but the kept light, so it may run on any thread.
[[nodiscard]] bool writeLightSection(CDataFile& file, const std::string& section, const KeptLight& light,
                                     double coordinateFactor);

// The light type the section's "Type" names (an item of the editor's combo, or its number), or none.
std::optional<std::int32_t> lightTypeOf(const DataFileSection& section);

// What reading sections met beside the values they took, in the order read.
struct SectionReading {
    struct Value {
        std::string key;     // as the editor names it
        std::string section; // the light's section
        std::size_t line;    // of the file
    };
    std::vector<Value> unreadable; // values that did not read: the field kept what it held
    std::vector<Value> clamped;    // values outside the editor's range, clamped to it
};

// Writes the section's values into the record's component and into the fields of its state that a set holds
// (set_state_keys.h); the type is `type`. A name that cannot be a light's (light_name.h) is not
// taken. A key that is missing or whose value does not read (an orientation of four zeros among them) leaves
// its field as it is. A value outside the editor's range is clamped to that range, widened to take the value
// the field holds before (the game's constructor gives some fields a value outside the editor's range, and a
// light saved with it must come back unchanged).
void readLightSection(const DataFileSection& section, std::int32_t type, LightRecord& record,
                      double coordinateFactor, SectionReading& reading);

} // namespace SolmaraAddon
