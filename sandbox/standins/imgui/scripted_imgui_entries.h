#pragma once

// The scripted ImGui table's entries, one function for each of the host's table entries (the list in
// host/imgui_table_entries.h), and the words they share in the transcript. The window, ID and popup
// entries are in scripted_imgui_windows.cpp; the texts, buttons, checkboxes, combo boxes and headers in
// scripted_imgui_widgets.cpp; the widgets that take a value in scripted_imgui_values.cpp; the draw list,
// invisible buttons, the cursor and the colours in scripted_imgui_drawing.cpp; the list clipper in
// scripted_imgui_clipper.cpp.

#include "host/imgui_io.h"
#include "host/imgui_list_clipper.h"
#include "host/imgui_types.h"
#include "sandbox/standins/imgui/imgui_transcript_text.h"

#include <string>

namespace sandbox::scripted_imgui {

using namespace host::imgui;

#define SOLMARA_IMGUI_ENTRY(slot, member, function, result, parameters, arguments) result member parameters;
#include "host/imgui_table_entries.h"

inline std::string flagsText(int flags) {
    return flags != 0 ? " flags=" + std::to_string(flags) : "";
}

inline std::string boolText(bool value) {
    return value ? "true" : "false";
}

inline std::string vec2(const ImVec2& value) {
    return transcript::number(value.x) + ',' + transcript::number(value.y);
}

} // namespace sandbox::scripted_imgui
