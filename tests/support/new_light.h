#pragma once

// What "Create light" leaves in a new component of the stand-in game: the constructor's values with the
// add-on's four new-light settings written over them.

#include "game/light_component.h"
#include "sandbox/standins/game/light_defaults.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace testing_support {

// The stand-in constructor's component with the new-light settings; its table pointer is null.
inline REDEngine::entLightComponent expectedNewLight() noexcept {
    REDEngine::entLightComponent light = sandbox::lightConstructorDefaults();
    light.raytracingRadius = 0.0f;
    light.unk17C = 1;
    light.unk198 = 0;
    light.overrideGlobalIlluminationScaleForPathTracing = false;
    return light;
}

// The four new-light settings, whatever else the component holds.
inline testing::AssertionResult hasNewLightDefaults(const REDEngine::entLightComponent& light) {
    const REDEngine::entLightComponent expected = expectedNewLight();
    if (light.raytracingRadius == expected.raytracingRadius && light.unk17C == expected.unk17C &&
        light.unk198 == expected.unk198 &&
        light.overrideGlobalIlluminationScaleForPathTracing ==
            expected.overrideGlobalIlluminationScaleForPathTracing) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "new-light settings 0x180=" << light.raytracingRadius
                                       << " 0x17C=" << int{light.unk17C} << " 0x198=" << int{light.unk198}
                                       << " 0x199=" << light.overrideGlobalIlluminationScaleForPathTracing;
}

// A component just constructed and given the new-light settings: every byte after its table pointer as in
// expectedNewLight().
inline testing::AssertionResult isFreshNewLight(const REDEngine::entLightComponent& light) {
    const REDEngine::entLightComponent expected = expectedNewLight();
    const auto* actualBytes = reinterpret_cast<const unsigned char*>(&light);
    const auto* expectedBytes = reinterpret_cast<const unsigned char*>(&expected);
    for (std::size_t i = sizeof(void*); i < sizeof expected; ++i) {
        if (actualBytes[i] != expectedBytes[i]) {
            return testing::AssertionFailure() << "byte 0x" << std::hex << i << " is " << int{actualBytes[i]}
                                               << ", a new light has " << int{expectedBytes[i]};
        }
    }
    return testing::AssertionSuccess();
}

} // namespace testing_support
