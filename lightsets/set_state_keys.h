#pragma once

// A light's lasting state (lights/model/light_state.h) in a set file: for every field of LightState, the
// key a set holds it under, or why a set holds none. The writer and the reader of a section both go through
// this one list, and so does the load that hands what it read to the light it appends; a field added to
// LightState does not compile until it is given a place here.

#include "lights/model/light_state.h"

#include <cstddef>
#include <string>
#include <variant>

namespace SolmaraAddon {

// Where in a section a key stands: the name before the component's fields, the rest after them.
enum class StateKeyPlace {
    beforeTheComponent,
    afterTheComponent,
};

// A field of the state that a set holds, by its type: a name (written only when the light has one), a flag,
// or an intensity (read back within the editor's range for "Intensity").
using SetStateField =
    std::variant<std::string LightState::*, bool LightState::*, BitExactFloat LightState::*>;

struct SetStateKey {
    const char* key;
    SetStateField field;
    StateKeyPlace place;
};

inline constexpr SetStateKey setStateKeys[] = {
    {"Name", &LightState::name, StateKeyPlace::beforeTheComponent},
    {"Switched off", &LightState::switchedOff, StateKeyPlace::afterTheComponent},
    {"Saved intensity", &LightState::savedIntensity, StateKeyPlace::afterTheComponent},
    // How the light follows the camera once stuck; a loaded light is not stuck. Sets saved before it was kept
    // hold none: their lights follow in the lens.
    {"Follow at its place", &LightState::followAtItsPlace, StateKeyPlace::afterTheComponent},
    // The rig's name, only for a light of a rig of two or more; the lights of a set that name one rig come
    // back as one rig. Sets saved before rigs were kept hold none: their lights are in no rig.
    {"Rig", &LightState::rigName, StateKeyPlace::afterTheComponent},
};

// The fields a set holds no key for, and why.
struct StateFieldNotInASet {
    const char* field;
    const char* why;
};

inline constexpr StateFieldNotInASet stateFieldsNotInASet[] = {
    {"id", "a loaded light is a new light, with an identity of its own"},
    {"number", "a loaded light is numbered as it is appended"},
    {"stickToCamera", "a loaded light comes back where it stood, not stuck"},
    {"cameraRelativePose", "taken when the loaded light is stuck at its place"},
    {"switchedOffForALook", "a loaded light is in no look"},
    {"savedIntensityBeforeALook", "a loaded light is in no look"},
    {"rig", "a loaded rig is a new rig, one for each rig name the set's lights hold"},
};

// Every field of LightState is on one of the two lists: the structured binding in set_state_keys.cpp
// counts them.
inline constexpr std::size_t lightStateFieldCount = std::size(setStateKeys) + std::size(stateFieldsNotInASet);

// The fields a set holds, from `read` into `light`; the others stay as they are.
void takeSetState(LightState& light, const LightState& read);

} // namespace SolmaraAddon
