#pragma once

// The light editor's widgets over the component's fields, as data: one table per section of the editor, in
// the order it draws them, each row with the widget's label, the field it edits, the widget kind and its
// speed, range and format. The editor draws these tables; code beyond the editor can walk every aspect of a
// light by the editor's labels and keep values within the editor's ranges.
//
// The position and the orientation are not here: the editor shows them converted (through the coordinate
// factor, and as the orientation camera's angles), not as fields.

#include "game/light_component.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace SolmaraAddon {

// How a field is stored in the component.
enum class LightFieldType : std::uint8_t { float32, int32, uint8, int8, boolean, rgba8 };

template <typename T>
constexpr LightFieldType lightFieldTypeOf() {
    if constexpr (std::is_same_v<T, float>) {
        return LightFieldType::float32;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return LightFieldType::int32;
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        return LightFieldType::uint8;
    } else if constexpr (std::is_same_v<T, std::int8_t>) {
        return LightFieldType::int8;
    } else if constexpr (std::is_same_v<T, bool>) {
        return LightFieldType::boolean;
    } else {
        static_assert(std::is_same_v<T, std::uint8_t[4]>, "a field type the editor has no widget for");
        return LightFieldType::rgba8;
    }
}

// A field of REDEngine::entLightComponent: its byte offset and how it is stored.
struct LightField {
    std::size_t offset;
    LightFieldType type;
};

// The widget that edits a field. Every drag and input field has flags 0, every combo the default popup
// height.
enum class LightWidget : std::uint8_t {
    dragFloat, // DragFloat over a float
    dragInt,   // DragInt over a 32-bit copy of an 8-bit field (zero- or sign-extended), low byte written back
    inputFloat,  // InputFloat over a float, with speed as its step and no fast step
    checkbox,    // over a bool; over an 8-bit field, ticked when it holds max and written max or min
    combo,       // item i stands for value i; over an 8-bit field through a 32-bit copy
    colorPicker, // ColorPicker3 over the colour's channels from 0 to 1, stored with alpha 255
};

struct LightEditorField {
    const char* label; // the widget's label, unique among the editor's fields
    LightWidget widget;
    LightField field;
    float speed = 0.0f; // drags: the drag speed; input fields: the step
    float min = 0.0f;   // the editor's range; 0 to 0 means none, as for the input fields
    float max = 0.0f;
    const char* format = nullptr;         // drags and input fields
    std::span<const char* const> items{}; // combos
};

namespace lightEditorRow {

constexpr LightEditorField dragFloat(const char* label, LightField field, float speed, float min, float max,
                                     const char* format) {
    return {label, LightWidget::dragFloat, field, speed, min, max, format};
}

constexpr LightEditorField dragInt(const char* label, LightField field, int min, int max) {
    return {label, LightWidget::dragInt, field, 1.0f, static_cast<float>(min), static_cast<float>(max), "%d"};
}

constexpr LightEditorField inputFloat(const char* label, LightField field, const char* format) {
    return {label, LightWidget::inputFloat, field, 0.0f, 0.0f, 0.0f, format};
}

constexpr LightEditorField checkbox(const char* label, LightField field, int on = 1) {
    return {label, LightWidget::checkbox, field, 0.0f, 0.0f, static_cast<float>(on)};
}

constexpr LightEditorField combo(const char* label, LightField field, std::span<const char* const> items) {
    return {label, LightWidget::combo, field, 0.0f, 0.0f, static_cast<float>(items.size() - 1), nullptr,
            items};
}

constexpr LightEditorField colorPicker(const char* label, LightField field) {
    return {label, LightWidget::colorPicker, field, 0.0f, 0.0f, 1.0f};
}

} // namespace lightEditorRow

inline constexpr const char* lightTypeNames[] = {"Point", "Spot", "Area"};
inline constexpr const char* intensityFalloffNames[] = {"Inverse squared", "None"};
inline constexpr const char* areaShapeNames[] = {"Sphere", "Capsule"};
inline constexpr const char* softnessModeNames[] = {"Extra Soft", "Soft", "Default", "Sharp", "Extra Sharp"};

inline constexpr std::int32_t spotLightType = 1;
inline constexpr std::int32_t areaLightType = 2;

#define SOLMARA_EDITOR_FIELD(member)                                                                         \
    ::SolmaraAddon::LightField {                                                                             \
        offsetof(::REDEngine::entLightComponent, member),                                                    \
            ::SolmaraAddon::lightFieldTypeOf<decltype(::REDEngine::entLightComponent::member)>()             \
    }

