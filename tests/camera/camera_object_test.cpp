/*
 * Fixes the properties of a Camera as an object, apart from its arithmetic: its start values, the
 * order of its fields in memory, the independence of its copies and, on x86-64 with compilers that
 * define __GNUC__, the order of its virtual functions. The layout tests look at addresses and
 * table entries, so moving a field or a virtual function can fail them even when every calculation
 * stays the same.
 */
#include "camera/camera.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Tavo::CameraBase;
using Tavo::GameSpecific::Camera;

// Two of these defaults shape later results. The all-zero orientation is no rotation, so offsets
// and directions turned by it vanish until a real one is set. Smoothing of one makes a step count
// in full, as (new - last) x 1 + last = new, where zero would keep repeating the last step.
TEST(CameraObject, StartsAtRestWithAllZeroOrientationAndUnitSmoothing) {
    const Camera camera;
    for (const float value : {camera.movementOffset.x,
                              camera.movementOffset.y,
                              camera.movementOffset.z,
                              camera.position.x,
                              camera.position.y,
                              camera.position.z,
                              camera.orientation.x,
                              camera.orientation.y,
                              camera.orientation.z,
                              camera.orientation.w,
                              camera.fieldOfView,
                              camera.yaw,
                              camera.pitch,
                              camera.roll,
                              camera.lastRightStep,
                              camera.lastForwardStep,
                              camera.lastUpStep,
                              camera.lastPitchStep,
                              camera.lastYawStep,
                              camera.lastRollStep,
                              camera.coordinateFactor}) {
        EXPECT_EQ(value, 0.0f);
    }
    EXPECT_EQ(camera.movementSmoothing, 1.0f);
    EXPECT_EQ(camera.rotationSmoothing, 1.0f);
    EXPECT_FALSE(camera.moved);
}

TEST(CameraObject, KeepsItsFieldsInTheirFixedOrder) {
    const Camera camera;
    // The fields have different types, so their addresses are brought to one integer type that can
    // be ordered with a plain less-than.
    const auto at = [](const void* field) { return reinterpret_cast<std::uintptr_t>(field); };
    const std::vector<std::uintptr_t> addresses = {at(&camera.movementOffset),
                                                   at(&camera.position),
                                                   at(&camera.orientation),
                                                   at(&camera.fieldOfView),
                                                   at(&camera.yaw),
                                                   at(&camera.pitch),
                                                   at(&camera.roll),
                                                   at(&camera.movementSmoothing),
                                                   at(&camera.rotationSmoothing),
                                                   at(&camera.lastRightStep),
                                                   at(&camera.lastForwardStep),
                                                   at(&camera.lastUpStep),
                                                   at(&camera.lastPitchStep),
                                                   at(&camera.lastYawStep),
                                                   at(&camera.lastRollStep),
                                                   at(&camera.moved),
                                                   at(&camera.coordinateFactor)};
    // Only the order is checked, not the distances, so padding may change freely. Swapping two of
    // the listed fields fails, while a new field between two of them goes unnoticed.
    for (std::size_t i = 1; i < addresses.size(); ++i) {
        EXPECT_LT(addresses[i - 1], addresses[i]) << "field " << i;
    }
}

// Gives the fields that the copy test reads values different from their defaults, so a field that
// a copy forgets shows up as zero or false. coordinateFactor matters most here, as nothing else in
// these tests sets it.
Camera sampleCamera() {
    Camera camera;
    camera.coordinateFactor = 0.5f;
    camera.yaw = 1.0f;
    camera.pitch = 2.0f;
    camera.roll = 3.0f;
    camera.position = {4, 5, 6};
    camera.orientation = {0, 0, 0, 1};
    camera.lastYawStep = 0.25f;
    camera.moved = true;
    return camera;
}

