/*
 * Queues message texts up to a fixed count and hands the whole queue over at once, leaving an
 * empty one.
 */
#include "lights/model/light_messages.h"

#include <utility>

namespace SolmaraAddon {
namespace {

std::vector<std::string> pending;

} // namespace

void reportLightMessage(std::string text) {
    if (pending.size() < maxPendingLightMessages) {
        pending.push_back(std::move(text));
    }
}

std::vector<std::string> takeLightMessages() {
    return std::exchange(pending, {});
}

} // namespace SolmaraAddon
