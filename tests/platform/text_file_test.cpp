/*
 * Checks how text files are written, put in place and opened for reading. Writing turns each line
 * feed into CR LF on every system, while reading hands back the bytes untouched. A file is
 * replaced by writing a temporary one beside it, closing that and moving it over the old one with
 * replaceFile; removeTemporaryFile drops one that is not wanted. Reading tests go through
 * openAndRead, which gives both the outcome and the bytes.
 */
#include "platform/text_file.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using platform::ReadOpening;
using testing_support::readBytes;
using testing_support::ScratchDirectory;
using testing_support::writeBytes;

// The text handed to fwrite and the exact bytes expected in the file afterwards.
struct WriteCase {
    std::string written;
    std::string onDisk;
};

// Both ways of opening a file for writing run through the same rows, so they cannot drift apart in
// how they end lines.
class TextFileWriting : public testing::TestWithParam<WriteCase> {};

TEST_P(TextFileWriting, PutsCrBeforeEveryLineFeed) {
    ScratchDirectory scratch;
    std::FILE* file = platform::openTextFileForWriting("out.txt");
    ASSERT_NE(file, nullptr);
    std::fwrite(GetParam().written.data(), 1, GetParam().written.size(), file);
    // The file must be closed before it is read back, since until then the bytes may still sit in
    // the stream's buffer.
    std::fclose(file);
    EXPECT_EQ(readBytes("out.txt"), GetParam().onDisk);
}

TEST_P(TextFileWriting, PutsCrBeforeEveryLineFeedOfATemporaryFile) {
    ScratchDirectory scratch;
    std::FILE* file = nullptr;
    std::string name;
    ASSERT_TRUE(platform::createTemporaryTextFile("out.txt", file, name));
    std::fwrite(GetParam().written.data(), 1, GetParam().written.size(), file);
    EXPECT_TRUE(platform::closeWrittenFile(file));
    EXPECT_EQ(readBytes(name), GetParam().onDisk);
}

// The CR is added without a look at the byte before: "x\r\ny" ends up with two CRs. Callers should
// therefore write plain "\n".
INSTANTIATE_TEST_SUITE_P(LineEnds, TextFileWriting,
                         testing::Values(WriteCase{"a\nb\n", "a\r\nb\r\n"}, WriteCase{"x\r\ny", "x\r\r\ny"},
                                         WriteCase{"\n\n", "\r\n\r\n"}, WriteCase{"no end", "no end"},
                                         WriteCase{"", ""}));

TEST(TextFile, OpeningForWritingCutsAnExistingFile) {
    ScratchDirectory scratch;
    // The old text has 26 bytes and the new one 5, so without the cut 21 old bytes would remain at
    // the end.
    writeBytes("out.txt", "old content that is longer");
    std::FILE* file = platform::openTextFileForWriting("out.txt");
    ASSERT_NE(file, nullptr);
    std::fputs("new\n", file);
    std::fclose(file);
    EXPECT_EQ(readBytes("out.txt"), "new\r\n");
}

TEST(TemporaryTextFile, IsANewFileBesideThePathUnderANameOfItsOwnEachTime) {
    ScratchDirectory scratch;
    std::filesystem::create_directories("sets");
    writeBytes("sets/a.ini", "old");
    std::FILE* first = nullptr;
    std::FILE* second = nullptr;
    std::string firstName;
    std::string secondName;
    // Both temporary files for the same path are open at once, as with two saves that overlap, so
    // the second name must avoid the first.
    ASSERT_TRUE(platform::createTemporaryTextFile("sets/a.ini", first, firstName));
    ASSERT_TRUE(platform::createTemporaryTextFile("sets/a.ini", second, secondName));
    std::fputs("one\n", first);
    std::fputs("two\n", second);
    EXPECT_TRUE(platform::closeWrittenFile(first));
    EXPECT_TRUE(platform::closeWrittenFile(second));

    EXPECT_NE(firstName, secondName);
    for (const std::string& name : {firstName, secondName}) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. The name is the full path plus an ending, which keeps the file in the target's
        // own folder.
        EXPECT_EQ(name.rfind("sets/a.ini.", 0), 0u) << name;
        EXPECT_TRUE(name.ends_with(".tmp")) << name;
    }
    // Until replaceFile is called, the target keeps its old content.
    EXPECT_EQ(readBytes("sets/a.ini"), "old");
    EXPECT_EQ(readBytes(firstName), "one\r\n");
    EXPECT_EQ(readBytes(secondName), "two\r\n");

    EXPECT_TRUE(platform::replaceFile(secondName.c_str(), "sets/a.ini"));
    EXPECT_EQ(readBytes("sets/a.ini"), "two\r\n");
    // The temporary file is moved, not copied, so its name is free afterwards.
    EXPECT_FALSE(std::filesystem::exists(secondName));
    EXPECT_TRUE(platform::removeTemporaryFile(firstName));
    EXPECT_FALSE(std::filesystem::exists(firstName));
}

TEST(TemporaryTextFile, IsRefusedInAFolderThatIsNotThere) {
    ScratchDirectory scratch;
    std::FILE* file = reinterpret_cast<std::FILE*>(&scratch); // any non-null value, which must be cleared
    std::string name = "stale";
    // On failure both outputs are cleared, so a caller cannot go on to write to or close an old
    // pointer, or remove a file by an old name.
    EXPECT_FALSE(platform::createTemporaryTextFile("missing/a.ini", file, name));
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(name, "");
}

