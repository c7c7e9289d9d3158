#pragma once

// Reading and writing a component's fields by the offsets and types of the editor's tables. The fields are
// copied in and out, as game memory is, never reached through a cast pointer.

#include "game/light_component.h"
#include "lights/model/light_editor_fields.h"

#include <cstdint>
#include <cstring>

namespace SolmaraAddon {

template <typename T>
T loadField(const REDEngine::entLightComponent& light, LightField field) {
    T value;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&light) + field.offset, sizeof value);
    return value;
}

template <typename T>
void storeField(REDEngine::entLightComponent& light, LightField field, T value) {
    std::memcpy(reinterpret_cast<unsigned char*>(&light) + field.offset, &value, sizeof value);
}

// A 32-bit copy of an integer field: an 8-bit one zero- or sign-extended as its type says.
inline int loadIntField(const REDEngine::entLightComponent& light, LightField field) {
    switch (field.type) {
    case LightFieldType::int32:
        return loadField<std::int32_t>(light, field);
    case LightFieldType::int8:
        return loadField<std::int8_t>(light, field);
    default:
        return loadField<std::uint8_t>(light, field);
    }
}

// The copy written back: the whole of a 32-bit field, the low byte of an 8-bit one.
inline void storeIntField(REDEngine::entLightComponent& light, LightField field, int value) {
    if (field.type == LightFieldType::int32) {
        storeField<std::int32_t>(light, field, value);
    } else {
        storeField(light, field, static_cast<std::uint8_t>(value & 0xFF));
    }
}

} // namespace SolmaraAddon
