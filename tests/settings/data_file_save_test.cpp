/*
 * Each case fills a CDataFile in memory, names its file, saves it and compares the bytes on disk
 * with the expected text. Together the cases fix the written format: CRLF line ends, keys in
 * insertion order, an empty line before a section header or a commented key, and lines cut at 511
 * characters. The name is set only after the filling, because Save needs one and the edits do not.
 */
#include "settings/data_file.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using testing_support::readBytes;
using testing_support::ScratchDirectory;

struct SaveCase {
    const char* name;
    // Receives an object that has no file name yet, so it may only edit.
    std::function<void(CDataFile&)> fill;
    std::string onDisk;
};

// GoogleTest finds this through the namespace of SaveCase and prints the name instead of the bytes
// of the struct.
void PrintTo(const SaveCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class DataFileSave : public testing::TestWithParam<SaveCase> {};

TEST_P(DataFileSave, WritesTheseBytes) {
    ScratchDirectory scratch;
    {
        // The object's life ends before the bytes are read, so the comparison also covers whatever
        // its end does to the file.
        CDataFile file;
        GetParam().fill(file);
        file.SetFileName("out.ini");
        ASSERT_TRUE(file.Save());
        EXPECT_FALSE(file.IsDirty());
    }
    EXPECT_EQ(readBytes("out.ini"), GetParam().onDisk);
}

// Longer than the 511-character limit. As a key it fills the whole line, so "=v" is lost. In a
// header the line break before the bracket counts as one character: 1 + 1 + 509 = 511, which drops
// the closing bracket. Static storage lets the lambdas use it without a capture.
const std::string longName(600, 'n');

INSTANTIATE_TEST_SUITE_P(
    Shapes, DataFileSave,
    testing::Values(
        SaveCase{"AnEmptyObjectAsAnEmptyFile", [](CDataFile&) {}, ""},
        SaveCase{"OneUnnamedKeyAsOneLine",
                 [](CDataFile& file) { EXPECT_TRUE(file.SetValue("ToggleKey", "1912602624", "", "")); },
                 "ToggleKey=1912602624\r\n"},
        SaveCase{"KeysInTheOrderTheyWereAdded",
                 [](CDataFile& file) {
                     EXPECT_TRUE(file.SetValue("b", "2", "", ""));
                     EXPECT_TRUE(file.SetValue("a", "1", "", ""));
                     // Names match regardless of case, and the first spelling and position stay:
                     // the file gets b=3 above a=1.
                     EXPECT_TRUE(file.SetValue("B", "3", "", "")); // replaces b in place
                 },
                 "b=3\r\na=1\r\n"},
        SaveCase{"ASectionHeaderAfterAnEmptyLine",
                 [](CDataFile& file) {
                     EXPECT_TRUE(file.SetValue("a", "1", "", ""));
                     EXPECT_TRUE(file.SetValue("b", "2", "", "Main"));
                 },
                 "a=1\r\n\r\n[Main]\r\nb=2\r\n"},
        SaveCase{"ASectionWithoutKeysAsItsHeader",
                 [](CDataFile& file) { EXPECT_TRUE(file.CreateSection("Empty", "")); }, "\r\n[Empty]\r\n"},
        SaveCase{"ASectionCommentWithoutMarkerBehindASemicolon",
                 [](CDataFile& file) {
                     EXPECT_TRUE(file.CreateSection("Main", "about main"));
                     // Finds the section made above, whose comment stays although this call passes
                     // none.
                     EXPECT_TRUE(file.SetValue("b", "2", "", "Main"));
                 },
                 "\r\n; about main\r\n[Main]\r\nb=2\r\n"},
        SaveCase{"AKeyCommentWithItsOwnMarkerUnchanged",
                 [](CDataFile& file) { EXPECT_TRUE(file.SetValue("k", "v", "# note", "")); },
                 "\r\n# note\r\nk=v\r\n"},
        SaveCase{"TwoLoadedCommentLinesAboveTheirKey",
                 [](CDataFile& file) { EXPECT_TRUE(file.SetValue("k", "v", "\n;one\n#two", "")); },
                 "\r\n;one\r\n#two\r\nk=v\r\n"},
        SaveCase{"AMarkerOnlyBeforeTheFirstLineOfAPlainComment",
                 [](CDataFile& file) { EXPECT_TRUE(file.SetValue("k", "v", "first\nsecond", "")); },
                 "\r\n; first\r\nsecond\r\nk=v\r\n"},
        SaveCase{"ACommentTrimmedOfBlanksAndSeparators",
                 [](CDataFile& file) { EXPECT_TRUE(file.SetValue("k", "v", " \t=;c: \r\n", "")); },
                 "\r\n;c\r\nk=v\r\n"},
        SaveCase{"NothingForAKeyWhoseValueWasEmptied",
                 [](CDataFile& file) {
                     EXPECT_TRUE(file.SetValue("gone", "1", "; dropped with it", ""));
                     EXPECT_TRUE(file.SetValue("kept", "2", "", ""));
                     // Returns true because the key exists; an empty value for a new key returns
                     // false.
                     EXPECT_TRUE(file.SetValue("gone", "", "", ""));
                 },
                 "kept=2\r\n"},
        SaveCase{"AValueWithItsBlanksAndSeparators",
                 [](CDataFile& file) { EXPECT_TRUE(file.SetValue("k", " a=b:c ", "", "")); },
                 "k= a=b:c \r\n"},
        SaveCase{"ALineOfMoreThan511CharactersCutAt511",
                 [](CDataFile& file) { EXPECT_TRUE(file.SetValue(longName, "v", "", "")); },
                 std::string(511, 'n') + "\r\n"},
        SaveCase{"AHeaderOfMoreThan511CharactersCutAt511",
                 [](CDataFile& file) { EXPECT_TRUE(file.CreateSection(longName, "")); },
                 "\r\n[" + std::string(509, 'n') + "\r\n"}),
    [](const testing::TestParamInfo<SaveCase>& testCase) { return testCase.param.name; });

} // namespace
