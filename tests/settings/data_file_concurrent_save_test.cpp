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
#include <string>
#include <thread>

namespace {

using testing_support::ScratchDirectory;

constexpr int savesPerThread = 100;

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

TEST(ConcurrentSaves, OfOneFileNeverShareATemporaryFileNorShowAPartOfOne) {
    ScratchDirectory scratch;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(save('a', "a.ini"));
    ASSERT_TRUE(save('b', "b.ini"));
    const std::string versionA = testing_support::readBytes("a.ini");
    const std::string versionB = testing_support::readBytes("b.ini");
    ASSERT_TRUE(save('a', "race.ini"));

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
    int reads = 0;
    int torn = 0;
    std::string example;
    while (runningSavers.load() > 0) {
        const std::string bytes = readWhole();
        ++reads;
        if (bytes != versionA && bytes != versionB) {
            ++torn;
            example = bytes.substr(0, 40);
        }
    }
    first.join();
    second.join();
    const std::string reports = testing::internal::GetCapturedStdout();

    EXPECT_EQ(failedSaves.load(), 0) << reports;
    EXPECT_EQ(torn, 0) << "of " << reads << " reads, e.g. \"" << example << "\"";
    const std::string last = readWhole();
    EXPECT_TRUE(last == versionA || last == versionB) << last.substr(0, 40);
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "race.ini" || name == "a.ini" || name == "b.ini") << name << " left behind";
    }
}

} // namespace
