#pragma once

// Thin forwarders to the host's ImGui function table, one per entry the add-on uses, with Dear ImGui's
// names and default arguments. The add-on draws only through these, never through ImGui:: directly, so
// that it and a real Dear ImGui can share a process.

#include "diagnostics/printf_format.h"
#include "host/imgui_flags.h"
#include "host/imgui_function_table.h"
#include "host/imgui_io.h"
#include "host/imgui_list_clipper.h"
#include "host/imgui_types.h"

#include <cstdarg>
#include <cstddef>

namespace gui {

// The 1.90 types and flag names, as gui::ImVec2, gui::windowFlags::noMove, ... Declared here one by one, so
// that in a program that also includes Dear ImGui's own header the unqualified names below mean these.
using host::imgui::ImDrawFlags;
using host::imgui::ImDrawList;
using host::imgui::ImGuiButtonFlags;
using host::imgui::ImGuiCol;
using host::imgui::ImGuiColorEditFlags;
using host::imgui::ImGuiCond;
using host::imgui::ImGuiHoveredFlags;
using host::imgui::ImGuiID;
using host::imgui::ImGuiInputTextCallback;
using host::imgui::ImGuiInputTextFlags;
using host::imgui::ImGuiIO;
using host::imgui::ImGuiKey;
using host::imgui::ImGuiListClipper;
using host::imgui::ImGuiMouseButton;
using host::imgui::ImGuiMouseCursor;
using host::imgui::ImGuiPopupFlags;
using host::imgui::ImGuiSliderFlags;
using host::imgui::ImGuiTreeNodeFlags;
using host::imgui::ImGuiWindowFlags;
using host::imgui::ImU32;
using host::imgui::ImVec2;
namespace col = host::imgui::col;
namespace colorEditFlags = host::imgui::colorEditFlags;
namespace cond = host::imgui::cond;
namespace drawFlags = host::imgui::drawFlags;
namespace hoveredFlags = host::imgui::hoveredFlags;
namespace inputTextFlags = host::imgui::inputTextFlags;
namespace key = host::imgui::key;
namespace mouseButton = host::imgui::mouseButton;
namespace mouseCursor = host::imgui::mouseCursor;
namespace windowFlags = host::imgui::windowFlags;

// The table the host handed out at attach; every forwarder below goes through it. The host calls the add-on's
// drawing callbacks only after attach has set it.
void setFunctionTable(const host::ImGuiFunctionTable* table) noexcept;
const host::ImGuiFunctionTable& functionTable() noexcept;

#define SOLMARA_IMGUI_DEFAULT(value) = value
#define SOLMARA_IMGUI_ENTRY(slot, member, function, result, parameters, arguments)                           \
    inline result function parameters {                                                                      \
        return functionTable().member arguments;                                                             \
    }
#include "host/imgui_table_entries.h"

// The host's table has no variadic entry: these format through TextV and SetTooltipV, as Dear ImGui's own
// Text and SetTooltip do.
SOLMARA_PRINTF_FORMAT(1, 2) inline void Text(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    TextV(fmt, args);
    va_end(args);
}

SOLMARA_PRINTF_FORMAT(1, 2) inline void SetTooltip(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    SetTooltipV(fmt, args);
    va_end(args);
}

} // namespace gui
