#pragma once

// Which entries of a stand-in host's ImGui table it serves: those that are not the trap the table of traps
// has at that slot.

#include "host/imgui_function_table.h"
#include "sandbox/standins/imgui/trap_imgui_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace imgui_tests {

using TableEntries = std::array<std::uintptr_t, host::imguiTableSize>;

inline TableEntries entriesOf(const host::ImGuiFunctionTable& table) {
    TableEntries entries{};
    std::memcpy(entries.data(), &table, sizeof table);
    return entries;
}

inline std::vector<std::size_t> slotsServed(const host::ImGuiFunctionTable& table) {
    const TableEntries served = entriesOf(table);
    const TableEntries traps = entriesOf(sandbox::trapImGuiTable());
    std::vector<std::size_t> slots;
    for (std::size_t slot = 0; slot < served.size(); ++slot) {
        if (served[slot] != traps[slot]) {
            slots.push_back(slot);
        }
    }
    return slots;
}

inline std::vector<std::size_t> slotsTheAddonUses() {
    return {
#define SOLMARA_IMGUI_ENTRY(slot, member, function, result, parameters, arguments) slot,
#include "host/imgui_table_entries.h"
    };
}

} // namespace imgui_tests
