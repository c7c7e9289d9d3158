#pragma once

// The host's ImGui table with a trap in every one of its 412 entries. Each stand-in host's table starts as
// this one and serves the entries the add-on uses; a call through any other entry reaches a trap, which
// names the entry's slot on stderr and aborts, so that the test making it fails.

#include "host/imgui_function_table.h"

#include <cstddef>

namespace sandbox {

const host::ImGuiFunctionTable& trapImGuiTable() noexcept;

// What every trap does: reports the slot and ends the process.
[[noreturn]] void reachedImGuiTableTrap(std::size_t slot) noexcept;

} // namespace sandbox
