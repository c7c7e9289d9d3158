/*
 * Writes small ini files byte for byte, loads them into a CDataFile and compares what the object
 * then holds, mostly as one line of text per section. A table of cases covers how single lines are
 * split, trimmed, joined to comments or dropped, and the separate tests cover lookups, the changed
 * flag, the reports and the way back to disk. Loading adds to the object and does not take over
 * the name of the file it read. An object that loaded something therefore counts as changed and
 * tries to save itself at its end, under whatever name it was given.
 */
#include "settings/data_file.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using testing_support::ScratchDirectory;
using testing_support::writeBytes;

// One line per section: "[name](comment) key=<value>(comment) ...", comments only where present.
std::string describe(const CDataFile& file) {
    std::string text;
    for (const DataFileSection& section : file.GetSections()) {
        // The line break goes before each section but the first, so the text has no break at its
        // end. A section without a name shows as "[]", which is why most expected texts begin with
        // it.
        if (!text.empty()) {
            text += '\n';
        }
        text += "[" + section.name + "]";
        if (!section.comment.empty()) {
            text += "(" + section.comment + ")";
        }
        for (const DataFileKey& key : section.keys) {
            text += " " + key.name + "=<" + key.value + ">";
            // The comment is put in raw. Its lines are stored with a line break in front of each,
            // so two of them appear as "(\n;one\n#two)".
            if (!key.comment.empty()) {
                text += "(" + key.comment + ")";
            }
        }
    }
    return text;
}

struct LoadCase {
    const char* name;
    std::string onDisk;
    std::string loaded;
};

