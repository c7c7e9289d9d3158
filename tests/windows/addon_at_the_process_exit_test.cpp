// The game ends while the add-on's threads are in their middle (game_at_its_exit.cpp): its start-up waiting
// in the game with a frame, or its automatic save on the disk, the camera tools writing into their block all
// the while. At the process's exit the add-on calls nothing of the host and takes no lock: the process ends
// at once with its own exit code.

#include "program_directory.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr DWORD gamesExitCode = 7;
constexpr int rounds = 20;

std::string readWhole(const std::filesystem::path& file) {
    std::string text;
    if (std::FILE* stream = std::fopen(file.string().c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, stream)) > 0;) {
            text.append(buffer, read);
        }
        std::fclose(stream);
    }
    return text;
}

TEST(ExitingTheGame, WithTheAddonsThreadsInTheirMiddleCallsNothingOfTheHostAndEndsAtOnce) {
    const std::string game = windows_testing::besideThisProgram("solmara_game_at_its_exit.exe");
    const std::filesystem::path callFile = std::filesystem::absolute("calls at the exit.txt");
    for (int round = 0; round < rounds; ++round) {
        const char* moment = round % 2 == 0 ? "starting" : "writing";
        SCOPED_TRACE(std::string(moment) + ", round " + std::to_string(round));
        std::filesystem::remove(callFile);
        std::string command = "\"" + game + "\" " + moment + " \"" + callFile.string() + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                   &startup, &process));
        const DWORD waited = WaitForSingleObject(process.hProcess, 30000);
        if (waited != WAIT_OBJECT_0) {
            TerminateProcess(process.hProcess, 99);
            WaitForSingleObject(process.hProcess, INFINITE);
        }
        DWORD exitCode = 0;
        GetExitCodeProcess(process.hProcess, &exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        ASSERT_EQ(waited, WAIT_OBJECT_0) << "the game did not end: something waited at its exit";
        EXPECT_EQ(exitCode, gamesExitCode);
        EXPECT_EQ(readWhole(callFile), "") << "the add-on called the host at the process's exit";
        if (HasFailure()) {
            break;
        }
    }
    std::filesystem::remove(callFile);
    std::filesystem::remove_all("SolmaraLights");
}

} // namespace
