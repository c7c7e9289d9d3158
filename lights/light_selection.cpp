/*
 * Remembers the picked light by its identity, not its place; picking also opens its editor.
 */
#include "lights/light_selection.h"

namespace SolmaraAddon {

LightId pickedLight = noLightId;

void pickLight(LightRecord& record) noexcept {
    pickedLight = record.id;
    record.editorOpen = true;
}

bool isPickedLight(const LightRecord& record) noexcept {
    // Without the first test, a record with no identity would count as picked while nothing is.
    return record.id != noLightId && record.id == pickedLight;
}

} // namespace SolmaraAddon
