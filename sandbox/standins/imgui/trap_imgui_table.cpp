#include "sandbox/standins/imgui/trap_imgui_table.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace sandbox {
namespace {

using Table = host::ImGuiFunctionTable;

// The trap of a used entry, typed as the entry, so that even a stand-in that leaves one unset fails cleanly.
template <std::size_t Slot, typename Entry>
struct TypedTrap;

template <std::size_t Slot, typename Result, typename... Parameters>
struct TypedTrap<Slot, Result (*)(Parameters...)> {
    static Result call(Parameters...) { reachedImGuiTableTrap(Slot); }
};

template <std::size_t Slot>
void gapTrap() {
    reachedImGuiTableTrap(Slot);
}

template <std::size_t First, std::size_t... Offsets>
constexpr void fillGap(host::UnusedImGuiEntry* entries, std::index_sequence<Offsets...>) {
    ((entries[Offsets] = &gapTrap<First + Offsets>), ...);
}

// mingw-w64's va_list carries an attribute that a template argument drops; the entries taking one are
// pointers all the same.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-attributes"
constexpr Table makeTrapTable() {
    Table table{};
#define SOLMARA_IMGUI_ENTRY(slot, member, function, result, parameters, arguments)                           \
    table.member = &TypedTrap<slot, decltype(table.member)>::call;
#define SOLMARA_IMGUI_GAP(first, last)                                                                       \
    fillGap<first>(table.slots##first##to##last, std::make_index_sequence<(last) - (first) + 1>{});
#include "host/imgui_table_entries.h"
    return table;
}
#pragma GCC diagnostic pop

constexpr Table trapTable = makeTrapTable();

} // namespace

const host::ImGuiFunctionTable& trapImGuiTable() noexcept {
    return trapTable;
}

void reachedImGuiTableTrap(std::size_t slot) noexcept {
    std::fprintf(
        stderr,
        "the add-on called slot %zu (byte %zu) of the host's ImGui table, an entry it must not call\n", slot,
        slot * sizeof(void*));
    std::fflush(stderr);
    std::abort();
}

} // namespace sandbox
