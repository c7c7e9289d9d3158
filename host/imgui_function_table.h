#pragma once

// The host's Dear ImGui function table, as the add-on declares it for itself from the host's published
// layout for Dear ImGui 1.90.0: 412 function pointers in the host's fixed order, of which the add-on uses
// a few dozen. Each used entry is a member typed with its 1.90 signature at its slot; the entries between
// are gaps named by their slot range. The add-on calls the table only through the forwarders of
// host/gui.h.

#include "host/imgui_io.h"
#include "host/imgui_list_clipper.h"
#include "host/imgui_types.h"

#include <cstdarg>
#include <cstddef>
#include <type_traits>

namespace host {

// The version of the table that the add-on asks the host for: Dear ImGui 1.90.0.
inline constexpr unsigned int imguiTableVersion = 19000;
// Its number of entries.
inline constexpr std::size_t imguiTableSize = 412;

// A gap's entries: the host's functions there have signatures of their own, which the add-on never needs.
using UnusedImGuiEntry = void (*)();

namespace imgui {

struct ImGuiFunctionTable {
#define SOLMARA_IMGUI_ENTRY(slot, member, function, result, parameters, arguments) result(*member) parameters;
#define SOLMARA_IMGUI_GAP(first, last) UnusedImGuiEntry slots##first##to##last[(last) - (first) + 1];
#include "host/imgui_table_entries.h"
};

// The host is built with MSVC, whose way of returning a struct by value mingw-w64's g++ is not bound to
// share: no entry the add-on calls may return one (ImVec2 and the like are read from ImGuiIO instead).
#define SOLMARA_IMGUI_ENTRY(slot, member, function, result, parameters, arguments)                           \
    static_assert(!std::is_class_v<result> && !std::is_union_v<result>,                                      \
                  #member " returns a struct by value, which the host's MSVC code may hand over otherwise");
#include "host/imgui_table_entries.h"

} // namespace imgui

using imgui::ImGuiFunctionTable;

// Every used entry at its slot, and nothing after the last one.
#define SOLMARA_IMGUI_ENTRY(slot, member, function, result, parameters, arguments)                           \
    static_assert(offsetof(ImGuiFunctionTable, member) == (slot) * sizeof(void*),                            \
                  #member " is not at its slot");
#include "host/imgui_table_entries.h"
static_assert(sizeof(ImGuiFunctionTable) == imguiTableSize * sizeof(void*));
static_assert(sizeof(void*) == 8, "the host's table is one of 64-bit pointers");

} // namespace host
