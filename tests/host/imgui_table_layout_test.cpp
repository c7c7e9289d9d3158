// The add-on's declaration of the host's ImGui table against the host's own list of its entries: every
// entry the add-on calls must sit where the host has that entry, whatever slot numbers the declaration
// gives itself.

#include "host/imgui_function_table.h"
#include "host/imgui_table_entry_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Returns the names in slot order, so a name's index is its slot. Blank lines and comments are
// left out and take up no slot.
std::vector<std::string> hostEntryNames() {
    std::vector<std::string> names;
    std::string_view text = host_testing::imguiTableEntryNamesText();
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!line.empty() && line.front() != '#') {
            names.emplace_back(line);
        }
        // The last line may lack a newline. The text is then emptied explicitly, because npos + 1
        // wraps to 0 and would begin the same line again without end.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return names;
}

struct DeclaredEntry {
    const char* name;
    std::size_t offset;
};

// The included list expands to one element per entry, with the member's name and its real offset
// in the struct. The slot number given in the list is deliberately unused, since the offset has to
// be checked against the host's list alone.
const std::vector<DeclaredEntry> declaredEntries = {
#define SOLMARA_IMGUI_ENTRY(slot, member, function, result, parameters, arguments)                           \
    {#member, offsetof(host::ImGuiFunctionTable, member)},
#include "host/imgui_table_entries.h"
};

TEST(TheHostsImGuiTable, HasAsManyEntriesAsTheHostLists) {
    EXPECT_EQ(hostEntryNames().size(), host::imguiTableSize);
    // Each slot is one pointer of 8 bytes.
    EXPECT_EQ(sizeof(host::ImGuiFunctionTable), hostEntryNames().size() * 8);
}

TEST(TheHostsImGuiTable, HasEveryEntryTheAddOnCallsAtTheHostsSlotForItsName) {
    const std::vector<std::string> names = hostEntryNames();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(declaredEntries.empty());
    for (const DeclaredEntry& entry : declaredEntries) {
        const auto found = std::find(names.begin(), names.end(), entry.name);
        ASSERT_NE(found, names.end()) << entry.name << " is no entry of the host's table";
        // The name at index 4 must sit at byte 4 * 8 = 32.
        EXPECT_EQ(entry.offset, static_cast<std::size_t>(found - names.begin()) * 8)
            << entry.name << " is at byte " << entry.offset << ", the host has it at slot "
            << found - names.begin();
    }
}

} // namespace
