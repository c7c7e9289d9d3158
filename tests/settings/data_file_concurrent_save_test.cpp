// Two saves of one file at the same time, as two game processes or a save beside a program that copies
// the file meet: each save is whole, none fails for the other, and a reader sees one whole version or the
// other, never a part.

#include "platform/text_file.h"
#include "settings/data_file.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace {

using testing_support::ScratchDirectory;

constexpr int savesPerThread = 50;

// Twenty lines of one letter: long enough that writing the file takes more than one write call.
bool save(char letter, const char* path) {
    CDataFile file;
    file.SetFileName(path);
    bool stored = true;
    for (int line = 0; line < 20; ++line) {
        stored = file.SetValue("k" + std::to_string(line), std::string(400, letter), "", "") && stored;
    }
    const bool saved = stored && file.Save();
    file.DiscardChanges(); // a failure counts once
    return saved;
}

// The file's bytes through the add-on's own reading, which leaves a save free to replace the file.
std::string readWhole() {
    std::FILE* file = nullptr;
    if (platform::openFileForReading("race.ini", {}, file) != platform::ReadOpening::opened) {
        return "<unreadable>";
    }
    std::string bytes;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        bytes.append(buffer, got);
    }
    std::fclose(file);
    return bytes;
}

class ConcurrentSaves : public testing::Test {
protected:
    void SetUp() override {
        testing::internal::CaptureStdout();
        ASSERT_TRUE(save('a', "a.ini"));
        ASSERT_TRUE(save('b', "b.ini"));
        versionA = testing_support::readBytes("a.ini");
        versionB = testing_support::readBytes("b.ini");
        ASSERT_TRUE(save('a', "race.ini"));
    }

    void TearDown() override {
        const std::string reports = testing::internal::GetCapturedStdout();
        if (HasFailure()) {
            std::fputs(reports.c_str(), stdout);
        }
        for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "race.ini" || name == "a.ini" || name == "b.ini") << name << " left behind";
        }
    }

    // Two threads save race.ini, one version each, while `meanwhile` runs on this thread until both are
    // done. Answers how many saves failed.
    int saveTwiceOver(const std::function<void()>& meanwhile) {
        std::atomic<int> failedSaves{0};
        std::atomic<int> runningSavers{2};
        const auto saver = [&](char letter) {
            for (int i = 0; i < savesPerThread; ++i) {
                failedSaves += save(letter, "race.ini") ? 0 : 1;
            }
            --runningSavers;
        };
        std::thread first(saver, 'a');
        std::thread second(saver, 'b');
        while (runningSavers.load() > 0) {
            meanwhile();
        }
        first.join();
        second.join();
        return failedSaves.load();
    }

    bool isOneVersion(const std::string& bytes) const { return bytes == versionA || bytes == versionB; }

    ScratchDirectory scratch;
    std::string versionA;
    std::string versionB;
};

TEST_F(ConcurrentSaves, OfOneFileNeverShareATemporaryFileAndEachSucceeds) {
    EXPECT_EQ(saveTwiceOver([] { std::this_thread::yield(); }), 0);
    EXPECT_TRUE(isOneVersion(readWhole()));
}

TEST_F(ConcurrentSaves, OfOneFileShowAReaderOneWholeVersionOrTheOtherNeverAPart) {
    int reads = 0;
    int torn = 0;
    std::string example;
    const int failedSaves = saveTwiceOver([&] {
        const std::string bytes = readWhole();
        ++reads;
        if (!isOneVersion(bytes)) {
            ++torn;
            example = bytes.substr(0, 40);
        }
    });
    EXPECT_EQ(torn, 0) << "of " << reads << " reads, e.g. \"" << example << "\"";
#ifdef _WIN32
    // Windows (and Wine) refuses to put a file in the place of one that a reader holds open, so there a save
    // can fail while the reader reads; it still leaves the file whole.
    static_cast<void>(failedSaves);
#else
    EXPECT_EQ(failedSaves, 0);
#endif
    EXPECT_TRUE(isOneVersion(readWhole()));
}

} // namespace