// Above the sections, the light's type, which chooses the section for the type.
inline constexpr LightEditorField lightTypeField =
    lightEditorRow::combo("Type", SOLMARA_EDITOR_FIELD(lightType), lightTypeNames);

// "Color and light aspects"
inline constexpr LightEditorField aspectFields[] = {
    lightEditorRow::colorPicker("Color", SOLMARA_EDITOR_FIELD(color)),
    lightEditorRow::dragFloat("Auto-hide distance", SOLMARA_EDITOR_FIELD(autoHideDistance), 0.1f, 0.0f,
                              500.0f, "%.1f"),
    lightEditorRow::dragFloat("Temperature", SOLMARA_EDITOR_FIELD(temperature), 1.0f, 0.0f, 25000.0f, "%.0f"),
    lightEditorRow::dragFloat("Intensity", SOLMARA_EDITOR_FIELD(intensity), 1.0f, 0.0f, 100000.0f, "%.3f"),
    lightEditorRow::dragFloat("Raytracing intensity scale", SOLMARA_EDITOR_FIELD(raytracingIntensityScale),
                              0.1f, 0.0f, 20.0f, "%.3f"),
    lightEditorRow::dragFloat("Radius", SOLMARA_EDITOR_FIELD(radius), 0.1f, 0.0f, 20.0f, "%.3f"),
    lightEditorRow::dragInt("Global illumination scale", SOLMARA_EDITOR_FIELD(globalIlluminationScale), 0,
                            255),
    lightEditorRow::checkbox("Override global illumination scale for Path Tracing",
                             SOLMARA_EDITOR_FIELD(overrideGlobalIlluminationScaleForPathTracing)),
    lightEditorRow::dragInt("Env probes scale", SOLMARA_EDITOR_FIELD(envProbesScale), 0, 255),
    lightEditorRow::dragInt("Scene Specular scale", SOLMARA_EDITOR_FIELD(sceneSpecularScale), 0, 255),
    lightEditorRow::dragInt("Volumetric fog scale", SOLMARA_EDITOR_FIELD(volumetricFogScale), 0, 255),
    lightEditorRow::combo("Light intensity falloff", SOLMARA_EDITOR_FIELD(intensityFalloff),
                          intensityFalloffNames),
    lightEditorRow::dragInt("Roughness bias", SOLMARA_EDITOR_FIELD(roughnessBias), -127, 127),
};

// The row of "Temperature", after which the editor shows the temperature presets.
inline constexpr std::size_t temperatureRow = [] {
    std::size_t row = 0;
    while (row < std::size(aspectFields) && std::string_view(aspectFields[row].label) != "Temperature") {
        ++row;
    }
    return row;
}();
static_assert(temperatureRow < std::size(aspectFields), "the aspects have no \"Temperature\"");

// The angles of a spot light, and of an area light with "Spotlight capsule" set.
inline constexpr LightEditorField angleFields[] = {
    lightEditorRow::dragFloat("Inner angle", SOLMARA_EDITOR_FIELD(innerAngle), 1.0f, 0.0f, 179.0f, "%.3f"),
    lightEditorRow::dragFloat("Outer angle", SOLMARA_EDITOR_FIELD(outerAngle), 1.0f, 0.0f, 179.0f, "%.3f"),
    lightEditorRow::dragFloat("Softness", SOLMARA_EDITOR_FIELD(softness), 0.1f, 0.0f, 100.0f, "%.1f"),
    lightEditorRow::dragFloat("Shadow angle", SOLMARA_EDITOR_FIELD(shadowAngle), 0.1f, -1.0f, 179.0f, "%.3f"),
    lightEditorRow::dragFloat("Shadow radius", SOLMARA_EDITOR_FIELD(shadowRadius), 0.1f, 0.0f, 20.0f, "%.3f"),
};

// "Arealight settings": the shape, then the angles when the light is a spotlight capsule, then the sides.
inline constexpr LightEditorField areaShapeFields[] = {
    lightEditorRow::combo("Shape", SOLMARA_EDITOR_FIELD(shape), areaShapeNames),
    lightEditorRow::dragFloat("Source radius", SOLMARA_EDITOR_FIELD(sourceRadius), 0.01f, 0.01f, 2.5f,
                              "%.2f"),
    lightEditorRow::dragFloat("Capsule length", SOLMARA_EDITOR_FIELD(capsuleLength), 0.01f, 0.05f, 10.0f,
                              "%.2f"),
};
inline constexpr LightEditorField areaSideFields[] = {
    lightEditorRow::inputFloat("Area rectangle side A", SOLMARA_EDITOR_FIELD(areaRectangleSideA), "%.3f"),
    lightEditorRow::inputFloat("Area rectangle side B", SOLMARA_EDITOR_FIELD(areaRectangleSideB), "%.3f"),
    lightEditorRow::checkbox("Two sided", SOLMARA_EDITOR_FIELD(twoSided)),
    lightEditorRow::checkbox("Spotlight capsule", SOLMARA_EDITOR_FIELD(spotlightCapsule)),
};

