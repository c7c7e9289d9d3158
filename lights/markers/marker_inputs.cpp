/*
 * Remembers what the markers were last described from and tells whether any of it differs now.
 * Each light's record fields and selected component bytes are compared with the copy kept from the
 * previous call. The same pass refreshes that copy, so a difference is reported once and the
 * caller has to act on it then.
 */
#include "lights/markers/marker_inputs.h"

#include <cstddef>
#include <cstring>

namespace SolmaraAddon {
namespace {

template <typename T>
bool sameBits(const T& a, const T& b) noexcept {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

MarkerInputs::ComponentBytes MarkerInputs::bytesOf(const REDEngine::entLightComponent* component) noexcept {
    ComponentBytes bytes{};
    // A light without a component gets all zero bytes; same() also compares the pointers, so it
    // still differs from a component whose bytes are all zero.
    if (component == nullptr) {
        return bytes;
    }
    // The copies below must fill the array exactly; a field that changes size stops the build here
    // instead of overrunning it.
    static_assert(sizeof component->position + sizeof component->orientation + sizeof component->color +
                      sizeof component->lightType ==
                  sizeof(ComponentBytes));
    std::uint8_t* at = bytes.data();
    for (const auto& [field, size] :
         {std::pair<const void*, std::size_t>{component->position, sizeof component->position},
          {component->orientation, sizeof component->orientation},
          {component->color, sizeof component->color},
          {&component->lightType, sizeof component->lightType}}) {
        std::memcpy(at, field, size);
        at += size;
    }
    return bytes;
}

bool MarkerInputs::same(const Light& kept, const LightRecord& record, const ComponentBytes& bytes) noexcept {
    return kept.id == record.id && kept.component == record.component && kept.number == record.number &&
           kept.switchedOff == record.switchedOff && kept.stickToCamera == record.stickToCamera &&
           kept.followAtItsPlace == record.followAtItsPlace && kept.bytes == bytes &&
           kept.name == record.name;
}

bool MarkerInputs::changed(const std::vector<LightRecord>& lights, const PictureView& view,
                           float coordinateFactor) {
    bool differs = !known_ || !sameBits(view_, view) || !sameBits(coordinateFactor_, coordinateFactor) ||
                   lights_.size() != lights.size();
    if (differs) {
        // Resized before the loop, so that each index below has an entry to compare or overwrite.
        lights_.resize(lights.size());
    }
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const LightRecord& record = lights[i];
        const ComponentBytes bytes = bytesOf(record.component);
        Light& kept = lights_[i];
        // After the first difference the remaining lights are copied without comparing; those
        // before it matched, so their kept copies are already current.
        if (!differs && same(kept, record, bytes)) {
            continue;
        }
        differs = true;
        kept = Light{record.id,
                     record.component,
                     record.number,
                     record.switchedOff,
                     record.stickToCamera,
                     record.followAtItsPlace,
                     record.name,
                     bytes};
    }
    known_ = true;
    view_ = view;
    coordinateFactor_ = coordinateFactor;
    return differs;
}

} // namespace SolmaraAddon
