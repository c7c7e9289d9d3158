/*
 * Checks what a CDataFile prints, when it prints it, and what that means for its changed flag and
 * the file on disk. The end of an object is part of the behaviour: one that is still changed tries
 * to save itself then. Many tests therefore keep the object in an inner block, so that its end
 * falls inside the capture that is compared afterwards. Others compare the reports while the
 * object lives and then open a new capture for its last output. Only one capture can be open at a
 * time, so each must be ended before the next begins.
 */
#include "settings/data_file.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::readBytes;
using testing_support::ScratchDirectory;
using testing_support::writeBytes;

// The reports go to standard output, which each test captures from its start; reports() ends a capture and
// capture() starts the next one. A capture still open at the end takes what the objects' ends printed.
class DataFileReports : public testing::Test {
protected:
    void SetUp() override { capture(); }
    // Locals of the test body are gone by now, so a capture still open has taken their last
    // output. The flag prevents ending a capture that the test has already ended itself.
    void TearDown() override {
        if (capturing) {
            reports();
        }
    }
    void capture() {
        testing::internal::CaptureStdout();
        capturing = true;
    }
    std::string reports() {
        // The text can be fetched once per capture; keep the result if it is needed twice.
        capturing = false;
        return testing::internal::GetCapturedStdout();
    }

    ScratchDirectory scratch;
    bool capturing = false;
};

const std::string noFileName = "<error> [CDataFile::Save] No filename has been set.\n";
const std::string cannotSave = "<error> [CDataFile::Save] Unable to save file.\n";

TEST_F(DataFileReports, NothingForAnObjectThatNeverChanged) {
    {
        CDataFile file;
        EXPECT_FALSE(file.IsDirty());
        // A new object already holds the unnamed section, and that does not count as a change.
        EXPECT_EQ(file.GetSections().size(), 1u);
        EXPECT_EQ(file.GetSections().front().name, "");
    }
    EXPECT_EQ(reports(), "");
}

TEST_F(DataFileReports, AMissingFileNameAtTheEndOfAChangedObject) {
    {
        CDataFile file;
        EXPECT_TRUE(file.SetValue("k", "v", "", ""));
        EXPECT_TRUE(file.IsDirty());
    }
    // One message, from the attempt to save at the object's end; the test itself never calls Save.
    EXPECT_EQ(reports(), noFileName);
}

TEST_F(DataFileReports, AMissingFileNameAtTheEndOfALoadedObjectAndWritesNothing) {
    writeBytes("in.ini", "ToggleKey=1912602624\n");
    {
        CDataFile file;
        ASSERT_TRUE(file.Load("in.ini"));
        EXPECT_FALSE(file.Save());
        EXPECT_TRUE(file.IsDirty());
    }
    // Two messages: one from the call to Save and one from the object's end, which tries again
    // because the failed save left it changed.
    EXPECT_EQ(reports(), noFileName + noFileName);
    EXPECT_EQ(readBytes("in.ini"), "ToggleKey=1912602624\n");
}

TEST_F(DataFileReports, NothingAfterASuccessfulSaveAndNoSecondWrite) {
    {
        CDataFile file;
        EXPECT_TRUE(file.SetValue("k", "v", "", ""));
        file.SetFileName("out.ini");
        ASSERT_TRUE(file.Save());
        EXPECT_FALSE(file.IsDirty());
        // Different content makes a second write visible: if the object saved again at its end,
        // this text would be replaced by "k=v".
        writeBytes("out.ini", "changed since");
    }
    EXPECT_EQ(reports(), "");
    EXPECT_EQ(readBytes("out.ini"), "changed since");
}

TEST_F(DataFileReports, NothingWhenTheEndOfAChangedObjectSavesIt) {
    {
        CDataFile file;
        file.SetFileName("out.ini");
        EXPECT_TRUE(file.SetValue("k", "v", "", ""));
    }
    EXPECT_EQ(reports(), "");
    // Nothing but the object's end could have written this file. A key of the unnamed section has
    // no header line above it.
    EXPECT_EQ(readBytes("out.ini"), "k=v\r\n");
}

