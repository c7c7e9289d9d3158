#pragma once

// What the markers were described from: the view, the coordinate factor, and of every light what its marker
// shows (its identity, number, name, whether it is off or stuck, and its place, turn, colour and type in its
// component). The markers are described again only in a frame in which any of it changed; the camera standing
// still over unchanged lights costs one comparison a light.

#include "game/light_component.h"
#include "lights/geometry/picture_projection.h"
#include "lights/model/light_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace SolmaraAddon {

class MarkerInputs {
public:
    // Whether anything the markers show differs from the last call; what it saw is kept for the next one.
    [[nodiscard]] bool changed(const std::vector<LightRecord>& lights, const PictureView& view,
                               float coordinateFactor);
    // The next call answers true.
    void forget() noexcept { known_ = false; }

private:
    // The component's bytes a marker is made from: its position, orientation, colour and light type.
    using ComponentBytes = std::array<std::uint8_t, 36>;

    struct Light {
        LightId id = noLightId;
        const REDEngine::entLightComponent* component = nullptr;
        std::int32_t number = 0;
        bool switchedOff = false;
        bool stickToCamera = false;
        bool followAtItsPlace = false;
        std::string name;
        ComponentBytes bytes{};
    };

    static ComponentBytes bytesOf(const REDEngine::entLightComponent* component) noexcept;
    static bool same(const Light& kept, const LightRecord& record, const ComponentBytes& bytes) noexcept;

    bool known_ = false;
    PictureView view_{};
    float coordinateFactor_ = 0.0f;
    std::vector<Light> lights_;
};

} // namespace SolmaraAddon
