#include "platform/text_file.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::readBytes;
using testing_support::ScratchDirectory;
using testing_support::writeBytes;

std::string readAllText(const char* path) {
    std::FILE* file = platform::openTextFileForReading(path);
    EXPECT_NE(file, nullptr);
    std::string text;
    if (file != nullptr) {
        int ch;
        while ((ch = std::fgetc(file)) != EOF) {
            text.push_back(static_cast<char>(ch));
        }
        std::fclose(file);
    }
    return text;
}

struct WriteCase {
    std::string written;
    std::string onDisk;
};

class TextFileWriting : public testing::TestWithParam<WriteCase> {};

TEST_P(TextFileWriting, PutsCrBeforeEveryLineFeed) {
    ScratchDirectory scratch;
    std::FILE* file = platform::openTextFileForWriting("out.txt");
    ASSERT_NE(file, nullptr);
    std::fwrite(GetParam().written.data(), 1, GetParam().written.size(), file);
    std::fclose(file);
    EXPECT_EQ(readBytes("out.txt"), GetParam().onDisk);
}

INSTANTIATE_TEST_SUITE_P(LineEnds, TextFileWriting,
                         testing::Values(WriteCase{"a\nb\n", "a\r\nb\r\n"}, WriteCase{"x\r\ny", "x\r\r\ny"},
                                         WriteCase{"\n\n", "\r\n\r\n"}, WriteCase{"no end", "no end"},
                                         WriteCase{"", ""}));

struct ReadCase {
    std::string onDisk;
    std::string read;
};

class TextFileReading : public testing::TestWithParam<ReadCase> {};

TEST_P(TextFileReading, ReadsAsTheWindowsRuntimeDoes) {
    ScratchDirectory scratch;
    writeBytes("in.txt", GetParam().onDisk);
    EXPECT_EQ(readAllText("in.txt"), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(LineEnds, TextFileReading,
                         testing::Values(ReadCase{"a\r\nb\r\n", "a\nb\n"}, // CR LF pairs become line feeds
                                         ReadCase{"a\nb", "a\nb"},         // LF-only files read unchanged
                                         ReadCase{"cd\r\re", "cd\r\re"},   // lone CRs stay
                                         ReadCase{"ab\r", "ab\r"},         // even the very last byte
                                         ReadCase{"x\r\r\ny", "x\r\ny"},   // only the CR right before LF goes
                                         ReadCase{"ab\x1a"
                                                  "cd\r\n",
                                                  "ab"}, // Ctrl-Z ends the file
                                         ReadCase{std::string("a\0b", 3),
                                                  std::string("a\0b", 3)}, // NUL is an ordinary byte
                                         ReadCase{"", ""}));

TEST(TextFile, OpeningAMissingFileForReadingGivesNull) {
    ScratchDirectory scratch;
    EXPECT_EQ(platform::openTextFileForReading("missing.txt"), nullptr);
}

TEST(TextFile, OpeningForWritingCutsAnExistingFile) {
    ScratchDirectory scratch;
    writeBytes("out.txt", "old content that is longer");
    std::FILE* file = platform::openTextFileForWriting("out.txt");
    ASSERT_NE(file, nullptr);
    std::fputs("new\n", file);
    std::fclose(file);
    EXPECT_EQ(readBytes("out.txt"), "new\r\n");
}

TEST(TextFile, LinesReadWithFgetsEndInOneLineFeed) {
    ScratchDirectory scratch;
    writeBytes("in.txt", "first\r\nsecond\r\n");
    std::FILE* file = platform::openTextFileForReading("in.txt");
    ASSERT_NE(file, nullptr);
    char line[16];
    ASSERT_NE(std::fgets(line, sizeof line, file), nullptr);
    EXPECT_STREQ(line, "first\n");
    ASSERT_NE(std::fgets(line, sizeof line, file), nullptr);
    EXPECT_STREQ(line, "second\n");
    EXPECT_EQ(std::fgets(line, sizeof line, file), nullptr);
    EXPECT_TRUE(std::feof(file));
    std::fclose(file);
}

} // namespace
