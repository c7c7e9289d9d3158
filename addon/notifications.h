#pragma once

// Short messages shown for about two seconds at the top left of the game picture. Any thread may queue
// one; the overlay frame expires, stamps and draws them.

#include "platform/slim_lock.h"

#include <string>
#include <vector>

namespace SolmaraAddon {

struct Notification {
    std::string text;      // drawn verbatim
    float shownAt = -1.0f; // ImGui time of the first frame that processed it; -1 until then
};

void queueNotification(const std::string& text);

// Expires messages older than two seconds, stamps new ones and draws the rest; on the host's render
// thread, inside its ImGui frame. The time is the add-on's clock (addon_clock.h), read once for the frame:
// with two effect runtimes drawing in turn a message still shows for two seconds, in each of them.
void drawNotifications(double now);
void drawNotifications();

// A copy of the queue, for tests.
std::vector<Notification> pendingNotifications();
void clearNotificationsForTesting();

} // namespace SolmaraAddon
