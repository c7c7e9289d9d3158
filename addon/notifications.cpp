#include "addon/notifications.h"

#include "addon/addon_clock.h"
#include "host/gui.h"

#include <algorithm>
#include <mutex>

namespace SolmaraAddon {
namespace {

std::vector<Notification> notifications;
platform::SlimLock notificationLock;

constexpr float displaySeconds = 2.0f;
constexpr gui::ImGuiWindowFlags notificationWindowFlags =
    gui::windowFlags::noTitleBar | gui::windowFlags::noMove | gui::windowFlags::alwaysAutoResize |
    gui::windowFlags::noSavedSettings;
static_assert(notificationWindowFlags == 325);

bool isStamped(const Notification& notification) {
    return notification.shownAt >= 0.0f;
}

} // namespace

void queueNotification(const std::string& text) {
    std::lock_guard guard(notificationLock);
    notifications.push_back(Notification{text, -1.0f});
}

void drawNotifications() {
    drawNotifications(addonClockSeconds()); // read before the lock
}

void drawNotifications(double time) {
    const auto now = static_cast<float>(time);
    // One exclusive hold for expiring, stamping and drawing: the lock has no shared mode, and drawing is
    // its only reader, so a message queued meanwhile waits for the next frame's stamp instead of being
    // drawn unstamped.
    std::lock_guard guard(notificationLock);
    // A stamp of exactly 0 (a first frame at ImGui time 0) is a stamp like any other: it must expire too.
    std::erase_if(notifications,
                  [now](const Notification& n) { return isStamped(n) && now - n.shownAt > displaySeconds; });
    for (Notification& notification : notifications) {
        // A stamp ahead of the clock means the clock began again: the message's two seconds start afresh
        // rather than waiting for the new clock to catch up with the old one.
        if (!isStamped(notification) || notification.shownAt > now) {
            notification.shownAt = now;
        }
    }
    if (notifications.empty()) {
        return;
    }
    gui::SetNextWindowBgAlpha(0.9f);
    gui::SetNextWindowPos(gui::ImVec2(10, 10), 0, gui::ImVec2(0, 0));
    if (gui::Begin("TavoConnector_Notifications", nullptr, notificationWindowFlags)) {
        for (const Notification& notification : notifications) {
            gui::Text("%s", notification.text.c_str()); // verbatim, never as a format
        }
    }
    gui::End();
}

std::vector<Notification> pendingNotifications() {
    std::lock_guard guard(notificationLock);
    return notifications;
}

void clearNotificationsForTesting() {
    std::lock_guard guard(notificationLock);
    notifications.clear();
}

} // namespace SolmaraAddon
