// The settings page's "Light sets" header: the name field with its messages, "Save lights", the saved sets
// with "Load" and "Delete", and when the folder is read.

#include "addon/notifications.h"
#include "lights/light_game_fixture.h"
#include "lights/model/light_list.h"
#include "lights/model/light_operations.h"
#include "lightsets/light_sets.h"
#include "settings_page_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace SolmaraAddon;
using settings_page_testing::SettingsPage;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr const char* header = "Light sets";
constexpr const char* nameField = "##Light set name";

// The size is part of the recorded call, so a different buffer size on the page changes this
// expected line too.
std::string nameFieldShowing(const std::string& text) {
    return "InputText \"##Light set name\" v=\"" + text + "\" size=256";
}

class LightSetsOnThePage : public SettingsPage {
protected:
    // The base set-up runs first, as it resets the add-on's globals and installs the ImGui table;
    // the game and the ready state are then built on top of that.
    void SetUp() override {
        SettingsPage::SetUp();
        lights_testing::startInTheStandInGame(game);
        // Has to be in place before a test creates its first light through addLights.
        game.lightClass()->instanceSize = sandbox::StandInGame::lightInstanceSize;
        // The page draws the "Light sets" header once the add-on is ready; without this drawHeader
        // would find no header to start from.
        makeReady();
    }
    // The base class checks the frames for problems and resets the globals while the game is still
    // there; the game is reset last, so that its state does not reach the next test.
    void TearDown() override {
        SettingsPage::TearDown();
        game.reset();
    }

    // The header's lines of one frame: from the header to the end of the page.
    std::vector<std::string> drawHeader() {
        // The transcript is held by reference here, but the return below copies the lines, so a
        // test can keep them while it draws further frames.
        const std::vector<std::string>& lines = drawPage();
        const auto at = std::find(lines.begin(), lines.end(), "CollapsingHeader \"Light sets\"");
        // An EXPECT does not stop the helper: with the header missing the returned list is empty,
        // and the caller's own comparison goes on from there.
        EXPECT_NE(at, lines.end());
        return {at, lines.end()};
    }

    // A count of 0 adds nothing, which the case without lights in
    // SaveLightsAsksOnlyWhenASetWouldBeReplaced relies on.
    void addLights(int count) {
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(appendLight(createLightComponent()));
        }
    }

    // Two lights, and a set "Studio one" already on disk holding `bytes`; on the open header the name is
    // typed and "Save lights" pressed. The frame's header lines.
    std::vector<std::string> saveOverStudioOne(const std::string& bytes) {
        // The folder and the file exist before the header is first opened, since opening it is
        // what reads the folder.
        std::filesystem::create_directories(lightSetFolder);
        testing_support::writeBytes(lightSetPath("Studio one"), bytes);
        addLights(2);
        imgui.click(header);
        drawPage();
        imgui.setValue(nameField, std::string("Studio one"));
        // The typed name gets a frame of its own, so that the field already shows it in the frame
        // in which "Save lights" is pressed.
        drawPage();
        imgui.click("Save lights");
        return drawHeader();
    }

    // A saved set "Studio" on the open header, its "Delete" clicked: the popup asks from the next frame.
    void askToDeleteStudio() {
        addLights(1);
        // saveLightSet returns its messages and does not queue them, so the tests calling this
        // helper see no notification of the save. A failed ASSERT leaves this helper but not the
        // test that called it.
        ASSERT_THAT(saveLightSet("Studio"), ElementsAre("Solmara Addon: Saved 1 light as Studio."));
        imgui.click(header);
        drawPage();
        // One set is on the list, so the label "Delete" can mean just one button.
        imgui.click("Delete");
        drawPage();
    }

    // Reduces the pending notifications to their texts, in order, so that a test can match them
    // with plain strings.
    static std::vector<std::string> notificationTexts() {
        std::vector<std::string> texts;
        for (const Notification& notification : pendingNotifications()) {
            texts.push_back(notification.text);
        }
        return texts;
    }

    // A reference to the process-wide instance, not a game of this fixture's own; this is why
    // TearDown has to reset it.
    sandbox::StandInGame& game = sandbox::StandInGame::instance();
};

