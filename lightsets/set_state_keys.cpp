#include "lightsets/set_state_keys.h"

namespace SolmaraAddon {
namespace {

// Fails to compile when LightState gains or loses a field, until the field is put on one of the lists of
// set_state_keys.h and the names here are made to match.
[[maybe_unused]] void everyFieldOfLightStateIsListed(const LightState& state) {
    [[maybe_unused]] const auto& [id, number, name, switchedOff, savedIntensity, stickToCamera,
                                  followAtItsPlace, cameraRelativePose, switchedOffForALook,
                                  savedIntensityBeforeALook, rig, rigName] = state;
}
constexpr std::size_t fieldsBound = 12;
static_assert(lightStateFieldCount == fieldsBound, "each field of LightState is on one list, and only one");

} // namespace

void takeSetState(LightState& light, const LightState& read) {
    for (const SetStateKey& key : setStateKeys) {
        std::visit([&](auto member) { light.*member = read.*member; }, key.field);
    }
}

} // namespace SolmaraAddon
