/*
 * Checks the functions that write straight into a light component: one copies the camera's pose,
 * the other sets a new light's starting values. The strict tests fill the component with a byte
 * pattern, patch a copy of those bytes where a change is due, and compare the whole object
 * afterwards, so a write anywhere else fails them. A null component or a null camera system must
 * leave the other object as it was.
 */
#include "lights/model/light_operations.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

using REDEngine::CameraSystem;
using REDEngine::entLightComponent;

// Takes in every byte of the object, padding too, which a comparison field by field would miss.
// The memcpy needs a trivially copyable type.
template <typename T>
std::array<unsigned char, sizeof(T)> bytesOf(const T& object) {
    std::array<unsigned char, sizeof(T)> bytes{};
    std::memcpy(bytes.data(), &object, sizeof(T));
    return bytes;
}

// Keeps the bits and converts no number: 0x00000001 becomes the smallest subnormal float, not 1.0.
float floatFromBits(std::uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

CameraSystem cameraAt(std::int32_t x, std::int32_t y, std::int32_t z, std::array<float, 4> q) {
    CameraSystem camera{};
    camera.position[0] = x;
    camera.position[1] = y;
    camera.position[2] = z;
    // Copied as bytes so that a NaN's payload reaches the camera unchanged.
    std::memcpy(camera.orientation, q.data(), sizeof camera.orientation);
    return camera;
}

TEST(PlacingALightAtTheCamera, CopiesPositionAndOrientationBitForBit) {
    // A signalling-NaN payload and a negative zero survive only a copy that converts nothing.
    const CameraSystem camera =
        cameraAt(std::numeric_limits<std::int32_t>::min(), -5, 700000,
                 {floatFromBits(0x7FA00001u), -0.0f, floatFromBits(0x00000001u), 0.70710677f});
    entLightComponent component{};
    SolmaraAddon::placeAtCamera(&component, &camera);
    EXPECT_EQ(std::memcmp(component.position, camera.position, sizeof component.position), 0);
    EXPECT_EQ(std::memcmp(component.orientation, camera.orientation, sizeof component.orientation), 0);
}

TEST(PlacingALightAtTheCamera, ChangesNothingBesidesPositionAndOrientation) {
    const CameraSystem camera = cameraAt(1, 2, 3, {0.0f, 0.0f, 0.0f, 1.0f});
    entLightComponent component{};
    // A pattern other than zero, so that stray zeroing shows up as well as stray values.
    std::memset(&component, 0xAB, sizeof component);
    auto expected = bytesOf(component);
    std::memcpy(expected.data() + offsetof(entLightComponent, position), camera.position,
                sizeof camera.position);
    std::memcpy(expected.data() + offsetof(entLightComponent, orientation), camera.orientation,
                sizeof camera.orientation);
    SolmaraAddon::placeAtCamera(&component, &camera);
    EXPECT_EQ(bytesOf(component), expected);
}

TEST(PlacingALightAtTheCamera, WithoutACameraSystemLeavesTheLightWhereItIs) {
    entLightComponent component{};
    // Gives the light a pose it could lose; in an all-zero component a reset to zero would go
    // unnoticed.
    component.position[0] = 42;
    component.orientation[3] = 1.0f;
    const auto before = bytesOf(component);
    SolmaraAddon::placeAtCamera(&component, nullptr);
    EXPECT_EQ(bytesOf(component), before);
}

TEST(PlacingALightAtTheCamera, WithoutAComponentDoesNothing) {
    const CameraSystem camera = cameraAt(1, 2, 3, {0.0f, 0.0f, 0.0f, 1.0f});
    const auto before = bytesOf(camera);
    SolmaraAddon::placeAtCamera(nullptr, &camera);
    EXPECT_EQ(bytesOf(camera), before);
}

TEST(NewLightDefaults, SetOnlyTheFourFieldsTheyName) {
    entLightComponent component{};
    std::memset(&component, 0xAB, sizeof component);
    auto expected = bytesOf(component);
    const float zero = 0.0f;
    // Raw offsets tie the test to the component's layout, so moving a field fails it. Four bytes
    // change from 0x180, but just one at 0x17C: the three after it must still hold 0xAB.
    std::memcpy(expected.data() + 0x180, &zero, sizeof zero);
    expected[0x17C] = 1;
    expected[0x198] = 0;
    expected[0x199] = 0;
    SolmaraAddon::applyNewLightDefaults(&component);
    EXPECT_EQ(bytesOf(component), expected);
}

} // namespace
