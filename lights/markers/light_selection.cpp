#include "lights/markers/light_selection.h"

namespace SolmaraAddon {

LightId pickedLight = noLightId;

void pickLight(const LightRecord& record) noexcept {
    pickedLight = record.id;
}

bool isPickedLight(const LightRecord& record) noexcept {
    return record.id != noLightId && record.id == pickedLight;
}

} // namespace SolmaraAddon
