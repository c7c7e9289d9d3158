#pragma once

// The stand-in host's scripted ImGui function table, for transcript tests: the host's 412-entry layout, with
// traps in the entries the add-on must not call (trap_imgui_table.h). Every entry it serves records its call
// as one line of text ("Button \"Create light\"", "DragFloat \"Radius\" v=5 speed=0.1 min=0 max=20 \"%.3f\"")
// and answers from a script of the frame: which widgets are clicked or hovered, what values the user enters,
// which close boxes are pressed. Popups open and close as Dear ImGui's do, and every frame is checked for
// balance (Begin/End, PushID/PopID, PushItemWidth/PopItemWidth, PushStyleColor/PopStyleColor,
// BeginPopupModal/EndPopup). The draw-list entries record what they draw, on the one draw list that
// GetWindowDrawList hands out inside a window or the one GetBackgroundDrawList hands out.

#include "host/imgui_function_table.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sandbox {

// What a scripted widget hands back: bool for checkboxes (and collapsing headers, as their open state), int
// for DragInt and combos (the item's index), std::string for InputText and for combos (the item's text),
// float for float drags, sliders and inputs (an int is taken too), three or four floats for the vector
// widgets and the colour edits.
using ScriptedValue = std::variant<bool, int, float, std::array<float, 3>, std::array<float, 4>, std::string>;

// A polyline drawn on a draw list, with its points as the add-on handed them over: the transcript names
// only how many there are, since their last digits follow the platform's mathematics library.
struct ScriptedPolyline {
    std::vector<host::imgui::ImVec2> points;
    host::imgui::ImU32 col = 0;
    host::imgui::ImDrawFlags flags = 0;
    float thickness = 0.0f;
    bool background = false; // on the list GetBackgroundDrawList hands out, behind every window
};

class ScriptedImGuiTable {
public:
    // The newest table is the current one: the table's functions hold no pointer of their own, so they
    // record into, and answer from, the current instance.
    ScriptedImGuiTable();
    ~ScriptedImGuiTable();
    ScriptedImGuiTable(const ScriptedImGuiTable&) = delete;
    ScriptedImGuiTable& operator=(const ScriptedImGuiTable&) = delete;

    const host::ImGuiFunctionTable& table() const noexcept;
    void makeCurrent() noexcept;

    // This frame's answers, forgotten when the frame ends. Widgets are named by their full label, "##" part
    // included; `occurrence` counts the widgets with that label in the frame from 1, for rows whose labels
    // repeat under different ids.
    //
    // A click makes a Button return true, toggles a Checkbox and a CollapsingHeader, and makes
    // IsItemClicked(left button) true right after the widget; a text is clicked by what it reads, counted
    // apart from the widgets.
    void click(std::string label, int occurrence = 1);
    void hover(std::string label, int occurrence = 1);
    // The widget writes the value through its pointer and returns true. Read-only inputs leave it unused.
    void setValue(std::string label, ScriptedValue value, int occurrence = 1);
    // The widget is held this frame, as a mouse button held on it: IsItemActive is true right after it. In
    // the first frame after a hold in which the widget is drawn without one, IsItemDeactivatedAfterEdit is
    // true after it when it took a value while held.
    void hold(std::string label, int occurrence = 1);
    // IsKeyPressed is true for the key (1.90's number) this frame. Not an answer that a widget takes: a key
    // nobody asks about is no mistake.
    void pressKey(host::imgui::ImGuiKey key);
    // Begin sets *p_open to false; BeginPopupModal also closes the popup and returns false; a closable
    // CollapsingHeader sets *p_visible to false.
    void pressCloseBox(std::string name);
    // Begin returns false (the window is collapsed); End is still expected.
    void collapse(std::string windowName);

    // Lasting answers.
    // A clipped list is scrolled so that its items from `firstItem` on are in view, `itemsInView` of them (at
    // first: every item from the first on). The list clipper hands out those and the ones it is asked to
    // include, as Dear ImGui 1.90's does: the first item alone first, to measure it, then the rest in order.
    void scrollList(int firstItem, int itemsInView);
    void setTime(double seconds);
    void setWindowWidth(float width);
    // The host's ImGuiIO: its declared fields, and the whole object of the host's size as bytes.
    host::imgui::ImGuiIO& io();
    std::span<unsigned char> ioBytes();
    bool isPopupOpen(std::string_view name) const;

    // A frame. Calls made outside beginFrame/endFrame are recorded into the current transcript all the same.
    void beginFrame();
    void endFrame();
    void frame(const std::function<void()>& draw);

    // The calls of the frame in progress, or of the last one once it has ended.
    const std::vector<std::string>& transcript() const;
    // The polylines of that frame, in the order they were drawn.
    const std::vector<ScriptedPolyline>& polylines() const;
    // Every imbalance and scripting mistake since construction, each as "frame N: ...". Tests assert empty.
    const std::vector<std::string>& problems() const;
    // The answers of the last ended frame that no widget took: a misspelt label, or a widget not drawn.
    const std::vector<std::string>& unusedAnswers() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

} // namespace sandbox