// The lines of the saved sets' part, after the name field and its message.
std::vector<std::string> savedSets(const std::vector<std::string>& names) {
    // These lines are drawn whether or not there are sets.
    std::vector<std::string> lines = {"Separator", "AlignTextToFramePadding", "Text \"Saved light sets\"",
                                      "SameLine", "Button \"Refresh\""};
    if (names.empty()) {
        lines.push_back("Text \"No light sets saved yet.\"");
    }
    for (const std::string& name : names) {
        // The transcript records the finished text and the format it came from. "Last session"
        // gives "Last session (saved automatically)" with the format "%s (saved automatically)",
        // while "Zoo" gives "Zoo" with "%s".
        const std::string text =
            isAutomaticSetName(name)
                ? "Text \"" + name + " (saved automatically)\" fmt=\"%s (saved automatically)\""
                : "Text \"" + name + "\" fmt=\"%s\"";
        // Each row is wrapped in an ID made of the set's name, because the "Load" and "Delete"
        // labels repeat from row to row and ImGui tells widgets apart by ID.
        lines.insert(lines.end(), {"PushID \"" + name + "\"", "AlignTextToFramePadding", text, "SameLine",
                                   "Button \"Load\"", "SameLine", "Button \"Delete\"", "PopID"});
    }
    // The page asks for the popup in each frame; while it is closed, this one line is all that is
    // recorded, with no contents and no EndPopup.
    lines.push_back("BeginPopupModal \"Delete light set\" flags=64");
    return lines;
}

// The lines from the header down to the replace popup, here closed. A null problem stands for an
// acceptable name, which has no message line.
std::vector<std::string> nameLines(const std::string& name, const char* problem) {
    std::vector<std::string> lines = {"CollapsingHeader \"Light sets\"",
                                      "AlignTextToFramePadding",
                                      "Text \"Set name\"",
                                      "SameLine",
                                      nameFieldShowing(name),
                                      "SameLine",
                                      "Button \"Save lights\""};
    if (problem != nullptr) {
        lines.push_back(std::string("Text \"") + problem + "\" fmt=\"%s\"");
    }
    // Kept as the last line, so that a test expecting the open popup can take it off with pop_back
    // and append the question.
    lines.push_back("BeginPopupModal \"Replace light set\" flags=64");
    return lines;
}

// The first list is taken by value, so it can be extended and returned without changing the
// caller's.
std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(LightSetsOnThePage, IsAClosedHeaderAfterTheCameraHeaderUntilOpened) {
    EXPECT_THAT(drawHeader(), ElementsAre("CollapsingHeader \"Light sets\""));
    imgui.click(header);
    EXPECT_THAT(drawHeader(), ElementsAreArray(joined(nameLines("", "Give the set a name."), savedSets({}))));
    // The same frame again without a click: the header stays open, and drawing it twice changes
    // nothing.
    EXPECT_THAT(drawHeader(), ElementsAreArray(joined(nameLines("", "Give the set a name."), savedSets({}))));
    EXPECT_FALSE(std::filesystem::exists(lightSetFolder)) << "opening the header makes no folder";
}

TEST_F(LightSetsOnThePage, ABadNameIsShownWithItsMessageAndSaveLightsDoesNothing) {
    // With a light to save, the name is the one thing left that can stop the save.
    addLights(1);
    imgui.click(header);
    drawPage();
    struct Case {
        const char* name;
        const char* message;
    };
    // The last two cases are the names of the automatic sets. "previous Session" shows that letter
    // case does not matter in the comparison, while the message uses the set's own spelling.
    for (const Case& c :
         {Case{"a/b", "A name may hold only letters, digits, spaces, '-' and '_'."},
          Case{"con", "Windows keeps that name for a device."},
          Case{" x", "A name may not begin or end with a space."},
          Case{"Last session", "Last session is kept for the automatic save; choose another name."},
          Case{"previous Session",
               "Previous session is kept for the automatic save; choose another name."}}) {
        SCOPED_TRACE(c.name);
        imgui.setValue(nameField, std::string(c.name));
        drawPage(); // typed: the field shows it from the next frame
        imgui.click("Save lights");
        EXPECT_THAT(drawHeader(), ElementsAreArray(joined(nameLines(c.name, c.message), savedSets({}))));
    }
    // Checked after the loop, so it covers all the cases: no press made the folder or queued a
    // message.
    EXPECT_FALSE(std::filesystem::exists(lightSetFolder));
    EXPECT_THAT(pendingNotifications(), IsEmpty());
}