// GoogleTest finds this function by its name and the argument's type. Without it, a failing case
// would be printed as the raw bytes of the struct.
void PrintTo(const LoadCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class DataFileLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(DataFileLoad, ReadsTheFileIntoSectionsAndKeys) {
    ScratchDirectory scratch;
    writeBytes("in.ini", GetParam().onDisk);
    CDataFile file;
    testing::internal::CaptureStdout(); // repeated sections report; that is checked elsewhere
    EXPECT_TRUE(file.Load("in.ini"));
    // Ends the capture and drops its text. This has to come before the comparison, so that a
    // failure message reaches the real output.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(describe(file), GetParam().loaded);
}

// With "k=" in front, 509 characters make a line of 511, the longest one that is read whole, and
// 510 make one too many.
const std::string chars509(509, 'v');
const std::string chars510(510, 'v');

// Blank, tab, "=" and ":" all count as separators. " \t=key: value ::" is first trimmed at both
// ends to "key: value" and then split at the first separator, so the value keeps its leading
// blank. A lone "[" has an empty name and so leads back to the unnamed section. The text with \x1a
// is written as two literals because the "b" after it would otherwise be read as another
// hexadecimal digit. A line over 511 characters keeps its first 511, and the lines after it are
// not loaded.
INSTANTIATE_TEST_SUITE_P(
    Lines, DataFileLoad,
    testing::Values(
        LoadCase{"OneKeyIntoTheUnnamedSection", "ToggleKey=1912602624\r\n", "[] ToggleKey=<1912602624>"},
        LoadCase{"LineFeedEnds", "a=1\nb=2\n", "[] a=<1> b=<2>"},
        LoadCase{"MixedLineEndsAndNoFinalEnd", "a=1\r\nb=2\nc=3", "[] a=<1> b=<2> c=<3>"},
        LoadCase{"BlankAndEmptyLinesIgnored", "\r\n  \t \r\n\r\na=1\r\n\r\n", "[] a=<1>"},
        LoadCase{"ABlankAfterTheSeparatorKept", "key = value\r\n", "[] key=< value>"},
        LoadCase{"OnlyTheFirstSeparatorSplits", "a:b=c\r\n", "[] a=<b=c>"},
        LoadCase{"LeadingAndTrailingSeparatorsTrimmed", " \t=key: value ::\r\n", "[] key=< value>"},
        LoadCase{"NothingForAKeyWithoutValue", "key=\r\n", "[]"},
        LoadCase{"NothingForAValueWithoutKey", "=value\r\n", "[]"},
        LoadCase{"KeysBeforeTheFirstHeaderUnnamed", "a=1\r\n[S]\r\nb=2\r\n", "[] a=<1>\n[S] b=<2>"},
        LoadCase{"TextAfterTheBracketKeptInTheName", "[Main] x\r\nk=v\r\n", "[]\n[Main x] k=<v>"},
        LoadCase{"OnlyTheLastBracketDropped", "[a]]\r\n", "[]\n[a]]"},
        LoadCase{"TheRestOfTheLineWithoutClosingBracket", "[Open\r\nk=v\r\n", "[]\n[Open] k=<v>"},
        LoadCase{"ALoneBracketAsTheUnnamedSection", "[S]\r\na=1\r\n[\r\nb=2\r\n", "[] b=<2>\n[S] a=<1>"},
        LoadCase{"ARepeatedSectionContinued", "[S]\r\na=1\r\n[s]\r\nb=2\r\n", "[]\n[S] a=<1> b=<2>"},
        LoadCase{"ARepeatedKeyReplacingValueAndComment", ";c1\r\nk=1\r\nK=2\r\n", "[] k=<2>"},
        LoadCase{"CommentLinesAttachedToTheNextKey", ";one\r\n#two\r\nk=v\r\n", "[] k=<v>(\n;one\n#two)"},
        LoadCase{"ACommentAttachedToTheNextHeader", "  ; s \r\n[S]\r\nk=v\r\n", "[]\n[S](\n; s) k=<v>"},
        LoadCase{"ACommentKeptPastADroppedLine", ";c\r\nnovalue\r\nk=v\r\n", "[] k=<v>(\n;c)"},
        LoadCase{"ATrailingCommentDiscarded", "k=v\r\n;tail\r\n", "[] k=<v>"},
        LoadCase{"NothingAfterCtrlZ",
                 "a=1\r\n\x1a"
                 "b=2\r\n",
                 "[] a=<1>"},
        LoadCase{"ALineOf511CharactersAsAWholeLine", "k=" + chars509 + "\r\nnext=1\r\n",
                 "[] k=<" + chars509 + "> next=<1>"},
        LoadCase{"ALineOf511CharactersWithALineFeed", "k=" + chars509 + "\nnext=1\n",
                 "[] k=<" + chars509 + "> next=<1>"},
        LoadCase{"ALongerLineCutAt511AndTheLoadEnded", "k=" + chars510 + "\r\nnext=1\r\n",
                 "[] k=<" + chars509 + ">"},
        LoadCase{"AMuchLongerLineCutAt511AndTheLoadEnded", "k=" + std::string(5000, 'v') + "\r\nnext=1\r\n",
                 "[] k=<" + chars509 + ">"}),
    [](const testing::TestParamInfo<LoadCase>& testCase) { return testCase.param.name; });

TEST(DataFileLoading, LooksUpSectionsAndKeysWithoutRegardToCase) {
    ScratchDirectory scratch;
    writeBytes("in.ini", "ToggleKey=1912602624\r\n[Main]\r\nWidth=3\r\n");
    CDataFile file;
    ASSERT_TRUE(file.Load("in.ini"));
    EXPECT_EQ(file.GetInt("togglekey", ""), 1912602624);
    EXPECT_EQ(file.GetValue("WIDTH", "main"), "3");
    ASSERT_NE(file.FindSection("MAIN"), nullptr);
    EXPECT_EQ(file.FindSection("MAIN")->name, "Main");
    // Both a section that does not exist and, below, a name that is only the beginning of a key
    // give null: the whole name has to match, apart from letter case.
    EXPECT_EQ(file.FindKey("width", "Other"), nullptr);
    EXPECT_EQ(file.FindKey("toggle", ""), nullptr);
}

TEST(DataFileLoading, AddsToWhatTheObjectHoldsAndKeepsItsFileName) {
    ScratchDirectory scratch;
    writeBytes("in.ini", "b=2\r\n[S]\r\nc=3\r\n");
    CDataFile file;
    EXPECT_TRUE(file.SetValue("a", "1", "", ""));
    file.SetFileName("kept.ini");
    // Saving clears the changed flag, so the flag checked at the end can only have been set by the
    // load.
    ASSERT_TRUE(file.Save());
    ASSERT_FALSE(file.IsDirty());

    ASSERT_TRUE(file.Load("in.ini"));
    // The loaded key without a header joins the unnamed section that already holds "a", behind it.
    EXPECT_EQ(describe(file), "[] a=<1> b=<2>\n[S] c=<3>");
    // Were the name replaced by the loaded one, the save at the object's end would overwrite
    // in.ini.
    EXPECT_EQ(file.GetFileName(), "kept.ini");
    EXPECT_TRUE(file.IsDirty());
}

TEST(DataFileLoading, LeavesAFileWithNothingStoredUnchanged) {
    ScratchDirectory scratch;
    writeBytes("in.ini", "\r\n; only a comment\r\nnovalue\r\n");
    CDataFile file;
    EXPECT_TRUE(file.Load("in.ini"));
    // A comment with no key after it and a line without a separator store nothing, so the object
    // stays unchanged and has no reason to save at its end.
    EXPECT_FALSE(file.IsDirty());
    EXPECT_EQ(describe(file), "[]");
}

TEST(DataFileLoading, ReportsAMissingFileAndChangesNothing) {
    ScratchDirectory scratch;
    CDataFile file;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(file.Load("missing.ini"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "<info> [CDataFile::Load] Unable to open file. Does it exist?\n");
    // A failed load must not mark the object as changed, or its end would attempt a save.
    EXPECT_FALSE(file.IsDirty());
    EXPECT_EQ(describe(file), "[]");
}

TEST(DataFileLoading, ReportsARepeatedSectionOnce) {
    ScratchDirectory scratch;
    writeBytes("in.ini", "[Main]\r\n[MAIN]\r\n");
    CDataFile file;
    testing::internal::CaptureStdout();
    // The second header only continues the first section, so it is reported but the load still
    // succeeds. The report shows the spelling of the repeated header.
    EXPECT_TRUE(file.Load("in.ini"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "<info> [CDataFile::CreateSection] Section <MAIN> allready exists. Aborting.\n");
}

TEST(DataFileLoading, SavesLoadedCommentsBackAsTheyWere) {
    ScratchDirectory scratch;
    // Blank lines are not stored by a load, so those in front of the comments have to be written
    // anew by the save, and the line breaks inside the comments must come out as CR LF again.
    const std::string text = "a=1\r\n\r\n;one\r\n#two\r\nk=v\r\n\r\n; section\r\n[S]\r\nb=2\r\n";
    writeBytes("in.ini", text);
    CDataFile file;
    ASSERT_TRUE(file.Load("in.ini"));
    file.SetFileName("out.ini");
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(testing_support::readBytes("out.ini"), text);
}

} // namespace
