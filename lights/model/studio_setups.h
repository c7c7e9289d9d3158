#pragma once

// The classic studio setups of portrait photography as data: for each, its lights as a photographer draws
// them on a lighting diagram, around the subject and from the camera's side. "Place" in the light window
// makes them around a subject (studio_placement.h).
//
// A light's place: its azimuth, in degrees around the subject from the camera's view direction, 0 between
// the camera and the subject, positive to the camera's right and negative to its left, 180 behind the
// subject; its elevation, in degrees above the subject's horizontal plane (negative below); and its
// distance from the subject in world units (metres). Its intensity is a ratio of the key light's: each stop
// under the key halves it (0.5 one stop, 0.25 two). Its temperature is in kelvin, as the editor's presets.

#include <cstdint>
#include <span>

namespace SolmaraAddon {

struct SetupLight {
    const char* name;
    std::int32_t type; // spotLightType unless the setup wants a point light
    double azimuthDegrees;
    double elevationDegrees;
    double distance; // world units from the subject
    float intensityRatio;
    float temperature; // kelvin
};

struct StudioSetup {
    const char* name;                   // as the combo lists it, and the name of the rig it makes
    std::span<const SetupLight> lights; // the key light first
};

// The setups in the combo's order.
std::span<const StudioSetup> studioSetups() noexcept;

// Their names, as the combo takes them.
std::span<const char* const> studioSetupNames() noexcept;

} // namespace SolmaraAddon