TEST_F(LightSetsOnThePage, SaveLightsWritesTheSetSaysSoAndListsItInTheSameFrame) {
    addLights(2);
    imgui.click(header);
    drawPage();
    imgui.setValue(nameField, std::string("Studio"));
    drawPage();
    imgui.click("Save lights");
    // The saved sets are drawn below the button, so the new set can be listed in the very frame
    // that saved it. The typed name stays in the field.
    EXPECT_THAT(drawHeader(), ElementsAreArray(joined(nameLines("Studio", nullptr), savedSets({"Studio"}))));
    EXPECT_TRUE(std::filesystem::is_regular_file(lightSetPath("Studio")));
    EXPECT_THAT(notificationTexts(), ElementsAre("Solmara Addon: Saved 2 lights as Studio."));
}

TEST_F(LightSetsOnThePage, ListsTheAutomaticSetsFirstAndSaysTheyWereSavedAutomatically) {
    std::filesystem::create_directories(lightSetFolder);
    // Created in another order than the expected one. By the alphabet "Alley" would come first,
    // but the two automatic sets go ahead of it. The files are empty, so listing a set does not
    // depend on its contents.
    for (const char* name : {"Alley", "Previous session", "Last session", "Zoo"}) {
        testing_support::writeBytes(lightSetPath(name), "");
    }
    imgui.click(header);
    EXPECT_THAT(drawHeader(),
                ElementsAreArray(joined(nameLines("", "Give the set a name."),
                                        savedSets({"Last session", "Previous session", "Alley", "Zoo"}))));
}

TEST_F(LightSetsOnThePage, ReadsTheFolderWhenTheHeaderOpensAndOnRefreshOnly) {
    std::filesystem::create_directories(lightSetFolder);
    testing_support::writeBytes(lightSetPath("old"), "");
    imgui.click(header);
    EXPECT_THAT(drawHeader(), testing::Contains("Text \"old\" fmt=\"%s\""));

    // Written without the page taking part: the next frame still draws the list it read when the
    // header opened.
    testing_support::writeBytes(lightSetPath("new"), "");
    EXPECT_THAT(drawHeader(), testing::Not(testing::Contains("Text \"new\" fmt=\"%s\"")));
    imgui.click("Refresh");
    drawPage(); // read after the button, drawn from the next frame
    EXPECT_THAT(drawHeader(), testing::Contains("Text \"new\" fmt=\"%s\""));

    std::filesystem::remove(lightSetPath("old"));
    // A click toggles the header, so closing it needs a drawn frame of its own before the second
    // click can open it again.
    imgui.click(header); // closed
    drawPage();
    imgui.click(header); // and opened again
    // Kept in a variable so that both checks below judge the same frame.
    const auto lines = drawHeader();
    EXPECT_THAT(lines, testing::Not(testing::Contains("Text \"old\" fmt=\"%s\"")));
    EXPECT_THAT(lines, testing::Contains("Text \"new\" fmt=\"%s\""));
}

TEST_F(LightSetsOnThePage, LoadAddsTheSetsLightsAndSaysSo) {
    addLights(3);
    ASSERT_THAT(saveLightSet("Studio"), ElementsAre("Solmara Addon: Saved 3 lights as Studio."));
    // Empties the list, so the three lights counted below can come from the file alone.
    clearLights();
    imgui.click(header);
    drawPage();
    imgui.click("Load");
    drawPage();
    EXPECT_EQ(lightList.size(), 3u);
    EXPECT_THAT(notificationTexts(), ElementsAre("Solmara Addon: Loaded 3 lights from Studio."));
    // Nothing scripted is left over, so both clicks met a widget that was really drawn.
    EXPECT_THAT(imgui.unusedAnswers(), IsEmpty());
}

