/*
 * Keeps the pointer through which the table's entries reach the current instance's state, and
 * aborts with a message when none is set.
 */
#include "sandbox/standins/imgui/scripted_imgui_state.h"

#include <cstdio>
#include <cstdlib>

namespace sandbox::scripted_imgui {

ScriptedImGuiTable::State* current = nullptr;

ScriptedImGuiTable::State& state() {
    if (current == nullptr) {
        std::fputs("scripted ImGui table called while no ScriptedImGuiTable exists\n", stderr);
        std::abort();
    }
    return *current;
}

} // namespace sandbox::scripted_imgui
