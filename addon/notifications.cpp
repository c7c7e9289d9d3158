#include "addon/notifications.h"

#include "host/gui.h"

#include <algorithm>
#include <mutex>

namespace SolmaraAddon {
namespace {

std::vector<Notification> notifications;
platform::SlimLock notificationLock;

constexpr float displaySeconds = 2.0f;
// NoTitleBar | NoMove | AlwaysAutoResize | NoSavedSettings
constexpr ImGuiWindowFlags notificationWindowFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove |
                                                     ImGuiWindowFlags_AlwaysAutoResize |
                                                     ImGuiWindowFlags_NoSavedSettings;
static_assert(notificationWindowFlags == 325);

} // namespace

void queueNotification(const std::string& text) {
    std::lock_guard guard(notificationLock);
    notifications.push_back(Notification{text, -1.0f});
}

void drawNotifications() {
    const auto now = static_cast<float>(gui::GetTime()); // read before the lock: no host call under it
    std::lock_guard guard(notificationLock);
    std::erase_if(notifications,
                  [now](const Notification& n) { return n.shownAt > 0 && now - n.shownAt > displaySeconds; });
    for (Notification& notification : notifications) {
        if (notification.shownAt < 0) {
            notification.shownAt = now;
        }
    }
    if (notifications.empty()) {
        return;
    }
    gui::SetNextWindowBgAlpha(0.9f);
    gui::SetNextWindowPos(ImVec2(10, 10), 0, ImVec2(0, 0));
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
