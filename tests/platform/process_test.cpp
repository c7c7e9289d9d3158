/*
 * Checks the module list, export lookup, first module's image and performance counter that
 * platform offers over the system. On Windows the module calls are compared with what the real
 * process reports through GetModuleHandleA and GetProcAddress. Elsewhere they run against a
 * StandInProcess, which a test fills with modules and exports, makes fail through flags or gives a
 * set clock. That model is one shared instance, so the fixture resets it before and after each
 * test.
 */
#include "platform/performance_counter.h"
#include "platform/process.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include "sandbox/standins/process/stand_in_process.h"
#endif

namespace {

#ifdef _WIN32

TEST(ProcessModules, TheFirstModuleIsTheExecutable) {
    platform::ModuleImage image;
    ASSERT_TRUE(platform::firstModuleImage(image));
    EXPECT_EQ(static_cast<const void*>(image.base), static_cast<const void*>(GetModuleHandleA(nullptr)));
    EXPECT_GT(image.size, 0x1000u);

    platform::ModuleHandle handles[4]{};
    std::uint32_t needed = 0;
    // The size goes in as bytes, not entries; needed comes back as the bytes for the whole list,
    // which may be more than the four handles hold.
    ASSERT_TRUE(platform::enumerateModules(handles, sizeof handles, needed));
    EXPECT_GE(needed, 2 * sizeof(platform::ModuleHandle)); // the executable and at least ntdll
    EXPECT_EQ(handles[0], static_cast<platform::ModuleHandle>(GetModuleHandleA(nullptr)));
}

TEST(ProcessModules, ExportsAreFoundByName) {
    platform::ModuleHandle kernel = GetModuleHandleA("kernel32.dll");
    ASSERT_NE(kernel, nullptr);
    void* found = platform::findExport(kernel, "GetProcAddress");
    EXPECT_EQ(found, reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(kernel), "GetProcAddress")));
    EXPECT_NE(found, nullptr);
    EXPECT_EQ(platform::findExport(kernel, "NoSuchExportAnywhere"), nullptr);
}

#else

using sandbox::StandInProcess;

class ProcessModelTest : public testing::Test {
protected:
    void SetUp() override { StandInProcess::instance().reset(); }
    void TearDown() override { StandInProcess::instance().reset(); }
    StandInProcess& model = StandInProcess::instance();
};

TEST_F(ProcessModelTest, ListsModulesInOrderAndReportsTheSizeOfAll) {
    auto& game = model.addModule("game.exe");
    auto& host = model.addModule("host.dll");
    model.addModule("other.dll");

    platform::ModuleHandle handles[2]{};
    std::uint32_t needed = 0;
    ASSERT_TRUE(platform::enumerateModules(handles, sizeof handles, needed));
    // Two handles fit but needed counts three: a caller compares it with its own size to see that
    // the list was cut short, as the call still succeeds.
    EXPECT_EQ(needed, 3 * sizeof(platform::ModuleHandle));
    EXPECT_EQ(handles[0], &game);
    EXPECT_EQ(handles[1], &host);

    model.enumerationFails = true;
    EXPECT_FALSE(platform::enumerateModules(handles, sizeof handles, needed));
}

TEST_F(ProcessModelTest, FindsExportsByNameInTheirOwnModuleOnly) {
    int target = 0;
    auto& host = model.addModule("host.dll");
    auto& other = model.addModule("other.dll");
    model.addExport(host, "Entry", &target);

    EXPECT_EQ(platform::findExport(&host, "Entry"), &target);
    EXPECT_EQ(platform::findExport(&other, "Entry"), nullptr);
    EXPECT_EQ(platform::findExport(&host, "Missing"), nullptr);
    EXPECT_EQ(platform::findExport(nullptr, "Entry"), nullptr);
}

TEST_F(ProcessModelTest, TheFirstModuleImageIsTheFirstModulesImage) {
    const std::uint8_t image[64]{};
    model.addModule("game.exe", image, sizeof image);
    model.addModule("host.dll");

    platform::ModuleImage found;
    ASSERT_TRUE(platform::firstModuleImage(found));
    EXPECT_EQ(found.base, image);
    EXPECT_EQ(found.size, sizeof image);
}

TEST_F(ProcessModelTest, EachFailureOfTheSystemLeavesTheImageUntouched) {
    const std::uint8_t image[64]{};
    model.addModule("game.exe", image, sizeof image);
    // Pointers to the model's flags let one loop switch on one failure at a time; each is cleared
    // before the next, so a refusal has a single cause.
    for (bool StandInProcess::*failure :
         {&StandInProcess::processOpenFails, &StandInProcess::enumerationFails,
          &StandInProcess::moduleInformationFails}) {
        model.*failure = true;
        // New in each round, so a null base below means that nothing was written to it.
        platform::ModuleImage found;
        EXPECT_FALSE(platform::firstModuleImage(found));
        EXPECT_EQ(found.base, nullptr);
        model.*failure = false;
    }
    model.reset();
    platform::ModuleImage none;
    EXPECT_FALSE(platform::firstModuleImage(none)); // a process without modules has no first one
}

TEST_F(ProcessModelTest, TheClockIsTheSystemsUntilSetAndStandsWhereItWasSet) {
    const std::int64_t before = platform::performanceCounter();
    EXPECT_GT(before, 0);
    model.setClock(2.5);
    // 2.5 seconds at 10,000,000 ticks a second are 25,000,000 ticks; the second read shows that a
    // set clock does not run on.
    EXPECT_EQ(platform::performanceCounter(), 25'000'000);
    EXPECT_EQ(platform::performanceCounter(), 25'000'000);
    EXPECT_EQ(platform::performanceFrequency(), 10'000'000);
    model.useSystemClock();
    // Back on the system's clock, the counter cannot be behind the reading taken at the start.
    EXPECT_GE(platform::performanceCounter(), before);
    model.setClock(1.0);
    model.reset(); // a new process reads the system's clock again
    EXPECT_GE(platform::performanceCounter(), before);
}

#endif

} // namespace