// "Shadow settings"
inline constexpr std::uint8_t contactShadowsOn = 3;
inline constexpr LightEditorField shadowFields[] = {
    lightEditorRow::dragFloat("Fade distance", SOLMARA_EDITOR_FIELD(fadeDistance), 1.0f, 0.0f, 1000.0f,
                              "%.3f"),
    lightEditorRow::dragFloat("Fade range", SOLMARA_EDITOR_FIELD(fadeRange), 1.0f, 0.0f, 1000.0f, "%.3f"),
    lightEditorRow::combo("Softness mode", SOLMARA_EDITOR_FIELD(softnessMode), softnessModeNames),
    lightEditorRow::checkbox("Enable local shadows", SOLMARA_EDITOR_FIELD(enableLocalShadows)),
    lightEditorRow::checkbox("Use contact shadows", SOLMARA_EDITOR_FIELD(useContactShadows),
                             contactShadowsOn),
    lightEditorRow::dragFloat("Raytracing radius (PCSS emu)", SOLMARA_EDITOR_FIELD(raytracingRadius), 0.001f,
                              0.0f, 1.0f, "%.3f"),
};

// "Toggles"
inline constexpr LightEditorField toggleFields[] = {
    lightEditorRow::checkbox("Use in transparents", SOLMARA_EDITOR_FIELD(useInTransparents)),
    lightEditorRow::checkbox("Use in particles", SOLMARA_EDITOR_FIELD(useInParticles)),
    lightEditorRow::checkbox("Scene diffuse", SOLMARA_EDITOR_FIELD(sceneDiffuse)),
    lightEditorRow::checkbox("Directional", SOLMARA_EDITOR_FIELD(directional)),
    lightEditorRow::checkbox("Clamp attenuation", SOLMARA_EDITOR_FIELD(clampAttenuation)),
    lightEditorRow::checkbox("Allow distant light", SOLMARA_EDITOR_FIELD(allowDistantLight)),
};

#undef SOLMARA_EDITOR_FIELD

// Every table, each field once.
inline constexpr std::array<std::span<const LightEditorField>, 7> lightEditorFieldTables = {
    std::span<const LightEditorField>(&lightTypeField, 1),
    aspectFields,
    angleFields,
    areaShapeFields,
    areaSideFields,
    shadowFields,
    toggleFields};

// Whether a row's widget can edit its field as the widget kinds above describe.
constexpr bool widgetFitsField(const LightEditorField& row) {
    const LightFieldType type = row.field.type;
    switch (row.widget) {
    case LightWidget::dragFloat:
    case LightWidget::inputFloat:
        return type == LightFieldType::float32;
    case LightWidget::dragInt:
        return type == LightFieldType::uint8 || type == LightFieldType::int8;
    case LightWidget::checkbox:
        return type == LightFieldType::boolean || type == LightFieldType::uint8;
    case LightWidget::combo:
        return type == LightFieldType::int32 || type == LightFieldType::uint8;
    case LightWidget::colorPicker:
        return type == LightFieldType::rgba8;
    }
    return false;
}

namespace lightEditorRow {

constexpr bool everyRowIsSound() {
    for (const auto& table : lightEditorFieldTables) {
        for (const LightEditorField& row : table) {
            if (!widgetFitsField(row) || row.min > row.max) {
                return false;
            }
        }
    }
    return true;
}

constexpr int rowsLabelled(std::string_view label) {
    int count = 0;
    for (const auto& table : lightEditorFieldTables) {
        for (const LightEditorField& row : table) {
            count += label == row.label ? 1 : 0;
        }
    }
    return count;
}

constexpr bool labelsAreUnique() {
    for (const auto& table : lightEditorFieldTables) {
        for (const LightEditorField& row : table) {
            if (rowsLabelled(row.label) != 1) {
                return false;
            }
        }
    }
    return true;
}

} // namespace lightEditorRow

static_assert(lightEditorRow::everyRowIsSound(), "a widget over a field it cannot edit, or an empty range");
static_assert(lightEditorRow::labelsAreUnique(), "two of the editor's fields share a label");

} // namespace SolmaraAddon
