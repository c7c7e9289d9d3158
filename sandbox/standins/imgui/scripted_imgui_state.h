#pragma once

// The scripted ImGui table's state (scripted_imgui_table.h): the frame's answers, the window and ID stacks
// the entries keep balanced, the open popups and headers, and the transcript and problems they record. The
// entries (scripted_imgui_entries.h) record into, and answer from, the current table's state.

#include "host/imgui_io.h"
#include "host/imgui_types.h"
#include "sandbox/standins/imgui/imgui_transcript_text.h"
#include "sandbox/standins/imgui/scripted_imgui_table.h"
#include "sandbox/standins/imgui/widget_finder.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sandbox {
namespace scripted_imgui {

using namespace host::imgui;

// The host's whole ImGuiIO object: the declared fields first, then the rest of the host's bytes.
struct IoBlock {
    ImGuiIO fields{};
    unsigned char rest[imguiIoSize - sizeof(ImGuiIO)]{};
};
static_assert(sizeof(IoBlock) == imguiIoSize && offsetof(IoBlock, fields) == 0);

struct Answer {
    WidgetName widget;
    ScriptedValue value{};
    bool used = false;
};

// One level of Dear ImGui's window stack: each window has its own ID stack and item-width stack, both of
// which must be back where they were when the window ends. The frame's implicit window is the bottom level.
struct Scope {
    std::string window;
    bool popup = false;
    std::string popupKey;
    std::vector<std::string> ids;
    int itemWidths = 0;
    int styleColors = 0;
};

// A list clipper the add-on built in its own storage, and where its steps have got to.
struct Clipper {
    int items = -1;
    bool begun = false;
    bool ended = false;
    int steps = 0;                             // taken
    int displayedEnd = 0;                      // the items before this one were handed out
    std::vector<std::pair<int, int>> included; // before the first step
    std::vector<std::pair<int, int>> ranges;   // to hand out, once the first item was measured
};

// What the script says about the widget being drawn.
struct Item {
    bool clicked = false;
    Answer* value = nullptr;
};

} // namespace scripted_imgui

struct ScriptedImGuiTable::State {
    using Answer = scripted_imgui::Answer;
    using IoBlock = scripted_imgui::IoBlock;
    using Item = scripted_imgui::Item;
    using Scope = scripted_imgui::Scope;

    IoBlock io;
    double time = 0.0;
    float windowWidth = 400.0f;
    float windowHeight = 300.0f;
    host::imgui::ImVec2 windowPos{60.0f, 60.0f}; // of every window: where Dear ImGui puts a new one
    host::imgui::ImVec2 cursor;                  // on the screen, as SetCursorScreenPos leaves it
    int frame = 1;

    std::vector<std::string> lines;
    std::vector<ScriptedPolyline> polylines; // of the frame, as the lines
    std::vector<std::string> problems;
    std::vector<std::string> unused;

    std::vector<Answer> clicks, hovers, values, closeBoxes, collapsed, holds;
    WidgetFinder finder; // the widgets drawn this frame
    bool lastItemClicked = false;
    bool lastItemHovered = false;
    // The widget drawn last, and whether it is held (active) this frame or was let go after an edit.
    WidgetName lastItem;
    bool lastItemHeld = false;
    bool lastItemDeactivatedAfterEdit = false;
    std::set<std::pair<std::string, int>> heldNow, heldLastFrame, editedWhileHeld;
    std::vector<host::imgui::ImGuiKey> pressedKeys; // this frame

    std::vector<Scope> scopes{Scope{}};
    std::vector<std::string> openPopups; // by key, in the order they were opened, like ImGui's popup stack
    std::map<std::string, bool, std::less<>> headers;
    // The items of a clipped list that are in view: from the first, this many.
    int firstItemInView = 0;
    int itemsInView = 1 << 30;
    std::map<const void*, scripted_imgui::Clipper> clippers; // by the add-on's storage, while built

    void record(std::string line) { lines.push_back(std::move(line)); }
    void problem(const std::string& text) {
        problems.push_back("frame " + std::to_string(frame) + ": " + text);
    }

    [[nodiscard]] Answer* take(std::vector<Answer>& answers, std::string_view label, int occurrence) {
        for (Answer& answer : answers) {
            if (!answer.used && answer.widget.label == label && answer.widget.occurrence == occurrence) {
                answer.used = true;
                return &answer;
            }
        }
        return nullptr;
    }

