#pragma once

// What the outlines of what the lights reach were described from: the view, the coordinate factor, the
// reading of cone angles, and of every light whether it is outlined (picked, or every light's asked for),
// whether it is off, and the bytes of its component an outline is made from (its position, turn, colour,
// radius, type, cone angles and area shape). The outlines are described again only in a frame in which any
// of it changed, as the markers are (marker_inputs.h); a widget dragged in the editor changes a value, and
// the outline of that frame shows it.

#include "game/light_component.h"
#include "lights/geometry/picture_projection.h"
#include "lights/model/light_record.h"
#include "settings/picture_settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace SolmaraAddon {

class ReachInputs {
public:
    // Whether anything the outlines show differs from the last call; what it saw is kept for the next one.
    [[nodiscard]] bool changed(const std::vector<LightRecord>& lights, const PictureView& view,
                               float coordinateFactor, ConeAngleReading reading, bool everyLight);
    // The next call answers true.
    void forget() noexcept { known_ = false; }

private:
    // The position and the orientation, then the colour through the area light's sides.
    static constexpr std::size_t aspectsBegin = 0x140;
    static constexpr std::size_t aspectsEnd = 0x1D0;
    using ComponentBytes = std::array<std::uint8_t, 12 + 16 + (aspectsEnd - aspectsBegin)>;

    struct Light {
        LightId id = noLightId;
        const REDEngine::entLightComponent* component = nullptr;
        bool outlined = false;
        bool switchedOff = false;
        ComponentBytes bytes{}; // only an outlined light's
    };

    static ComponentBytes bytesOf(const REDEngine::entLightComponent& component) noexcept;
    static bool sameBytes(const ComponentBytes& kept, const REDEngine::entLightComponent& component) noexcept;

    bool known_ = false;
    PictureView view_{};
    float coordinateFactor_ = 0.0f;
    ConeAngleReading reading_ = ConeAngleReading::fullOpening;
    std::vector<Light> lights_;
};

} // namespace SolmaraAddon