TEST_F(DataFileReports, AFailedSaveTwiceAndKeepsTheObjectChanged) {
    {
        CDataFile file;
        EXPECT_TRUE(file.SetValue("k", "v", "", ""));
        // The folder does not exist, so the file cannot be created, neither by Save nor by the
        // attempt at the object's end.
        file.SetFileName("no-such-folder/out.ini");
        EXPECT_FALSE(file.Save());
        EXPECT_TRUE(file.IsDirty());
    }
    EXPECT_EQ(reports(), cannotSave + cannotSave);
}

#ifndef _WIN32
// A device that takes the open but refuses every byte: the save must not claim success.
TEST_F(DataFileReports, AWriteThatFailsAsAFailedSave) {
    {
        CDataFile file;
        // Buffered output of this size may be accepted at first and refused only when it is
        // flushed or closed, so success can be judged only after that.
        EXPECT_TRUE(file.SetValue("k", std::string(400, 'v'), "", ""));
        file.SetFileName("/dev/full");
        EXPECT_FALSE(file.Save());
        EXPECT_TRUE(file.IsDirty());
    }
    EXPECT_EQ(reports(), cannotSave + cannotSave);
}
#endif

TEST_F(DataFileReports, AChangedFileNameAndMarksTheObjectChanged) {
    CDataFile file;
    file.SetFileName("a.ini");
    EXPECT_FALSE(file.IsDirty()); // a first name is not a change
    file.SetFileName("A.INI");
    EXPECT_FALSE(file.IsDirty());
    // A name that differs only in letter case is no change and gives no report, yet the new
    // spelling is stored and appears as the old name in the warning below.
    EXPECT_EQ(file.GetFileName(), "A.INI");
    EXPECT_EQ(reports(), "");

    // The call to reports above ended the first capture, so the warning needs a new one.
    capture();
    file.SetFileName("b.ini");
    EXPECT_TRUE(file.IsDirty());
    EXPECT_EQ(file.GetFileName(), "b.ini");
    EXPECT_EQ(reports(),
              "<warn> [CDataFile::SetFileName] The filename has changed from <A.INI> to <b.ini>.\n");

    capture(); // the end of the object saves the empty file b.ini
}

TEST_F(DataFileReports, AnExistingSectionInAnotherLetterCase) {
    CDataFile file;
    EXPECT_TRUE(file.CreateSection("Main", ""));
    EXPECT_TRUE(file.IsDirty());
    EXPECT_FALSE(file.CreateSection("MAIN", "; other"));
    // The unnamed section and "Main". The refused call adds no section and leaves the comment of
    // the existing one empty.
    EXPECT_EQ(file.GetSections().size(), 2u);
    EXPECT_EQ(file.FindSection("main")->comment, "");
    EXPECT_EQ(reports(), "<info> [CDataFile::CreateSection] Section <MAIN> allready exists. Aborting.\n");
    // The object is changed and has no file name, so it will print once more at its end. This
    // capture keeps that out of the test's output, and TearDown closes it.
    capture();
}

TEST_F(DataFileReports, PercentSignsOfANameAsTheyAre) {
    CDataFile file;
    EXPECT_TRUE(file.CreateSection("%s%n%d", ""));
    // Were the name used as a printf format, its percent signs would be taken as conversions; they
    // have to arrive as plain text.
    EXPECT_FALSE(file.CreateSection("%s%n%d", ""));
    EXPECT_EQ(reports(), "<info> [CDataFile::CreateSection] Section <%s%n%d> allready exists. Aborting.\n");
    capture();
}

TEST_F(DataFileReports, AMessageCutAt511Characters) {
    const std::string oldName(300, 'o');
    const std::string newName(300, 'n');
    CDataFile file;
    file.SetFileName(oldName);
    file.SetFileName(newName);
    const std::string message =
        "[CDataFile::SetFileName] The filename has changed from <" + oldName + "> to <" + newName + ">.";
    // The limit applies to the message without the level in front and the line break behind. The
    // text up to the old name takes 56 characters, that name 300 and "> to <" 6, which leaves room
    // for 149 of the 300 letters of the new name.
    EXPECT_EQ(reports(), "<warn> " + message.substr(0, 511) + "\n");
    // The object is still changed and tries to save under the long name at its end; whatever it
    // prints then goes into this capture.
    capture();
}

} // namespace
