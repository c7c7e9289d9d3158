// The on-screen notifications: queued from any thread, stamped by the first overlay frame that processes
// them, drawn for two seconds in their own small window.

#include "addon/notifications.h"
#include "scripted_overlay_test.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using namespace SolmaraAddon;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The time is an argument of drawNotifications(), so the tests step through seconds, and even
// backwards, without waiting.
class Notifications : public addon_testing::ScriptedOverlayTest {
protected:
    // One overlay frame at the given time of the add-on's clock; its calls.
    const std::vector<std::string>& frameAt(double seconds) {
        // The transcript holds the latest frame's calls and is returned by reference, so use it
        // before drawing another frame.
        imgui.frame([seconds] { drawNotifications(seconds); });
        return imgui.transcript();
    }

    // The texts a frame drew, in order.
    std::vector<std::string> shownAt(double seconds) {
        std::vector<std::string> shown;
        for (const std::string& line : frameAt(seconds)) {
            if (line.starts_with("Text ")) {
                shown.push_back(line);
            }
        }
        return shown;
    }

    // The text goes in as the argument of a "%s" format, never as the format itself.
    static std::string textLine(const std::string& text) { return "Text \"" + text + "\" fmt=\"%s\""; }
};

TEST_F(Notifications, AnEmptyListCreatesNoWindow) {
    EXPECT_THAT(frameAt(5.0), IsEmpty());
}

TEST_F(Notifications, DrawEachTextVerbatimInABorderlessWindowAtTheTopLeft) {
    queueNotification("Solmara Addon: Camera tools connected.");
    // Percent signs would be read as conversions if the message were used as a format.
    queueNotification("100% %s %n");
    EXPECT_THAT(frameAt(1.0),
                ElementsAre("SetNextWindowBgAlpha 0.9", "SetNextWindowPos pos=10,10 cond=0 pivot=0,0",
                            "Begin \"TavoConnector_Notifications\" flags=325",
                            textLine("Solmara Addon: Camera tools connected."), textLine("100% %s %n"),
                            "End"));
}

TEST_F(Notifications, ACollapsedWindowDrawsNoTextButIsStillEnded) {
    queueNotification("hello");
    // Dear ImGui wants End() after Begin() even when Begin() returns false for a collapsed window.
    imgui.collapse("TavoConnector_Notifications");
    EXPECT_THAT(frameAt(1.0),
                ElementsAre("SetNextWindowBgAlpha 0.9", "SetNextWindowPos pos=10,10 cond=0 pivot=0,0",
                            "Begin \"TavoConnector_Notifications\" flags=325", "End"));
}

TEST_F(Notifications, TheTwoSecondsStartAtTheFirstFrameThatProcessesAMessage) {
    queueNotification("connected"); // queued at 100.0, while no overlay frame runs
    ASSERT_EQ(pendingNotifications().size(), 1u);
    // -1 marks a message that no frame has processed; its time in the queue does not count towards
    // the two seconds.
    EXPECT_EQ(pendingNotifications()[0].shownAt, -1.0f);

    EXPECT_THAT(shownAt(100.5), ElementsAre(textLine("connected")));
    EXPECT_EQ(pendingNotifications()[0].shownAt, 100.5f);
    EXPECT_THAT(shownAt(102.5), ElementsAre(textLine("connected"))); // exactly 2.0 later: not yet older
    EXPECT_THAT(frameAt(102.6), IsEmpty());                          // gone, and with it the window
    EXPECT_THAT(pendingNotifications(), IsEmpty());
}

TEST_F(Notifications, MessagesQueuedTogetherExpireTogetherAndTheSurvivorsKeepTheirOrder) {
    queueNotification("first");
    queueNotification("second");
    // Stamps "first" and "second" with 10.0; "third" gets 11.0 and "fourth" 11.5 from the later
    // frames. At 12.25 the first two are 2.25 old and go, at 13.25 "third" goes, and at 13.75
    // "fourth" does.
    frameAt(10.0);
    queueNotification("third");
    frameAt(11.0);
    queueNotification("fourth");
    EXPECT_THAT(shownAt(11.5),
                ElementsAre(textLine("first"), textLine("second"), textLine("third"), textLine("fourth")));
    EXPECT_THAT(shownAt(12.25), ElementsAre(textLine("third"), textLine("fourth")));
    EXPECT_THAT(shownAt(13.25), ElementsAre(textLine("fourth")));
    EXPECT_THAT(shownAt(13.75), IsEmpty());
}

TEST_F(Notifications, AMessageStampedAtTimeZeroExpiresLikeAnyOther) {
    queueNotification("at the very first frame");
    EXPECT_THAT(shownAt(0.0), ElementsAre(textLine("at the very first frame")));
    // Zero is a real stamp. Were it taken for "not yet stamped", the message would be stamped
    // again at 2.0 and still be there at 2.25.
    EXPECT_EQ(pendingNotifications()[0].shownAt, 0.0f);
    EXPECT_THAT(shownAt(2.0), ElementsAre(textLine("at the very first frame")));
    EXPECT_THAT(frameAt(2.25), IsEmpty());
}

TEST_F(Notifications, AClockThatBeginsAgainStartsAMessagesTwoSecondsAfresh) {
    queueNotification("before the clock began again");
    frameAt(5000.0);
    // The stamp of 5000 now lies in the future. Kept, it would hold the message until the clock
    // passed 5002, so it is replaced by 0.5 and the message is gone at 2.75.
    EXPECT_THAT(shownAt(0.5), ElementsAre(textLine("before the clock began again")));
    EXPECT_EQ(pendingNotifications()[0].shownAt, 0.5f);
    EXPECT_THAT(frameAt(2.75), IsEmpty());
}

TEST_F(Notifications, MessagesQueuedFromAnotherThreadWhileFramesRunAreAllKept) {
    constexpr int count = 200;
    std::thread tools([] {
        for (int i = 0; i < count; ++i) {
            queueNotification("message " + std::to_string(i));
        }
    });
    for (int frame = 0; frame < 50; ++frame) {
        // The frames run from 1.0 to 1.049, so at the final 1.5 no message is older than half a
        // second, and a missing one was lost rather than expired.
        frameAt(1.0 + frame * 0.001); // none expires meanwhile
    }
    // All 200 must be queued before the last frame is compared; that frame also shows that they
    // kept their order.
    tools.join();

    std::vector<std::string> expected;
    for (int i = 0; i < count; ++i) {
        expected.push_back(textLine("message " + std::to_string(i)));
    }
    EXPECT_THAT(shownAt(1.5), ElementsAreArray(expected));
}

} // namespace