TEST(CameraObject, CopiesAreIndependentAndKeepTheCoordinateFactor) {
    const Camera source = sampleCamera();
    Camera copy(source);
    EXPECT_EQ(copy.coordinateFactor, 0.5f);
    EXPECT_EQ(copy.yaw, 1.0f);
    EXPECT_EQ(copy.position.z, 6.0f);
    EXPECT_EQ(copy.lastYawStep, 0.25f);
    EXPECT_TRUE(copy.moved);

    // The copy is changed both directly and through a method. The source must keep its values,
    // which rules out shared state behind these fields.
    copy.yaw = 9.0f;
    copy.rollQuarterTurn(true);
    copy.position.x = -1.0f;
    EXPECT_EQ(source.yaw, 1.0f);
    EXPECT_EQ(source.roll, 3.0f);
    EXPECT_EQ(source.position.x, 4.0f);

    // Declared first and assigned on its own line so that the assignment operator runs. Written as
    // one declaration with an initialiser, it would use the copy constructor again.
    Camera assigned;
    assigned = source;
    EXPECT_EQ(assigned.coordinateFactor, 0.5f);
    EXPECT_EQ(assigned.pitch, 2.0f);
    assigned.pitch = 0.0f;
    EXPECT_EQ(source.pitch, 2.0f);
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(_M_X64))
// g++ lays out tables of virtual operations by the Itanium ABI on Linux and on Windows alike: a pointer to a
// virtual member holds 1 + the entry's byte offset, and the destructor fills the first two entries (complete
// and deleting). Slot n of the camera is therefore entry n + 1.
template <typename Member>
std::ptrdiff_t tableEntry(Member member) {
    // In this ABI a pointer to a member function takes two words: the first identifies the
    // function, the second adjusts the object pointer. Any other size would mean a different
    // representation, so compilation stops here before the words are misread.
    static_assert(sizeof(Member) == 2 * sizeof(std::ptrdiff_t));
    std::ptrdiff_t words[2];
    // The language has no cast from a member pointer to an integer, so its bytes are copied out.
    std::memcpy(words, &member, sizeof words);
    // With 8-byte pointers, resetAngles in entry 2 sits at byte offset 16 and its first word holds
    // 17, so (17 - 1) / 8 gives 2 again.
    return (words[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

TEST(CameraObject, DeclaresItsVirtualOperationsInSlotOrder) {
    // Listed in the order the table must have. A virtual function inserted ahead of one of these
    // shifts all the later entries, and code that calls by slot number would then reach the wrong
    // function.
    const std::ptrdiff_t entries[] = {tableEntry(&CameraBase::resetAngles),
                                      tableEntry(&CameraBase::moveForward),
                                      tableEntry(&CameraBase::moveRight),
                                      tableEntry(&CameraBase::moveUp),
                                      tableEntry(&CameraBase::yawBy),
                                      tableEntry(&CameraBase::pitchBy),
                                      tableEntry(&CameraBase::rollBy),
                                      tableEntry(&CameraBase::setFieldOfView),
                                      tableEntry(&CameraBase::rollQuarterTurn),
                                      tableEntry(&CameraBase::pitchFromQuaternion),
                                      tableEntry(&CameraBase::yawFromQuaternion),
                                      tableEntry(&CameraBase::rollFromQuaternion),
                                      tableEntry(&CameraBase::setPose),
                                      tableEntry(&CameraBase::upVector),
                                      tableEntry(&CameraBase::rightVector),
                                      tableEntry(&CameraBase::forwardVector),
                                      tableEntry(&CameraBase::orientationFromAngles),
                                      tableEntry(&CameraBase::currentPosition),
                                      tableEntry(&CameraBase::rotateDirection)};
    // Slots count from 1 here because slot 0 is the destructor, which takes entries 0 and 1. Slot
    // 1 is thus entry 2, and the last one, slot 19, is entry 20.
    for (std::size_t slot = 1; slot <= std::size(entries); ++slot) {
        EXPECT_EQ(entries[slot - 1], static_cast<std::ptrdiff_t>(slot + 1)) << "slot " << slot;
    }
    // Camera adds no operation of its own: its last one is still the base's last.
    EXPECT_EQ(tableEntry(&Camera::rotateDirection), entries[std::size(entries) - 1]);
}
#endif

} // namespace
