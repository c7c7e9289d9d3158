/*
 * Tells whether the reach outlines must be worked out again, by comparing a call's inputs with
 * copies kept from the call before. Checking and saving happen in one pass, so an answer of true
 * has already taken the new values over. The caller must act on it at once, because the next call
 * with the same inputs answers false.
 */
#include "lights/markers/reach_inputs.h"

#include "lights/markers/light_selection.h"

#include <cstring>

namespace SolmaraAddon {
namespace {

// Bits, not values: a NaN that stays the same counts as unchanged, while 0.0 and -0.0 count as
// different.
template <typename T>
bool sameBits(const T& a, const T& b) noexcept {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

// Position goes to bytes 0 to 11, orientation to 12 to 27, and the aspects, 0x1D0 - 0x140 = 144
// bytes, from 28 on: 172 in all. sameBytes relies on this layout, so the two must change together.
ReachInputs::ComponentBytes ReachInputs::bytesOf(const REDEngine::entLightComponent& component) noexcept {
    static_assert(sizeof component.position == 12 && sizeof component.orientation == 16);
    static_assert(aspectsEnd <= sizeof(REDEngine::entLightComponent));
    ComponentBytes bytes{};
    std::memcpy(bytes.data(), component.position, 12);
    std::memcpy(bytes.data() + 12, component.orientation, 16);
    std::memcpy(bytes.data() + 28, reinterpret_cast<const std::uint8_t*>(&component) + aspectsBegin,
                aspectsEnd - aspectsBegin);
    return bytes;
}

bool ReachInputs::sameBytes(const ComponentBytes& kept,
                            const REDEngine::entLightComponent& component) noexcept {
    return std::memcmp(kept.data(), component.position, 12) == 0 &&
           std::memcmp(kept.data() + 12, component.orientation, 16) == 0 &&
           std::memcmp(kept.data() + 28, reinterpret_cast<const std::uint8_t*>(&component) + aspectsBegin,
                       aspectsEnd - aspectsBegin) == 0;
}

bool ReachInputs::changed(const std::vector<LightRecord>& lights, const PictureView& view,
                          float coordinateFactor, ConeAngleReading reading, bool everyLight) {
    // Has to run before the resize and the saving below, which overwrite what it compares.
    bool differs = !known_ || !sameBits(view_, view) || !sameBits(coordinateFactor_, coordinateFactor) ||
                   reading_ != reading || lights_.size() != lights.size();
    lights_.resize(lights.size());
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const LightRecord& record = lights[i];
        const bool outlined = record.component != nullptr && (everyLight || isPickedLight(record));
        Light& kept = lights_[i];
        // Only an outlined light's bytes are looked at: the others show nothing.
        if (kept.id == record.id && kept.component == record.component && kept.outlined == outlined &&
            kept.switchedOff == record.switchedOff &&
            (!outlined || sameBytes(kept.bytes, *record.component))) {
            continue;
        }
        // No early return: the entries after this one must still be brought up to date for the
        // next call.
        differs = true;
        kept = Light{record.id, record.component, outlined, record.switchedOff, {}};
        if (outlined) {
            kept.bytes = bytesOf(*record.component);
        }
    }
    known_ = true;
    view_ = view;
    coordinateFactor_ = coordinateFactor;
    reading_ = reading;
    return differs;
}

} // namespace SolmaraAddon
