// The scripted table's entries for drawing over the picture (scripted_imgui_entries.h): the window's and
// the background's draw lists and what is drawn on them, the cursor's place, invisible buttons and whether
// they are held, the mouse cursor's shape and the text colour.

#include "sandbox/standins/imgui/scripted_imgui_entries.h"
#include "sandbox/standins/imgui/scripted_imgui_state.h"

#include <string>

namespace sandbox::scripted_imgui {

using transcript::colour;
using transcript::number;
using transcript::quoted;

namespace {

// The two draw lists the table hands out, a window's and the one behind every window; the add-on only
// passes them back.
struct DrawListToken {
    int unused = 0;
} windowList, backgroundList;

ImDrawList* handedOut(DrawListToken& token) {
    return reinterpret_cast<ImDrawList*>(&token);
}

// Records a drawing call, and a problem when it is made on anything but a handed-out list.
void drawn(ImDrawList* list, std::string line) {
    auto& s = state();
    if (list != handedOut(windowList) && list != handedOut(backgroundList)) {
        s.problem(line + " on a draw list neither GetWindowDrawList nor GetBackgroundDrawList handed out");
    }
    s.record(std::move(line));
}

} // namespace

ImDrawList* GetWindowDrawList() {
    auto& s = state();
    s.record("GetWindowDrawList");
    if (s.scopes.size() == 1) {
        s.problem("GetWindowDrawList outside any window");
    }
    return handedOut(windowList);
}

ImDrawList* GetBackgroundDrawList() {
    state().record("GetBackgroundDrawList");
    return handedOut(backgroundList);
}

void ImDrawList_AddLine(ImDrawList* list, const ImVec2& p1, const ImVec2& p2, ImU32 col, float thickness) {
    drawn(list,
          "AddLine " + vec2(p1) + ' ' + vec2(p2) + " col=" + colour(col) + " thickness=" + number(thickness));
}

void ImDrawList_AddTriangleFilled(ImDrawList* list, const ImVec2& p1, const ImVec2& p2, const ImVec2& p3,
                                  ImU32 col) {
    drawn(list, "AddTriangleFilled " + vec2(p1) + ' ' + vec2(p2) + ' ' + vec2(p3) + " col=" + colour(col));
}

void ImDrawList_AddCircle(ImDrawList* list, const ImVec2& center, float radius, ImU32 col, int segments,
                          float thickness) {
    drawn(list, "AddCircle " + vec2(center) + " radius=" + number(radius) + " col=" + colour(col) +
                    " segments=" + std::to_string(segments) + " thickness=" + number(thickness));
}

void ImDrawList_AddCircleFilled(ImDrawList* list, const ImVec2& center, float radius, ImU32 col,
                                int segments) {
    drawn(list, "AddCircleFilled " + vec2(center) + " radius=" + number(radius) + " col=" + colour(col) +
                    " segments=" + std::to_string(segments));
}

namespace {

// Appended piece by piece: g++ 12 at -O3 takes "text" + a temporary string for an overlapping copy
// (-Wrestrict), which stops the release build.
std::string pointsText(const ImVec2* points, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += vec2(points[i]);
    }
    return text;
}

} // namespace

// Its points in the transcript, and kept for the frame as they were handed over.
void ImDrawList_AddPolyline(ImDrawList* list, const ImVec2* points, int count, ImU32 col, ImDrawFlags flags,
                            float thickness) {
    auto& s = state();
    if (count < 0 || (count > 0 && points == nullptr)) {
        s.problem("AddPolyline of " + std::to_string(count) + " points at " +
                  (points == nullptr ? "null" : "an address"));
        return;
    }
    drawn(list, "AddPolyline " + pointsText(points, count) + " col=" + colour(col) + flagsText(flags) +
                    " thickness=" + number(thickness));
    ScriptedPolyline& polyline = s.polylines.emplace_back();
    polyline.points.assign(points, points + count);
    polyline.col = col;
    polyline.flags = flags;
    polyline.thickness = thickness;
    polyline.background = list == handedOut(backgroundList);
}

void ImDrawList_AddConvexPolyFilled(ImDrawList* list, const ImVec2* points, int count, ImU32 col) {
    drawn(list, "AddConvexPolyFilled " + pointsText(points, count) + " col=" + colour(col));
}

void ImDrawList_AddText(ImDrawList* list, const ImVec2& pos, ImU32 col, const char* begin, const char* end) {
    const std::string text = end != nullptr ? std::string(begin, end) : std::string(begin);
    drawn(list, "AddText " + vec2(pos) + " col=" + colour(col) + ' ' + quoted(text));
}

void SetCursorScreenPos(const ImVec2& pos) {
    state().record("SetCursorScreenPos " + vec2(pos));
    state().cursor = pos;
}

// In the window's coordinates, every window standing where Dear ImGui puts a new one.
float GetCursorPosX() {
    state().record("GetCursorPosX");
    return state().cursor.x - state().windowPos.x;
}

float GetCursorPosY() {
    state().record("GetCursorPosY");
    return state().cursor.y - state().windowPos.y;
}

void SetCursorPos(const ImVec2& local_pos) {
    state().record("SetCursorPos " + vec2(local_pos));
    state().cursor = ImVec2(state().windowPos.x + local_pos.x, state().windowPos.y + local_pos.y);
}

// Clicked, hovered and held as the script says, like any widget.
bool InvisibleButton(const char* str_id, const ImVec2& size, ImGuiButtonFlags flags) {
    auto& s = state();
    s.record("InvisibleButton " + quoted(str_id) + " size=" + vec2(size) + flagsText(flags));
    if (!(size.x > 0.0f && size.y > 0.0f)) {
        s.problem("InvisibleButton " + quoted(str_id) + " of no size"); // Dear ImGui asserts
    }
    return s.item(str_id).clicked;
}

void SetMouseCursor(ImGuiMouseCursor cursor) {
    state().record("SetMouseCursor " + std::to_string(cursor));
}

void PushStyleColor(ImGuiCol idx, ImU32 col) {
    auto& s = state();
    s.record("PushStyleColor " + std::to_string(idx) + " col=" + colour(col));
    ++s.scopes.back().styleColors;
}

void PopStyleColor(int count) {
    auto& s = state();
    s.record(count == 1 ? std::string("PopStyleColor") : "PopStyleColor count=" + std::to_string(count));
    if (count < 0 || s.scopes.back().styleColors < count) {
        s.problem("PopStyleColor of more than was pushed " + s.where());
        s.scopes.back().styleColors = 0;
    } else {
        s.scopes.back().styleColors -= count;
    }
}

} // namespace sandbox::scripted_imgui
