#include "addon/camera_tools_link.h"
#include "camera/camera_tools_block.h"
#include "sandbox/standins/camera_tools/stand_in_camera_tools.h"
#include "support/scratch_directory.h"
#include "tests/addon/addon_globals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#ifndef _WIN32
#include "sandbox/standins/process/addon_module.h"
#include "sandbox/standins/process/stand_in_process.h"
#endif

namespace {

#ifndef _WIN32

class StandInCameraTools : public addon_testing::AddonGlobalsTest {
protected:
    // The base set-up runs first; the game module is then present in both tests, so only the
    // add-on's module decides whether connecting works.
    void SetUp() override {
        AddonGlobalsTest::SetUp();
        sandbox::StandInProcess::instance().addModule("game.exe");
    }
    testing_support::ScratchDirectory scratch; // connecting starts a start-up run, which writes its log here
};

TEST_F(StandInCameraTools, FindNothingToConnectToWithoutTheAddOnsExports) {
    sandbox::StandInCameraTools tools;
    EXPECT_FALSE(tools.connect());
    EXPECT_FALSE(tools.write({}));
    EXPECT_EQ(getDataFromCameraToolsBuffer(), nullptr);
}

TEST_F(StandInCameraTools, ConnectByTheExportsAndWriteTheirCameraInTheBlockLayout) {
    sandbox::installAddonModule(sandbox::StandInProcess::instance());
    sandbox::StandInCameraTools tools;
    ASSERT_TRUE(tools.connect());
    EXPECT_EQ(tools.block(), getDataFromCameraToolsBuffer());

    sandbox::CameraToolsState state;
    state.enabled = true;
    state.fieldOfView = 75.5f;
    state.position = {1, 2, 3};
    state.quaternion = {0.1f, 0.2f, 0.3f, 0.9f};
    state.up = {0, 0, 1};
    state.right = {1, 0, 0};
    state.forward = {0, 1, 0};
    state.pitch = 0.25f;
    state.yaw = 1.5f;
    state.roll = -0.5f;
    ASSERT_TRUE(tools.write(state));

    const auto* block = static_cast<const std::uint8_t*>(tools.block());
    // Copies the bytes out rather than casting the pointer, which avoids alignment and aliasing
    // trouble. Offsets step by 4 per float: position starts at 8, so its third value, 3, is at 16.
    auto floatAt = [block](std::size_t offset) {
        float value;
        std::memcpy(&value, block + offset, sizeof value);
        return value;
    };
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[1], 0);
    EXPECT_EQ(floatAt(4), 75.5f);
    EXPECT_EQ(floatAt(8), 1.0f);
    EXPECT_EQ(floatAt(16), 3.0f);
    EXPECT_EQ(floatAt(20), 0.1f);
    EXPECT_EQ(floatAt(32), 0.9f);
    EXPECT_EQ(floatAt(44), 1.0f); // up.z
    EXPECT_EQ(floatAt(48), 1.0f); // right.x
    EXPECT_EQ(floatAt(64), 1.0f); // forward.y
    EXPECT_EQ(floatAt(72), 0.25f);
    EXPECT_EQ(floatAt(76), 1.5f);
    EXPECT_EQ(floatAt(80), -0.5f);
    EXPECT_EQ(block[84], 0); // the rest stays as allocated
}

#endif

} // namespace