TEST(ReplaceFile, RefusesAFolderInThePlaceAndLeavesBoth) {
    ScratchDirectory scratch;
    writeBytes("new.tmp", "new");
    std::filesystem::create_directories("a.ini");
    EXPECT_FALSE(platform::replaceFile("new.tmp", "a.ini"));
    EXPECT_TRUE(std::filesystem::is_directory("a.ini"));
    // The new content survives a refused replacement, so the caller still has it and has to decide
    // what becomes of the file.
    EXPECT_EQ(readBytes("new.tmp"), "new");
}

// Reads the whole file through openFileForReading.
ReadOpening openAndRead(const char* path, const platform::ReadingRules& rules, std::string& bytes) {
    std::FILE* file = nullptr;
    const ReadOpening opening = platform::openFileForReading(path, rules, file);
    // The rule for callers: the file is non-null exactly when the answer is opened, and only then
    // is there something to close.
    EXPECT_EQ(file != nullptr, opening == ReadOpening::opened);
    // Cleared even when opening fails, so a refused file gives "" and not the bytes of an earlier
    // read.
    bytes.clear();
    if (file != nullptr) {
        char buffer[256];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
            // Appending by count keeps zero bytes, which a string function would take for the end.
            bytes.append(buffer, got);
        }
        std::fclose(file);
    }
    return opening;
}

TEST(ReadingAFile, GivesItsBytesAsTheyAreWithoutLineEndTranslation) {
    ScratchDirectory scratch;
    // The length is given because the text holds a zero byte. Ten counts the nine bytes written
    // out and the literal's own closing zero. 0x1A is there because Windows text mode takes it for
    // the end of the file.
    const std::string bytes("a\r\nb\rc\x1a\0d", 10);
    writeBytes("in.txt", bytes);
    std::string read;
    EXPECT_EQ(openAndRead("in.txt", {}, read), ReadOpening::opened);
    EXPECT_EQ(read, bytes);
}

TEST(ReadingAFile, RefusesWhatIsMissingOrAFolder) {
    ScratchDirectory scratch;
    std::filesystem::create_directories("folder.ini");
    std::string read;
    EXPECT_EQ(openAndRead("missing.ini", {}, read), ReadOpening::missing);
    // A missing folder on the way gives the same answer as a missing file.
    EXPECT_EQ(openAndRead("no-folder/missing.ini", {}, read), ReadOpening::missing);
    EXPECT_EQ(openAndRead("folder.ini", {}, read), ReadOpening::notARegularFile);
}

TEST(ReadingAFile, RefusesAFileLargerThanTheRulesAllowAndTakesOneOfThatSize) {
    ScratchDirectory scratch;
    writeBytes("in.txt", std::string(100, 'x'));
    std::string read;
    // The limit is inclusive: 100 bytes pass a limit of 100, and a limit of 99 refuses them.
    EXPECT_EQ(openAndRead("in.txt", {false, 100}, read), ReadOpening::opened);
    EXPECT_EQ(read.size(), 100u);
    EXPECT_EQ(openAndRead("in.txt", {false, 99}, read), ReadOpening::tooLarge);
    EXPECT_EQ(read, "");
}

#ifndef _WIN32
TEST(ReadingAFile, FollowsASymbolicLinkUnlessTheRulesRefuseLinks) {
    ScratchDirectory scratch;
    writeBytes("target.ini", "target");
    ASSERT_EQ(symlink("target.ini", "link.ini"), 0);
    ASSERT_EQ(symlink("missing.ini", "dangling.ini"), 0);
    std::string read;
    // The first rule says whether links are refused. With false the link is followed to its
    // target.
    EXPECT_EQ(openAndRead("link.ini", {false}, read), ReadOpening::opened);
    EXPECT_EQ(read, "target");
    EXPECT_EQ(openAndRead("link.ini", {true}, read), ReadOpening::link);
    // With links refused, the link is noticed before its target matters, so a dangling one is link
    // and not missing. Once followed, it is missing.
    EXPECT_EQ(openAndRead("dangling.ini", {true}, read), ReadOpening::link);
    EXPECT_EQ(openAndRead("dangling.ini", {false}, read), ReadOpening::missing);
}

TEST(ReadingAFile, RefusesAPipeAndADeviceWithoutWaitingForAWriter) {
    ScratchDirectory scratch;
    ASSERT_EQ(mkfifo("pipe.ini", 0600), 0);
    ASSERT_EQ(symlink("pipe.ini", "link-to-pipe.ini"), 0);
    std::string read;
    // Opened for reading, a pipe without a writer would block this thread for good.
    EXPECT_EQ(openAndRead("pipe.ini", {}, read), ReadOpening::notARegularFile);
    // The default rules follow links, so the check for a regular file must apply to what the link
    // leads to.
    EXPECT_EQ(openAndRead("link-to-pipe.ini", {}, read), ReadOpening::notARegularFile);
    // This device never runs out of bytes, so reading it to its end would not finish.
    EXPECT_EQ(openAndRead("/dev/zero", {}, read), ReadOpening::notARegularFile);
}
#endif

} // namespace
