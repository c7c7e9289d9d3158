#pragma once

// What the history keeps of one light, enough to make it again in a new component: every byte of the game's
// component that the add-on lets the user change, the light's lasting state, and its place in the list.
// Kept bit for bit, so that a light comes back exactly as it was, NaN payloads and negative zeros included.

#include "game/light_component.h"
#include "lights/model/light_record.h"
#include "lights/model/light_state.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace SolmaraAddon {

// The component's bytes that make the light what it is.
struct KeptComponentBytes {
    std::array<std::uint8_t, REDEngine::lightAspectsEnd - REDEngine::lightAspectsBegin> aspects{};
    std::array<std::uint8_t, sizeof REDEngine::entLightComponent::position> position{};
    std::array<std::uint8_t, sizeof REDEngine::entLightComponent::orientation> orientation{};
    // The editor's "Auto-hide distance" lies before the aspects; a light made again must keep it too.
    std::array<std::uint8_t, sizeof REDEngine::entLightComponent::autoHideDistance> autoHideDistance{};

    bool operator==(const KeptComponentBytes&) const = default;
};

struct KeptLight {
    KeptComponentBytes bytes;
    LightState state;
    std::size_t place = 0; // in the list
};

// The record's light as it is now, standing at `place` in the list. The record must have a component.
KeptLight keepLight(const LightRecord& record, std::size_t place);

// The record's light as a light set keeps it: as it was before a look at the scene without the lights, so
// that no save keeps a look dark. A light that "Lights off" switched off is kept on, with the intensity it
// had and the saved intensity it had before the look; one switched by hand during the look as the hand
// left it. Nothing of the look itself is kept.
KeptLight keepLightAsBeforeALook(const LightRecord& record, std::size_t place);

// Writes the kept bytes into the component; its other bytes (its world among them) stay as they are.
void writeKeptBytes(const KeptLight& kept, REDEngine::entLightComponent& component) noexcept;

// A record for the kept light in `component`, with its lasting state. Its editor is closed and its
// orientation camera not filled yet, as on a new record.
LightRecord recordOfKeptLight(const KeptLight& kept, REDEngine::entLightComponent* component);

// Brings the record's light from `from` to `to`: the component's bytes only where the two differ, so that
// changes the history did not see (a stuck light's moves) stay, and the lasting state as a whole. A step
// that sticks or unsticks the light also puts its place and turn back as `to` has them: the camera may
// have carried it since. Whether a byte of the component was written, after which the caller updates it.
bool changeKeptLight(LightRecord& record, const KeptLight& from, const KeptLight& to);

// Whether the two hold the same light in the same state, bit for bit; the place is not compared.
bool sameLightState(const KeptLight& a, const KeptLight& b) noexcept;

} // namespace SolmaraAddon
