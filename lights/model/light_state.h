#pragma once

// What lasts of a light beside the bytes of its game component: its identity and number, its name, how it
// follows the camera, whether it is switched off, what a look at the scene without the lights keeps of it,
// and the rig it is in. Declared here once: the record holds it, the history keeps it, compares it and puts
// it back as one value, and the light sets say for each field whether and under which key a set file holds it
// (lightsets/set_state_keys.h), so a new field goes here and into that list, and nowhere else.

#include "lights/geometry/camera_relative_pose.h"

#include <bit>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

namespace SolmaraAddon {

// A light's identity for as long as the add-on runs: never reused, and kept when an undone removal makes the
// light again in a new component (a component pointer does not survive that).
using LightId = std::uint64_t;
inline constexpr LightId noLightId = 0;

// A rig's identity, never reused either; the lights of a rig all hold it.
using RigId = std::uint64_t;
inline constexpr RigId noRigId = 0;

// A float that equals another only bit for bit: a NaN equals itself and 0 is not -0, so that a light holding
// a NaN is never told from itself and a kept light is the very one it was. Used as the float it holds.
class BitExactFloat {
public:
    constexpr BitExactFloat(float value = 0.0f) noexcept : value_(value) {}
    constexpr operator float() const noexcept { return value_; }

    // Only between two of these: beside a plain float the comparison is the float's own.
    template <std::same_as<BitExactFloat> T>
    friend constexpr bool operator==(const T& a, const T& b) noexcept {
        return std::bit_cast<std::uint32_t>(a.value_) == std::bit_cast<std::uint32_t>(b.value_);
    }

private:
    float value_;
};

struct LightState {
    LightId id = noLightId;  // given when the record is appended
    std::int32_t number = 0; // shown as "Light %d"; a label, not a key
    std::string name;        // empty until the user names the light; shown instead of "Light %d" when set
    bool switchedOff = false;
    BitExactFloat savedIntensity; // the intensity kept while switched off
    bool stickToCamera = false;   // follows the game camera every frame
    // "Follow at its place": while stuck, the light keeps the place and turn it had beside the camera when
    // it was stuck, instead of sitting in the lens.
    bool followAtItsPlace = false;
    // That place and turn, while the light is stuck at its place; nothing until it could be taken (the
    // camera's pose was usable).
    std::optional<CameraRelativePose> cameraRelativePose;
    // Switched off by "Lights off" (it was on before), to be switched on again by "Lights on", and the saved
    // intensity it had before.
    bool switchedOffForALook = false;
    BitExactFloat savedIntensityBeforeALook;
    // The rig the light is in and the rig's name, which every light of the rig holds alike; none and empty
    // for a light in no rig. A rig is two listed lights or more (lights/model/light_rigs.h): a light whose
    // rig holds no other listed light is in none, and keeps the two only so that an undo that brings the
    // others back finds them.
    RigId rig = noRigId;
    std::string rigName;

    bool operator==(const LightState&) const = default;
};

} // namespace SolmaraAddon