    Item item(const char* label) {
        const int occurrence = finder.drawn(label);
        Item found;
        found.clicked = take(clicks, label, occurrence) != nullptr;
        lastItemClicked = found.clicked;
        lastItemHovered = take(hovers, label, occurrence) != nullptr;
        // Held while the script holds it; let go in the first frame it is drawn without, after an edit.
        lastItem = WidgetName{label, occurrence};
        const std::pair<std::string, int> key(label, occurrence);
        lastItemHeld = take(holds, label, occurrence) != nullptr;
        if (lastItemHeld) {
            heldNow.insert(key);
        }
        lastItemDeactivatedAfterEdit =
            !lastItemHeld && heldLastFrame.contains(key) && editedWhileHeld.erase(key) > 0;
        for (Answer& answer : values) {
            if (!answer.used && answer.widget.label == label && answer.widget.occurrence == occurrence) {
                found.value = &answer; // taken only by a widget that can use it
            }
        }
        return found;
    }

    // The widget drawn last took a scripted value.
    void edited() {
        if (lastItemHeld) {
            editedWhileHeld.emplace(lastItem.label, lastItem.occurrence);
        }
    }

    // An item that no script names, such as a text.
    void plainItem() {
        lastItemClicked = lastItemHovered = lastItemHeld = lastItemDeactivatedAfterEdit = false;
        lastItem = WidgetName{};
    }

    [[nodiscard]] bool takeByName(std::vector<Answer>& answers, const char* name) {
        return take(answers, name, 1) != nullptr;
    }

    // A scripted value of the wrong kind is a mistake in the test, reported like an imbalance.
    template <typename T>
    const T* valueAs(Answer* answer, const char* what) {
        if (answer == nullptr) {
            return nullptr;
        }
        answer->used = true;
        if (const T* value = std::get_if<T>(&answer->value)) {
            edited();
            return value;
        }
        problem("the value scripted for " + transcript::quoted(answer->widget.label) + " is not " + what);
        return nullptr;
    }

    [[nodiscard]] std::optional<float> floatValue(Answer* answer) {
        if (answer != nullptr) {
            if (const int* whole = std::get_if<int>(&answer->value)) {
                answer->used = true;
                edited();
                return static_cast<float>(*whole);
            }
        }
        const float* value = valueAs<float>(answer, "a float");
        return value != nullptr ? std::optional<float>(*value) : std::nullopt;
    }

    std::string popupKey(std::string_view name) const {
        std::string key = scopes.back().window;
        for (const std::string& id : scopes.back().ids) {
            key += '/' + id;
        }
        return key + '/' + std::string(name);
    }

    void closePopup(const std::string& key) {
        const auto at = std::find(openPopups.begin(), openPopups.end(), key);
        openPopups.erase(at, openPopups.end()); // closing a popup closes those opened over it
    }

    // Where a call was made, for a problem's text.
    std::string where() const {
        if (scopes.size() == 1) {
            return "outside any window";
        }
        return (scopes.back().popup ? "in popup " : "in window ") + transcript::quoted(scopes.back().window);
    }

    // Ends the innermost scope, which the caller has found to be the right kind.
    void leaveScope() {
        const Scope& scope = scopes.back();
        const std::string what =
            scopes.size() == 1 ? std::string("the frame")
                               : (scope.popup ? "popup " : "window ") + transcript::quoted(scope.window);
        if (!scope.ids.empty()) {
            problem(what + " ends with " + std::to_string(scope.ids.size()) + " PushID not popped");
        }
        if (scope.itemWidths != 0) {
            problem(what + " ends with " + std::to_string(scope.itemWidths) + " PushItemWidth not popped");
        }
        if (scope.styleColors != 0) {
            problem(what + " ends with " + std::to_string(scope.styleColors) + " PushStyleColor not popped");
        }
        scopes.pop_back();
    }

    void listUnused(const std::vector<Answer>& answers, const char* kind) {
        for (const Answer& answer : answers) {
            if (!answer.used) {
                unused.push_back(
                    std::string(kind) + ' ' + transcript::quoted(answer.widget.label) +
                    (answer.widget.occurrence != 1 ? " #" + std::to_string(answer.widget.occurrence) : ""));
            }
        }
    }
};

namespace scripted_imgui {

// The newest table's state, which every entry works on.
extern ScriptedImGuiTable::State* current;
ScriptedImGuiTable::State& state();

} // namespace scripted_imgui
} // namespace sandbox
