// The fixture of the Windows test runner (cmake/wine-gtest.sh.in): one test for each way a test program can
// end. check_test_runner.cmake runs each through the runner and says which must pass.

#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

namespace {

TEST(RunnerFixture, Passes) {
    SUCCEED();
}

TEST(RunnerFixture, IsSkipped) {
    GTEST_SKIP() << "skipped on purpose";
}

TEST(RunnerFixture, Fails) {
    ADD_FAILURE() << "failed on purpose";
}

// The program ends with 0 in the middle of the test: no verdict was ever given.
TEST(RunnerFixture, EndsTheProgramWithZeroInItsMiddle) {
    ExitProcess(0);
}

// A thread of the test faults; the process's crash handler, as games install one, ends it with 0.
LONG WINAPI endWithZero(EXCEPTION_POINTERS* /*exception*/) {
    ExitProcess(0);
}

TEST(RunnerFixture, CrashesAndACrashHandlerEndsTheProgramWithZero) {
    SetUnhandledExceptionFilter(&endWithZero);
    std::thread([] {
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }).join();
}

} // namespace
