#include "lights/markers/reach_inputs.h"

#include "lights/markers/light_selection.h"

#include <cstring>

namespace SolmaraAddon {
namespace {

template <typename T>
bool sameBits(const T& a, const T& b) noexcept {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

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

bool ReachInputs::changed(const std::vector<LightRecord>& lights, const PictureView& view,
                          float coordinateFactor, ConeAngleReading reading, bool everyLight) {
    bool differs = !known_ || !sameBits(view_, view) || !sameBits(coordinateFactor_, coordinateFactor) ||
                   reading_ != reading || lights_.size() != lights.size();
    lights_.resize(lights.size());
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const LightRecord& record = lights[i];
        Light now{record.id, record.component,
                  record.component != nullptr && (everyLight || isPickedLight(record)), record.switchedOff};
        if (now.outlined) {
            now.bytes = bytesOf(*record.component);
        }
        Light& kept = lights_[i];
        if (kept.id != now.id || kept.component != now.component || kept.outlined != now.outlined ||
            kept.switchedOff != now.switchedOff || kept.bytes != now.bytes) {
            differs = true;
            kept = now;
        }
    }
    known_ = true;
    view_ = view;
    coordinateFactor_ = coordinateFactor;
    reading_ = reading;
    return differs;
}

} // namespace SolmaraAddon
