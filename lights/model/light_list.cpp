/*
 * Keeps the lights in one vector and looks them up by an identity from a counter that only counts
 * up, since a light's place shifts when an earlier one is removed.
 */
#include "lights/model/light_list.h"

namespace SolmaraAddon {

std::vector<LightRecord> lightList;
REDEngine::entLightComponent* pendingComponent = nullptr;

namespace {
LightId lastLightId = noLightId;
} // namespace

LightId newLightId() noexcept {
    return ++lastLightId; // 2^64 lights are never made
}

LightId nextLightId() noexcept {
    return lastLightId + 1;
}

std::optional<std::size_t> placeOfLight(LightId id) noexcept {
    for (std::size_t place = 0; place < lightList.size(); ++place) {
        if (lightList[place].id == id) {
            return place;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> LightFinder::placeOf(LightId id) noexcept {
    const std::size_t count = lightList.size();
    for (std::size_t looked = 0; looked < count; ++looked) {
        // Wraps past the end: with 5 lights and next_ at 4, the places looked at are 4, 0, 1, 2,
        // 3.
        const std::size_t place = (next_ + looked) % count;
        if (lightList[place].id == id) {
            next_ = place + 1;
            return place;
        }
    }
    return std::nullopt;
}

} // namespace SolmaraAddon
