#include "host/gui.h"

#include <atomic>

namespace gui {
namespace {

// Set on the loader's thread at attach, read on the host's render thread afterwards.
std::atomic<const host::ImGuiFunctionTable*> table{nullptr};

} // namespace

void setFunctionTable(const host::ImGuiFunctionTable* newTable) noexcept {
    table.store(newTable);
}

const host::ImGuiFunctionTable& functionTable() noexcept {
    return *table.load(std::memory_order_acquire);
}

} // namespace gui
