/*
 * Fills one shared function table with scripted functions over traps, and keeps per instance the
 * state those functions read and write through the current pointer. A test scripts answers, runs
 * the drawing code between beginFrame and endFrame, then reads the transcript, problems and unused
 * answers. Answers pile up in lists that the drawing code marks as used; endFrame reports what is
 * left and empties them, while the scroll position, time, window width and IO fields last until
 * changed.
 */
#include "sandbox/standins/imgui/scripted_imgui_table.h"

#include "sandbox/standins/imgui/scripted_imgui_entries.h"
#include "sandbox/standins/imgui/scripted_imgui_state.h"
#include "sandbox/standins/imgui/trap_imgui_table.h"

#include <algorithm>
#include <utility>

namespace sandbox {

using scripted_imgui::Answer;
using scripted_imgui::current;
using scripted_imgui::Scope;
using transcript::quoted;

namespace {

// The host's 412-entry layout: traps everywhere, then every entry the add-on uses served by its scripted
// function (scripted_imgui_entries.h).
host::ImGuiFunctionTable scriptedTable() {
    host::ImGuiFunctionTable table = trapImGuiTable();
// The list that declares the functions also assigns them here, so a new entry in it needs a
// definition too; a slot it doesn't name keeps its trap.
#define SOLMARA_IMGUI_ENTRY(slot, member, function, result, parameters, arguments)                           \
    table.member = &scripted_imgui::member;
#include "host/imgui_table_entries.h"
    return table;
}

} // namespace

ScriptedImGuiTable::ScriptedImGuiTable() : state_(std::make_unique<State>()) {
    makeCurrent();
}

ScriptedImGuiTable::~ScriptedImGuiTable() {
    // Destroying an older table must not unhook a newer one. An older table still alive doesn't
    // become current again by itself; it needs makeCurrent.
    if (current == state_.get()) {
        current = nullptr;
    }
}

// One table for every instance: its entries answer from the current one's state.
const host::ImGuiFunctionTable& ScriptedImGuiTable::table() const noexcept {
    static const host::ImGuiFunctionTable table = scriptedTable();
    return table;
}

void ScriptedImGuiTable::makeCurrent() noexcept {
    current = state_.get();
}

void ScriptedImGuiTable::click(std::string label, int occurrence) {
    state_->clicks.push_back(Answer{WidgetName{std::move(label), occurrence}, {}, false});
}

void ScriptedImGuiTable::hover(std::string label, int occurrence) {
    state_->hovers.push_back(Answer{WidgetName{std::move(label), occurrence}, {}, false});
}

void ScriptedImGuiTable::setValue(std::string label, ScriptedValue value, int occurrence) {
    // With two values for the same label and occurrence, the widget sees the later one and the
    // earlier is listed as unused.
    state_->values.push_back(Answer{WidgetName{std::move(label), occurrence}, std::move(value), false});
}

void ScriptedImGuiTable::hold(std::string label, int occurrence) {
    state_->holds.push_back(Answer{WidgetName{std::move(label), occurrence}, {}, false});
}

void ScriptedImGuiTable::pressKey(host::imgui::ImGuiKey key) {
    state_->pressedKeys.push_back(key);
}

void ScriptedImGuiTable::pressCloseBox(std::string name) {
    // Occurrence 1 is fixed because takeByName looks for no other.
    state_->closeBoxes.push_back(Answer{WidgetName{std::move(name), 1}, {}, false});
}

void ScriptedImGuiTable::collapse(std::string windowName) {
    state_->collapsed.push_back(Answer{WidgetName{std::move(windowName), 1}, {}, false});
}

void ScriptedImGuiTable::scrollList(int firstItem, int itemsInView) {
    state_->firstItemInView = firstItem;
    state_->itemsInView = itemsInView;
}

void ScriptedImGuiTable::setTime(double seconds) {
    state_->time = seconds;
}

void ScriptedImGuiTable::setWindowWidth(float width) {
    state_->windowWidth = width;
}

host::imgui::ImGuiIO& ScriptedImGuiTable::io() {
    return state_->io.fields;
}

std::span<unsigned char> ScriptedImGuiTable::ioBytes() {
    return {reinterpret_cast<unsigned char*>(&state_->io), sizeof state_->io};
}

bool ScriptedImGuiTable::isPopupOpen(std::string_view name) const {
    return std::any_of(state_->openPopups.begin(), state_->openPopups.end(), [&](const std::string& key) {
        // A key is the window, its IDs and the name joined by slashes: "Lights/Delete" matches
        // "Delete" but not "lete". The size test keeps the index from wrapping below zero.
        return key.size() > name.size() && key.ends_with(name) && key[key.size() - name.size() - 1] == '/';
    });
}

void ScriptedImGuiTable::beginFrame() {
    state_->lines.clear();
    state_->polylines.clear();
}

void ScriptedImGuiTable::endFrame() {
    State& s = *state_;
    while (s.scopes.size() > 1) {
        const Scope& scope = s.scopes.back();
        // Reported before leaveScope, which pops the scope that this reference points to.
        s.problem(scope.popup ? "BeginPopupModal " + quoted(scope.window) + " without EndPopup"
                              : "Begin " + quoted(scope.window) + " without End");
        s.leaveScope();
    }
    s.leaveScope();
    // The entries use scopes.back() unchecked, so a fresh bottom scope must replace the one just
    // popped.
    s.scopes.push_back(Scope{});
    for (const auto& clipper : s.clippers) {
        static_cast<void>(clipper);
        s.problem("a list clipper was built and not destroyed");
    }
    s.clippers.clear();

    s.unused.clear();
    s.listUnused(s.clicks, "click");
    s.listUnused(s.hovers, "hover");
    s.listUnused(s.values, "value");
    s.listUnused(s.closeBoxes, "close box");
    s.listUnused(s.collapsed, "collapse");
    s.listUnused(s.holds, "hold");
    s.clicks.clear();
    s.hovers.clear();
    s.values.clear();
    s.closeBoxes.clear();
    s.collapsed.clear();
    s.holds.clear();
    s.pressedKeys.clear();
    // A widget held and edited in frame 3 is found here in frame 4, where drawing it without a
    // hold reports the edit as finished.
    s.heldLastFrame = std::exchange(s.heldNow, {});
    s.finder.nextFrame();
    s.plainItem();
    // Last, so that the problems found above carry the number of the frame that is ending.
    ++s.frame;
}

void ScriptedImGuiTable::frame(const std::function<void()>& draw) {
    beginFrame();
    draw();
    endFrame();
}

const std::vector<std::string>& ScriptedImGuiTable::transcript() const {
    // A reference to the live list: the next beginFrame empties it, so copy it to compare frames.
    return state_->lines;
}

const std::vector<ScriptedPolyline>& ScriptedImGuiTable::polylines() const {
    return state_->polylines;
}

const std::vector<std::string>& ScriptedImGuiTable::problems() const {
    return state_->problems;
}

const std::vector<std::string>& ScriptedImGuiTable::unusedAnswers() const {
    return state_->unused;
}

} // namespace sandbox
