#pragma once

// The host's own list of its ImGui table's entries (tests/host/data/imgui_table_19000_entries.txt): a name a
// line in slot order, lines beginning with '#' being comments.

#include <string_view>

namespace host_testing {

std::string_view imguiTableEntryNamesText();

} // namespace host_testing
