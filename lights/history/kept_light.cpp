/*
 * Copies the parts of a light component that the user can change into plain byte arrays and back,
 * with the light's LightState beside them. keepLight takes such a copy, writeKeptBytes and
 * recordOfKeptLight build a light from one, and changeKeptLight takes a live light from one copy
 * to another. Reading and writing share the same four offsets and take their lengths from the kept
 * arrays, so both cover the same bytes.
 */
#include "lights/history/kept_light.h"

#include "lights/model/light_operations.h"

#include <cstring>

namespace SolmaraAddon {
namespace {

using REDEngine::entLightComponent;

unsigned char* bytesOf(entLightComponent& component, std::size_t offset) noexcept {
    return reinterpret_cast<unsigned char*>(&component) + offset;
}

const unsigned char* bytesOf(const entLightComponent& component, std::size_t offset) noexcept {
    return reinterpret_cast<const unsigned char*>(&component) + offset;
}

// Size is deduced from the kept array, so the array's declaration in KeptComponentBytes decides
// how many bytes are read.
template <std::size_t Size>
void keep(std::array<std::uint8_t, Size>& kept, const entLightComponent& component, std::size_t offset) {
    std::memcpy(kept.data(), bytesOf(component, offset), Size);
}

template <std::size_t Size>
void put(const std::array<std::uint8_t, Size>& kept, entLightComponent& component, std::size_t offset) {
    std::memcpy(bytesOf(component, offset), kept.data(), Size);
}

// Writes `to`'s bytes where `from` and `to` differ; whether it wrote.
template <std::size_t Size>
bool putChanged(const std::array<std::uint8_t, Size>& from, const std::array<std::uint8_t, Size>& to,
                entLightComponent& component, std::size_t offset) {
    // Compared as bytes, not as floats: 0.0 and -0.0 count as different, and a NaN with the same
    // bits counts as equal.
    if (from == to) {
        return false;
    }
    put(to, component, offset);
    return true;
}

constexpr std::size_t aspectsAt = REDEngine::lightAspectsBegin;
constexpr std::size_t positionAt = offsetof(entLightComponent, position);
constexpr std::size_t orientationAt = offsetof(entLightComponent, orientation);
constexpr std::size_t autoHideDistanceAt = offsetof(entLightComponent, autoHideDistance);

} // namespace

KeptLight keepLight(const LightRecord& record, std::size_t place) {
    KeptLight kept;
    // Dereferenced without a test; LightsBefore and recordWhatChanged check the component for null
    // before they call this.
    const entLightComponent& component = *record.component;
    keep(kept.bytes.aspects, component, aspectsAt);
    keep(kept.bytes.position, component, positionAt);
    keep(kept.bytes.orientation, component, orientationAt);
    keep(kept.bytes.autoHideDistance, component, autoHideDistanceAt);
    kept.state = record.state();
    kept.place = place;
    return kept;
}

KeptLight keepLightAsBeforeALook(const LightRecord& record, std::size_t place) {
    KeptLight kept = keepLight(record, place);
    LightState& state = kept.state;
    // Both flags are needed: a light marked for the look but no longer switched off is on already,
    // and its present intensity must stay.
    if (state.switchedOffForALook && state.switchedOff) {
        // As "Lights on" switches it back: the intensity it had, and the saved intensity before the look.
        const float intensity = state.savedIntensity;
        static_assert(offsetof(entLightComponent, intensity) >= aspectsAt &&
                      offsetof(entLightComponent, intensity) + sizeof intensity <=
                          REDEngine::lightAspectsEnd);
        // The subtraction turns an offset in the component into an index in the array: an
        // intensity 16 bytes after aspectsAt goes to index 16. Only the copy is changed, not the
        // live component.
        std::memcpy(kept.bytes.aspects.data() + (offsetof(entLightComponent, intensity) - aspectsAt),
                    &intensity, sizeof intensity);
        state.switchedOff = false;
        // Must come after savedIntensity was read above, since this overwrites it.
        state.savedIntensity = state.savedIntensityBeforeALook;
    }
    // Outside the condition, so that a light switched by hand during the look loses its marks too.
    state.switchedOffForALook = false;
    state.savedIntensityBeforeALook = 0.0f;
    return kept;
}

void writeKeptBytes(const KeptLight& kept, entLightComponent& component) noexcept {
    put(kept.bytes.aspects, component, aspectsAt);
    put(kept.bytes.position, component, positionAt);
    put(kept.bytes.orientation, component, orientationAt);
    put(kept.bytes.autoHideDistance, component, autoHideDistanceAt);
}

LightRecord recordOfKeptLight(const KeptLight& kept, entLightComponent* component) {
    LightRecord record;
    // The state carries the light's identity, so later steps in the history find the new record as
    // the same light.
    record.state() = kept.state;
    record.component = component;
    return record;
}

bool changeKeptLight(LightRecord& record, const KeptLight& from, const KeptLight& to) {
    entLightComponent& component = *record.component;
    const bool stickChanged = from.state.stickToCamera != to.state.stickToCamera;
    const bool followChanged = from.state.followAtItsPlace != to.state.followAtItsPlace;
    // The aspects are compared as one block: a single differing byte writes all of them from `to`.
    bool wrote = putChanged(from.bytes.aspects, to.bytes.aspects, component, aspectsAt);
    bool turned = false;
    if (stickChanged) {
        // The camera carried a stuck light since the step kept it: it goes back to where the step left it,
        // where it stood when it was stuck (or unstuck), not where the camera took it.
        put(to.bytes.position, component, positionAt);
        put(to.bytes.orientation, component, orientationAt);
        wrote = turned = true;
    } else {
        // putChanged stands left of the ||, so it runs even when `wrote` is already true; the
        // other way round, the position would be skipped after a change of the aspects.
        wrote = putChanged(from.bytes.position, to.bytes.position, component, positionAt) || wrote;
        turned = putChanged(from.bytes.orientation, to.bytes.orientation, component, orientationAt);
    }
    wrote =
        putChanged(from.bytes.autoHideDistance, to.bytes.autoHideDistance, component, autoHideDistanceAt) ||
        wrote;
    record.state() = to.state;
    if (stickChanged || followChanged) {
        record.followProblemReported = false; // as after the checkboxes: a new spell of following
    }
    // The editor's angles follow the orientation, as after the stick checkbox.
    if (turned || stickChanged) {
        syncOrientation(record, true);
    }
    // On the path without a stick change, a write of the orientation is noted only in `turned`, so
    // both flags count.
    return wrote || turned;
}

// recordWhatChanged relies on the place being left out: a light that merely shifted in the list
// makes no step.
bool sameLightState(const KeptLight& a, const KeptLight& b) noexcept {
    return a.bytes == b.bytes && a.state == b.state;
}

} // namespace SolmaraAddon