TEST_F(LightSetsOnThePage, DeleteAsksFirstAndNoKeepsTheSet) {
    askToDeleteStudio();
    EXPECT_TRUE(imgui.isPopupOpen("Delete light set"));
    const auto asking = drawHeader();
    // This popup is the last thing the page draws, so its eight lines are compared with the tail
    // of the frame.
    const std::vector<std::string> popup = {
        "BeginPopupModal \"Delete light set\" flags=64",
        "Text \"Are you sure you want to delete the light set Studio? No undo!\\n\\n\" fmt=\"%s\"",
        "Separator",
        "Button \"Yes\" size=120,0",
        "SetItemDefaultFocus",
        "SameLine",
        "Button \"No\" size=120,0",
        "EndPopup"};
    // Has to stop the test on a short frame, since stepping back from the end would otherwise pass
    // the beginning.
    ASSERT_GE(asking.size(), popup.size());
    EXPECT_THAT(
        std::vector<std::string>(asking.end() - static_cast<std::ptrdiff_t>(popup.size()), asking.end()),
        ElementsAreArray(popup));
    EXPECT_TRUE(std::filesystem::exists(lightSetPath("Studio")));

    imgui.click("No");
    drawPage();
    EXPECT_FALSE(imgui.isPopupOpen("Delete light set"));
    EXPECT_TRUE(std::filesystem::exists(lightSetPath("Studio")));
    EXPECT_THAT(pendingNotifications(), IsEmpty());
}

TEST_F(LightSetsOnThePage, YesDeletesTheSetSaysSoAndTakesItOffTheList) {
    askToDeleteStudio();
    imgui.click("Yes");
    drawPage();
    EXPECT_FALSE(std::filesystem::exists(lightSetPath("Studio")));
    EXPECT_THAT(notificationTexts(), ElementsAre("Solmara Addon: Deleted the light set Studio."));
    // The set is gone from the list without a press of "Refresh". No name was typed in this test,
    // so the field is still empty.
    EXPECT_THAT(drawHeader(), ElementsAreArray(joined(nameLines("", "Give the set a name."), savedSets({}))));
    // Deleting a set removes its file; the light it was saved from stays in the list.
    EXPECT_EQ(lightList.size(), 1u);
}

// The replace question, open.
const std::vector<std::string> replaceQuestion = {
    "BeginPopupModal \"Replace light set\" flags=64",
    "Text \"A light set named Studio one exists. Replace it?\\n\\n\" fmt=\"%s\"",
    "Separator",
    "Button \"Yes\" size=120,0",
    "SetItemDefaultFocus",
    "SameLine",
    "Button \"No\" size=120,0"};

// Has a comment line of its own, so comparing bytes shows whether the file was rewritten.
constexpr const char* handWritten = "; kept by hand\r\n[Light 1]\r\nType=Spot\r\n";

TEST_F(LightSetsOnThePage, SaveLightsUnderATakenNameAsksFirstAndWritesNothingYet) {
    std::vector<std::string> expected = nameLines("Studio one", nullptr);
    expected.pop_back(); // the closed popup's line: it opens under the button
    // Opening and drawing happen in the same frame here, unlike the delete question, which is
    // drawn from the frame after the click.
    expected.push_back("OpenPopup \"Replace light set\"");
    expected.insert(expected.end(), replaceQuestion.begin(), replaceQuestion.end());
    expected.push_back("EndPopup");
    EXPECT_THAT(saveOverStudioOne(handWritten),
                ElementsAreArray(joined(expected, savedSets({"Studio one"}))));
    EXPECT_TRUE(imgui.isPopupOpen("Replace light set"));
    EXPECT_EQ(testing_support::readBytes(lightSetPath("Studio one")), handWritten);
    EXPECT_THAT(pendingNotifications(), IsEmpty());

    // The frame after the click: the question is still there, but OpenPopup is not called again,
    // as it belongs to the press of the button.
    std::vector<std::string> asking = nameLines("Studio one", nullptr);
    asking.pop_back();
    asking.insert(asking.end(), replaceQuestion.begin(), replaceQuestion.end());
    asking.push_back("EndPopup");
    EXPECT_THAT(drawHeader(), ElementsAreArray(joined(asking, savedSets({"Studio one"}))));
    EXPECT_EQ(testing_support::readBytes(lightSetPath("Studio one")), handWritten);
}

