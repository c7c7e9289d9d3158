// A save that the system stops halfway, as a full disk does: the settings file that was there stays whole.
// A child process with a tiny file-size limit does the save, so that the limit touches nothing else.

#ifndef _WIN32

#include "settings/settings_store.h"
#include "support/scratch_directory.h"
#include "support/settings_file_text.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace SolmaraAddon;
using testing_support::readBytes;
using testing_support::writeBytes;

// Saves Ctrl+Shift+F5 in a child allowed to write no more than `limitBytes` to any file; the child's exit
// code is 0 once the save has returned.
int saveInChildWithFileSizeLimit(rlim_t limitBytes) {
    const pid_t child = fork();
    if (child == 0) {
        const rlimit limit{limitBytes, limitBytes};
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails instead of ending the process
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            _exit(2);
        }
        KeyBinding binding;
        unpackToggleKey(0x74000101, binding);
        saveSettings(binding, PictureSettings{}, KeyBinding{});
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

class SettingsSaveCutShort : public testing::Test {
protected:
    void SetUp() override { testing::internal::CaptureStdout(); }
    void TearDown() override {
        const std::string output = testing::internal::GetCapturedStdout();
        if (HasFailure()) {
            std::fputs(output.c_str(), stdout); // the failures' own messages went into the capture too
        }
    }

    testing_support::ScratchDirectory scratch;
};

TEST_F(SettingsSaveCutShort, LeavesTheOldFileWholeAndNoTemporaryFileBehind) {
    const std::string stored = "ToggleKey=1946157056\r\n";
    writeBytes(settingsFileName, stored);

    ASSERT_EQ(saveInChildWithFileSizeLimit(8), 0);

    EXPECT_EQ(readBytes(settingsFileName), stored);
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
        EXPECT_EQ(entry.path().filename(), settingsFileName) << "left behind";
    }
}

TEST_F(SettingsSaveCutShort, ReplacesTheFileWhenTheLimitAllowsTheWholeFile) {
    writeBytes(settingsFileName, "ToggleKey=1946157056\r\n");

    ASSERT_EQ(saveInChildWithFileSizeLimit(256), 0); // the whole file is 134 bytes

    EXPECT_EQ(readBytes(settingsFileName), testing_support::savedSettingsFile("1946157313"));
}

} // namespace

#endif
