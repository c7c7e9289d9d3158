#include "addon/module_lifetime.h"

#include "platform/thread_pause.h"

#include <atomic>

namespace SolmaraAddon {
namespace {

// Sequentially consistent, both: a call counts itself in and then looks at `closing`, the detach sets
// `closing` and then looks at the count, so at least one of them sees the other.
std::atomic<int> callsInside{0};
std::atomic<bool> closing{false};

} // namespace

ModuleEntry::ModuleEntry() noexcept {
    callsInside.fetch_add(1);
    open_ = !closing.load();
}

ModuleEntry::~ModuleEntry() {
    callsInside.fetch_sub(1);
}

void closeModuleEntries() noexcept {
    closing.store(true);
}

void waitForModuleEntriesToLeave() noexcept {
    while (callsInside.load() != 0) {
        platform::pauseBriefly();
    }
}

void reopenModuleEntries() noexcept {
    closing.store(false);
}

} // namespace SolmaraAddon
