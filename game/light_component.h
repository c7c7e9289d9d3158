#pragma once

// The game's light component, "entLightComponent", as far as the add-on reads and writes it. The game
// constructs it in a block of the class's instance size (LightClass, game/type_registry.h); the fields below
// are the ones at fixed offsets that the add-on knows, gaps are named by their start offset.

#include <cstddef>
#include <cstdint>

namespace REDEngine {

struct entLightComponent {
    void** vtable;                      // 0x000
    std::uint8_t unk008[0x050 - 0x008]; // 0x008
    void* world;                        // 0x050 the world object the light belongs to
    std::uint8_t unk058[0x0E0 - 0x058]; // 0x058
    std::int32_t position[3];           // 0x0E0 fixed-point x, y, z (world units = value x coordinate factor)
    std::uint8_t unk0EC[0x0F0 - 0x0EC]; // 0x0EC
    float orientation[4];               // 0x0F0 quaternion x, y, z, w
    std::uint8_t unk100[0x120 - 0x100]; // 0x100
    float autoHideDistance;             // 0x120
    std::uint8_t unk124[0x140 - 0x124]; // 0x124
    std::uint8_t color[4];              // 0x140 R, G, B, A (A always 255)
    float temperature;                  // 0x144
    float radius;                       // 0x148
    std::uint8_t unk14C[0x150 - 0x14C]; // 0x14C
    float intensity;                    // 0x150
    std::uint8_t unk154[0x158 - 0x154]; // 0x154
    std::int32_t lightType;             // 0x158 0 point, 1 spot, 2 area
    std::uint8_t globalIlluminationScale;               // 0x15C
    std::uint8_t envProbesScale;                        // 0x15D
    std::uint8_t sceneSpecularScale;                    // 0x15E
    std::uint8_t volumetricFogScale;                    // 0x15F
    std::int8_t roughnessBias;                          // 0x160
    bool useInTransparents;                             // 0x161
    bool useInParticles;                                // 0x162
    bool sceneDiffuse;                                  // 0x163
    bool directional;                                   // 0x164
    bool clampAttenuation;                              // 0x165
    std::uint8_t unk166[0x169 - 0x166];                 // 0x166
    std::uint8_t intensityFalloff;                      // 0x169 0 inverse squared, 1 none
    bool enableLocalShadows;                            // 0x16A
    std::uint8_t unk16B;                                // 0x16B
    std::uint8_t useContactShadows;                     // 0x16C 3 on, 0 off
    std::uint8_t unk16D[0x170 - 0x16D];                 // 0x16D
    float fadeDistance;                                 // 0x170
    float fadeRange;                                    // 0x174
    std::int32_t softnessMode;                          // 0x178 0 extra soft ... 4 extra sharp
    std::uint8_t unk17C;                                // 0x17C set to 1 on a new light
    std::uint8_t unk17D[0x180 - 0x17D];                 // 0x17D
    float raytracingRadius;                             // 0x180 set to 0 on a new light
    std::uint8_t unk184[0x197 - 0x184];                 // 0x184
    bool allowDistantLight;                             // 0x197
    std::uint8_t unk198;                                // 0x198 set to 0 on a new light
    bool overrideGlobalIlluminationScaleForPathTracing; // 0x199 false on a new light
    std::uint8_t unk19A[0x19C - 0x19A];                 // 0x19A
    float raytracingIntensityScale;                     // 0x19C
    std::uint8_t unk1A0[0x1A4 - 0x1A0];                 // 0x1A0
    float innerAngle;                                   // 0x1A4
    float outerAngle;                                   // 0x1A8
    float shadowAngle;                                  // 0x1AC
    float shadowRadius;                                 // 0x1B0
    float softness;                                     // 0x1B4
    std::int32_t shape;                                 // 0x1B8 0 sphere, 1 capsule
    bool twoSided;                                      // 0x1BC
    bool spotlightCapsule;                              // 0x1BD
    std::uint8_t unk1BE[0x1C0 - 0x1BE];                 // 0x1BE
    float sourceRadius;                                 // 0x1C0
    float capsuleLength;                                // 0x1C4
    float areaRectangleSideA;                           // 0x1C8
    float areaRectangleSideB;                           // 0x1CC
    std::uint8_t unk1D0[0x1E0 - 0x1D0]; // 0x1D0 the aspects end at 0x1DB; the instance goes on
};

// The light's aspects as a whole, from the colour through the area-light fields and the bytes after them:
// what copying a light copies.
inline constexpr std::size_t lightAspectsBegin = 0x140;
inline constexpr std::size_t lightAspectsEnd = 0x1DC; // one past the last byte, 0x1DB
static_assert(lightAspectsEnd - lightAspectsBegin == 156);

// Virtual slots of the component.
namespace lightComponentSlot {
inline constexpr std::size_t update = 48;       // void(component): apply changed fields
inline constexpr std::size_t setIntensity = 84; // void(component, float)
} // namespace lightComponentSlot

#define SOLMARA_LIGHT_FIELD(field, offset)                                                                   \
    static_assert(offsetof(entLightComponent, field) == (offset), #field)
SOLMARA_LIGHT_FIELD(vtable, 0x000);
SOLMARA_LIGHT_FIELD(world, 0x050);
SOLMARA_LIGHT_FIELD(position, 0x0E0);
SOLMARA_LIGHT_FIELD(orientation, 0x0F0);
SOLMARA_LIGHT_FIELD(autoHideDistance, 0x120);
SOLMARA_LIGHT_FIELD(color, 0x140);
SOLMARA_LIGHT_FIELD(temperature, 0x144);
SOLMARA_LIGHT_FIELD(radius, 0x148);
SOLMARA_LIGHT_FIELD(intensity, 0x150);
SOLMARA_LIGHT_FIELD(lightType, 0x158);
SOLMARA_LIGHT_FIELD(globalIlluminationScale, 0x15C);
SOLMARA_LIGHT_FIELD(envProbesScale, 0x15D);
SOLMARA_LIGHT_FIELD(sceneSpecularScale, 0x15E);
SOLMARA_LIGHT_FIELD(volumetricFogScale, 0x15F);
SOLMARA_LIGHT_FIELD(roughnessBias, 0x160);
SOLMARA_LIGHT_FIELD(useInTransparents, 0x161);
SOLMARA_LIGHT_FIELD(useInParticles, 0x162);
SOLMARA_LIGHT_FIELD(sceneDiffuse, 0x163);
SOLMARA_LIGHT_FIELD(directional, 0x164);
SOLMARA_LIGHT_FIELD(clampAttenuation, 0x165);
SOLMARA_LIGHT_FIELD(intensityFalloff, 0x169);
SOLMARA_LIGHT_FIELD(enableLocalShadows, 0x16A);
SOLMARA_LIGHT_FIELD(useContactShadows, 0x16C);
SOLMARA_LIGHT_FIELD(fadeDistance, 0x170);
SOLMARA_LIGHT_FIELD(fadeRange, 0x174);
SOLMARA_LIGHT_FIELD(softnessMode, 0x178);
SOLMARA_LIGHT_FIELD(unk17C, 0x17C);
SOLMARA_LIGHT_FIELD(raytracingRadius, 0x180);
SOLMARA_LIGHT_FIELD(allowDistantLight, 0x197);
SOLMARA_LIGHT_FIELD(unk198, 0x198);
SOLMARA_LIGHT_FIELD(overrideGlobalIlluminationScaleForPathTracing, 0x199);
SOLMARA_LIGHT_FIELD(raytracingIntensityScale, 0x19C);
SOLMARA_LIGHT_FIELD(innerAngle, 0x1A4);
SOLMARA_LIGHT_FIELD(outerAngle, 0x1A8);
SOLMARA_LIGHT_FIELD(shadowAngle, 0x1AC);
SOLMARA_LIGHT_FIELD(shadowRadius, 0x1B0);
SOLMARA_LIGHT_FIELD(softness, 0x1B4);
SOLMARA_LIGHT_FIELD(shape, 0x1B8);
SOLMARA_LIGHT_FIELD(twoSided, 0x1BC);
SOLMARA_LIGHT_FIELD(spotlightCapsule, 0x1BD);
SOLMARA_LIGHT_FIELD(sourceRadius, 0x1C0);
SOLMARA_LIGHT_FIELD(capsuleLength, 0x1C4);
SOLMARA_LIGHT_FIELD(areaRectangleSideA, 0x1C8);
SOLMARA_LIGHT_FIELD(areaRectangleSideB, 0x1CC);
#undef SOLMARA_LIGHT_FIELD
static_assert(sizeof(entLightComponent) == 0x1E0); // a prefix of the game's instance
static_assert(sizeof(bool) == 1);

} // namespace REDEngine
