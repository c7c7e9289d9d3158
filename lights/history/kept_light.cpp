#include "lights/history/kept_light.h"

#include "lights/model/light_operations.h"

#include <bit>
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
    if (from == to) {
        return false;
    }
    put(to, component, offset);
    return true;
}

// Floats by their bits: a NaN equals itself and 0 is not -0.
bool sameBits(float a, float b) noexcept {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool sameBits(double a, double b) noexcept {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool samePose(const std::optional<CameraRelativePose>& a,
              const std::optional<CameraRelativePose>& b) noexcept {
    if (!a || !b) {
        return a.has_value() == b.has_value();
    }
    const UnitQuaternion& p = a->orientation;
    const UnitQuaternion& q = b->orientation;
    return sameBits(a->offset[0], b->offset[0]) && sameBits(a->offset[1], b->offset[1]) &&
           sameBits(a->offset[2], b->offset[2]) && sameBits(p.x, q.x) && sameBits(p.y, q.y) &&
           sameBits(p.z, q.z) && sameBits(p.w, q.w);
}

constexpr std::size_t aspectsAt = REDEngine::lightAspectsBegin;
constexpr std::size_t positionAt = offsetof(entLightComponent, position);
constexpr std::size_t orientationAt = offsetof(entLightComponent, orientation);
constexpr std::size_t autoHideDistanceAt = offsetof(entLightComponent, autoHideDistance);

} // namespace

KeptLight keepLight(const LightRecord& record, std::size_t place) {
    KeptLight kept;
    const entLightComponent& component = *record.component;
    keep(kept.aspects, component, aspectsAt);
    keep(kept.position, component, positionAt);
    keep(kept.orientation, component, orientationAt);
    keep(kept.autoHideDistance, component, autoHideDistanceAt);
    kept.id = record.id;
    kept.number = record.number;
    kept.name = record.name;
    kept.stickToCamera = record.stickToCamera;
    kept.switchedOff = record.switchedOff;
    kept.savedIntensity = record.savedIntensity;
    kept.place = place;
    kept.followAtItsPlace = record.followAtItsPlace;
    kept.cameraRelativePose = record.cameraRelativePose;
    kept.switchedOffForALook = record.switchedOffForALook;
    kept.savedIntensityBeforeALook = record.savedIntensityBeforeALook;
    return kept;
}

void writeKeptBytes(const KeptLight& kept, entLightComponent& component) noexcept {
    put(kept.aspects, component, aspectsAt);
    put(kept.position, component, positionAt);
    put(kept.orientation, component, orientationAt);
    put(kept.autoHideDistance, component, autoHideDistanceAt);
}

LightRecord recordOfKeptLight(const KeptLight& kept, entLightComponent* component) {
    LightRecord record;
    record.component = component;
    record.id = kept.id;
    record.number = kept.number;
    record.name = kept.name;
    record.stickToCamera = kept.stickToCamera;
    record.switchedOff = kept.switchedOff;
    record.savedIntensity = kept.savedIntensity;
    record.followAtItsPlace = kept.followAtItsPlace;
    record.cameraRelativePose = kept.cameraRelativePose;
    record.switchedOffForALook = kept.switchedOffForALook;
    record.savedIntensityBeforeALook = kept.savedIntensityBeforeALook;
    return record;
}

bool changeKeptLight(LightRecord& record, const KeptLight& from, const KeptLight& to) {
    entLightComponent& component = *record.component;
    bool wrote = putChanged(from.aspects, to.aspects, component, aspectsAt);
    wrote = putChanged(from.position, to.position, component, positionAt) || wrote;
    const bool turned = putChanged(from.orientation, to.orientation, component, orientationAt);
    wrote = putChanged(from.autoHideDistance, to.autoHideDistance, component, autoHideDistanceAt) || wrote;
    if (from.name != to.name) {
        record.name = to.name;
    }
    if (from.switchedOff != to.switchedOff) {
        record.switchedOff = to.switchedOff;
    }
    if (!sameBits(from.savedIntensity, to.savedIntensity)) {
        record.savedIntensity = to.savedIntensity;
    }
    const bool stickChanged = from.stickToCamera != to.stickToCamera;
    if (stickChanged) {
        record.stickToCamera = to.stickToCamera;
    }
    const bool followChanged = from.followAtItsPlace != to.followAtItsPlace;
    if (followChanged) {
        record.followAtItsPlace = to.followAtItsPlace;
    }
    if (!samePose(from.cameraRelativePose, to.cameraRelativePose)) {
        record.cameraRelativePose = to.cameraRelativePose;
    }
    if (stickChanged || followChanged) {
        record.followProblemReported = false; // as after the checkboxes: a new spell of following
    }
    if (from.switchedOffForALook != to.switchedOffForALook) {
        record.switchedOffForALook = to.switchedOffForALook;
    }
    if (!sameBits(from.savedIntensityBeforeALook, to.savedIntensityBeforeALook)) {
        record.savedIntensityBeforeALook = to.savedIntensityBeforeALook;
    }
    // The editor's angles follow the orientation, as after the stick checkbox.
    if (turned || stickChanged) {
        syncOrientation(record, true);
    }
    return wrote || turned;
}

bool sameLightState(const KeptLight& a, const KeptLight& b) noexcept {
    return a.aspects == b.aspects && a.position == b.position && a.orientation == b.orientation &&
           a.autoHideDistance == b.autoHideDistance && a.id == b.id && a.number == b.number &&
           a.name == b.name && a.stickToCamera == b.stickToCamera && a.switchedOff == b.switchedOff &&
           sameBits(a.savedIntensity, b.savedIntensity) && a.followAtItsPlace == b.followAtItsPlace &&
           samePose(a.cameraRelativePose, b.cameraRelativePose) &&
           a.switchedOffForALook == b.switchedOffForALook &&
           sameBits(a.savedIntensityBeforeALook, b.savedIntensityBeforeALook);
}

} // namespace SolmaraAddon
