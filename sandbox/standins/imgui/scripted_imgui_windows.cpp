// The scripted table's window, layout, ID and popup entries (scripted_imgui_entries.h).
//
// Index of this file:
//   [SECTION] The IO object and the time
//   [SECTION] Windows
//   [SECTION] Item widths and IDs
//   [SECTION] Layout
//   [SECTION] Popups

#include "sandbox/standins/imgui/scripted_imgui_entries.h"
#include "sandbox/standins/imgui/scripted_imgui_state.h"

#include <algorithm>
#include <string>
#include <utility>

namespace sandbox::scripted_imgui {

using transcript::address;
using transcript::number;
using transcript::quoted;

namespace {

std::string openText(const bool* p_open) {
    return p_open != nullptr ? " p_open=" + boolText(*p_open) : "";
}

} // namespace

// [SECTION] The IO object and the time
ImGuiIO& GetIO() {
    state().record("GetIO");
    // A reference to the state's own fields, so what the caller writes there stays for later
    // calls.
    return state().io.fields;
}

double GetTime() {
    state().record("GetTime");
    return state().time;
}

// [SECTION] Windows
bool Begin(const char* name, bool* p_open, ImGuiWindowFlags flags) {
    auto& s = state();
    s.record("Begin " + quoted(name) + openText(p_open) + flagsText(flags));
    // With no p_open the close box is not even asked for, so a close scripted for this name stays
    // untaken.
    if (p_open != nullptr && s.takeByName(s.closeBoxes, name)) {
        *p_open = false;
    }
    // Pushed whatever Begin returns, so a collapsed window needs its End as well. IDs and item
    // widths start out empty in the new scope.
    s.scopes.push_back(Scope{name, false, "", {}, 0});
    // The cursor starts inside the window, below its title bar, as Dear ImGui's own does.
    s.cursor = ImVec2(s.windowPos.x + 8.0f, s.windowPos.y + 27.0f);
    return !s.takeByName(s.collapsed, name);
}

void End() {
    auto& s = state();
    s.record("End");
    // The bottom scope belongs to no window and is never popped here, so scopes.back() stays valid
    // for IDs and widths pushed outside a window.
    if (s.scopes.size() == 1) {
        s.problem("End without Begin");
    } else if (s.scopes.back().popup) {
        // The popup's scope is left in place, so the EndPopup it needs can still close it.
        s.problem("End closes popup " + quoted(s.scopes.back().window) + ", which needs EndPopup");
    } else {
        s.leaveScope();
    }
}

void SetNextWindowPos(const ImVec2& pos, ImGuiCond cond, const ImVec2& pivot) {
    // Recorded only: the position Begin places the cursor from is not changed by this.
    state().record("SetNextWindowPos pos=" + vec2(pos) + " cond=" + std::to_string(cond) +
                   " pivot=" + vec2(pivot));
}

void SetNextWindowSize(const ImVec2& size, ImGuiCond cond) {
    state().record("SetNextWindowSize size=" + vec2(size) + " cond=" + std::to_string(cond));
}

void SetNextWindowBgAlpha(float alpha) {
    state().record("SetNextWindowBgAlpha " + number(alpha));
}

float GetWindowWidth() {
    state().record("GetWindowWidth");
    return state().windowWidth;
}

float GetWindowHeight() {
    state().record("GetWindowHeight");
    return state().windowHeight;
}

float GetScrollY() {
    state().record("GetScrollY");
    return 0.0f;
}

float GetTextLineHeightWithSpacing() {
    state().record("GetTextLineHeightWithSpacing");
    return 17.0f; // Dear ImGui's own font, 13 pixels, and its spacing of 4
}

// [SECTION] Item widths and IDs
void PushItemWidth(float width) {
    state().record("PushItemWidth " + number(width));
    // Counted per scope, so a PopItemWidth inside a window cannot undo a push made outside it.
    ++state().scopes.back().itemWidths;
}

void PopItemWidth() {
    auto& s = state();
    s.record("PopItemWidth");
    // Checked first so that the count never drops below zero; an extra pop is reported and changes
    // nothing.
    if (s.scopes.back().itemWidths == 0) {
        s.problem("PopItemWidth without PushItemWidth " + s.where());
    } else {
        --s.scopes.back().itemWidths;
    }
}

namespace {

// The transcript's form and the stacked form are passed apart because they can differ, as they do
// for an integer ID.
void pushId(std::string shown, std::string id) {
    state().record("PushID " + shown);
    state().scopes.back().ids.push_back(std::move(id));
}

} // namespace

void PushID(const char* id) {
    pushId(quoted(id), id);
}

void PushID2(const char* begin, const char* end) {
    // The end is excluded: "row12" with an end three characters in gives the ID "row". A null end
    // takes the whole string.
    const std::string id(begin, end != nullptr ? end : begin + std::char_traits<char>::length(begin));
    pushId(quoted(id), id);
}

void PushID3(const void* id) {
    pushId(address(id), address(id));
}

void PushID4(int id) {
    // The '#' keeps PushID(5) from giving the same ID as PushID("5").
    pushId(std::to_string(id), '#' + std::to_string(id));
}

void PopID() {
    auto& s = state();
    s.record("PopID");
    // Looks at the innermost scope only, so a window cannot pop an ID pushed before its Begin.
    if (s.scopes.back().ids.empty()) {
        s.problem("PopID without PushID " + s.where());
    } else {
        s.scopes.back().ids.pop_back();
    }
}

// [SECTION] Layout
void Separator() {
    state().record("Separator");
}

void SameLine(float offset, float spacing) {
    // Both must be at their defaults for the short form; SameLine(0, 4) is written with both
    // numbers.
    const bool defaults = offset == 0.0f && spacing == -1.0f;
    state().record(defaults ? "SameLine"
                            : "SameLine offset=" + number(offset) + " spacing=" + number(spacing));
}

void NewLine() {
    state().record("NewLine");
}

void Spacing() {
    state().record("Spacing");
}

void AlignTextToFramePadding() {
    state().record("AlignTextToFramePadding");
}

namespace {

// [SECTION] Popups
void openPopupByKey(std::string key) {
    auto& popups = state().openPopups;
    // A key is listed once however often its popup is opened, so a caller may open it every frame.
    if (std::find(popups.begin(), popups.end(), key) == popups.end()) {
        popups.push_back(std::move(key));
    }
}

} // namespace

void OpenPopup(const char* str_id, ImGuiPopupFlags flags) {
    state().record("OpenPopup " + quoted(str_id) + flagsText(flags));
    // BeginPopupModal looks the popup up by the key popupKey() makes of its own name, so the popup
    // is found only where both calls come to the same key.
    openPopupByKey(state().popupKey(str_id));
}

void OpenPopup2(ImGuiID id, ImGuiPopupFlags flags) {
    state().record("OpenPopup id=" + std::to_string(id) + flagsText(flags));
    // No name can match it: the hash is Dear ImGui's own. Appended, not "#" + ..., which g++ 12 at -O3
    // misreads as an overlapping copy.
    std::string key = "#";
    key.append(std::to_string(id));
    openPopupByKey(std::move(key));
}

bool BeginPopupModal(const char* name, bool* p_open, ImGuiWindowFlags flags) {
    auto& s = state();
    s.record("BeginPopupModal " + quoted(name) + openText(p_open) + flagsText(flags));
    const std::string key = s.popupKey(name);
    // No scope is pushed on this path or when the popup is closed below, so, unlike End after
    // Begin, EndPopup belongs only after a true result.
    if (std::find(s.openPopups.begin(), s.openPopups.end(), key) == s.openPopups.end()) {
        return false;
    }
    if (p_open != nullptr && s.takeByName(s.closeBoxes, name)) {
        *p_open = false;
    }
    // Covers a close box clicked just now and a caller that passes false; either way the popup
    // leaves the open list before any of its content is drawn.
    if (p_open != nullptr && !*p_open) {
        s.closePopup(key);
        return false;
    }
    // The key is kept in the scope so that CloseCurrentPopup can close the popup without knowing
    // its name.
    s.scopes.push_back(Scope{name, true, key, {}, 0});
    return true;
}

void EndPopup() {
    auto& s = state();
    s.record("EndPopup");
    // A window still open inside the popup is on top here, so it has to be ended first; until then
    // the call is reported and pops nothing.
    if (!s.scopes.back().popup) {
        s.problem("EndPopup without an open BeginPopupModal " + s.where());
    } else {
        s.leaveScope();
    }
}

void CloseCurrentPopup() {
    auto& s = state();
    s.record("CloseCurrentPopup");
    // Outside a popup ImGui ignores the call, and so does this table.
    for (auto scope = s.scopes.rbegin(); scope != s.scopes.rend(); ++scope) {
        // Searched from the innermost scope outwards, passing over windows: with popup A, popup B
        // and a window open in that order, B is closed. Its scope stays, so EndPopup is still due.
        if (scope->popup) {
            s.closePopup(scope->popupKey);
            return;
        }
    }
}

void SetItemDefaultFocus() {
    state().record("SetItemDefaultFocus");
}

void BeginDisabled(bool disabled) {
    // Written to the transcript only; no state is set here that would hold back a scripted click.
    state().record(disabled ? "BeginDisabled" : "BeginDisabled disabled=false");
}

void EndDisabled() {
    state().record("EndDisabled");
}

} // namespace sandbox::scripted_imgui