TEST_F(LightSetsOnThePage, NoKeepsTheTakenSetsBytesAndTheTypedName) {
    saveOverStudioOne(handWritten);
    imgui.click("No");
    drawPage();
    EXPECT_FALSE(imgui.isPopupOpen("Replace light set"));
    EXPECT_THAT(drawHeader(),
                ElementsAreArray(joined(nameLines("Studio one", nullptr), savedSets({"Studio one"}))));
    EXPECT_EQ(testing_support::readBytes(lightSetPath("Studio one")), handWritten);
    EXPECT_THAT(pendingNotifications(), IsEmpty());
    EXPECT_EQ(lightList.size(), 2u);
}

TEST_F(LightSetsOnThePage, YesReplacesTheSetWithTheLightsAndSaysSo) {
    saveOverStudioOne(handWritten);
    // Saves the same two lights under another name to learn which bytes the replacement must have,
    // so the test need not spell out the file format.
    ASSERT_THAT(saveLightSet("Fresh"), ElementsAre("Solmara Addon: Saved 2 lights as Fresh."));
    const std::string fresh = testing_support::readBytes(lightSetPath("Fresh"));
    // If both texts were equal, the comparison after "Yes" would pass even with nothing written.
    ASSERT_NE(fresh, handWritten);
    imgui.click("Yes");
    drawPage();
    EXPECT_FALSE(imgui.isPopupOpen("Replace light set"));
    EXPECT_EQ(testing_support::readBytes(lightSetPath("Studio one")), fresh);
    EXPECT_THAT(notificationTexts(), ElementsAre("Solmara Addon: Saved 2 lights as Studio one."));
    // "Fresh" was saved without the page, after the header had read the folder; seeing it listed
    // shows that replacing a set reads the folder again.
    EXPECT_THAT(drawHeader(), ElementsAreArray(joined(nameLines("Studio one", nullptr),
                                                      savedSets({"Fresh", "Studio one"}))));
}

TEST_F(LightSetsOnThePage, SaveLightsAsksOnlyWhenASetWouldBeReplaced) {
    struct Case {
        const char* what;
        int lights;
        const char* onDisk; // the file "SolmaraLights/Studio one.ini" holds this; null: there is none
        const char* notification;
    };
    // The header is opened and the name typed once; both last through the two cases.
    imgui.click(header);
    drawPage();
    imgui.setValue(nameField, std::string("Studio one"));
    drawPage();
    // The question needs both a file to replace and lights to write. The first case lacks the file
    // and saves at once; the second lacks the lights, so it says so and leaves the file's bytes
    // alone.
    for (const Case& c : {Case{"a new name", 1, nullptr, "Solmara Addon: Saved 1 light as Studio one."},
                          Case{"no lights to replace it with", 0, handWritten,
                               "Solmara Addon: There are no lights to save."}}) {
        SCOPED_TRACE(c.what);
        // Each case starts without lights and with an empty folder, so the set saved by the first
        // case is not there in the second.
        clearLights();
        std::filesystem::remove_all(lightSetFolder);
        std::filesystem::create_directories(lightSetFolder);
        if (c.onDisk != nullptr) {
            testing_support::writeBytes(lightSetPath("Studio one"), c.onDisk);
        }
        addLights(c.lights);
        imgui.click("Save lights");
        const std::vector<std::string> lines = drawHeader();
        EXPECT_THAT(lines, testing::Not(testing::Contains("OpenPopup \"Replace light set\"")));
        EXPECT_FALSE(imgui.isPopupOpen("Replace light set"));
        EXPECT_THAT(notificationTexts(), ElementsAre(c.notification));
        if (c.onDisk != nullptr) {
            EXPECT_EQ(testing_support::readBytes(lightSetPath("Studio one")), c.onDisk);
        }
        // Notifications pile up across frames; left in place, the first case's message would break
        // the one-element match of the second.
        clearNotificationsForTesting();
    }
}

} // namespace
