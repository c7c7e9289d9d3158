/*
 * Draws nothing: an entry writes its call and arguments to the shared transcript, then answers
 * from what is scripted in state(). Widgets go through item(), which gives back a click and a
 * scripted value, and where both exist the value decides. Texts go through textItem() instead and
 * can only be clicked. The IsItem queries read the lastItem flags kept in the state, so they have
 * to come right after the item they ask about.
 */
#include "sandbox/standins/imgui/scripted_imgui_entries.h"
#include "sandbox/standins/imgui/scripted_imgui_state.h"

#include "diagnostics/printf_format.h"
#include "host/imgui_flags.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sandbox::scripted_imgui {

using transcript::number;
using transcript::numbers;
using transcript::quoted;

namespace {

// 1.90's ImGuiTreeNodeFlags_DefaultOpen: a header that starts open.
constexpr ImGuiTreeNodeFlags treeNodeDefaultOpen = 1 << 5;

// Two passes: one measures, one writes. vsnprintf uses up its va_list, so the measuring pass runs
// on a copy, and the caller's args is spent on return. For "%d" with 42 the length is 2, the
// buffer takes 3 characters to hold the terminator, and pop_back leaves "42". A format that fails
// gives an empty text.
SOLMARA_PRINTF_FORMAT(1, 0) std::string formatted(const char* fmt, va_list args) {
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    if (length < 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), fmt, args);
    text.pop_back();
    return text;
}

// The format is shown too when it is not the text itself, so a test can tell Text("%s", message) from
// Text(message).
std::string textLine(const char* function, const std::string& text, const char* fmt) {
    // Contents are compared, not pointers, so Text("100%%") shows its format as well, since it
    // reads 100%.
    return std::string(function) + ' ' + quoted(text) + (text != fmt ? " fmt=" + quoted(fmt) : "");
}

// A text is an item of its own, which takes no value, no hover and no hold; a click scripted by what it
// reads makes IsItemClicked true right after it, as a click on a row's label would.
void textItem(std::string line, const std::string& text) {
    auto& s = state();
    s.record(std::move(line));
    s.plainItem();
    // Counted for every text, clicked or not, so that a click can be meant for the second of two
    // texts that read the same.
    const int occurrence = s.finder.drawn(WidgetFinder::Kind::text, text);
    s.lastItemClicked = s.take(s.clicks, text, occurrence) != nullptr;
}

} // namespace

void TextUnformatted(const char* text, const char* text_end) {
    // With text_end given, the text needs no terminator and text_end itself is excluded; otherwise
    // it runs to its terminator.
    const std::string shown(text_end != nullptr
                                ? std::string_view(text, static_cast<std::size_t>(text_end - text))
                                : std::string_view(text));
    textItem("TextUnformatted " + quoted(shown), shown);
}

// Recorded as the add-on's Text and SetTooltip, which format through these.
SOLMARA_PRINTF_FORMAT(1, 0) void TextV(const char* fmt, va_list args) {
    const std::string shown = formatted(fmt, args);
    // A click is matched against the formatted text, never against the format.
    textItem(textLine("Text", shown, fmt), shown);
}

SOLMARA_PRINTF_FORMAT(1, 0) void SetTooltipV(const char* fmt, va_list args) {
    // Only recorded, not passed to textItem(): a tooltip is no item, so the queries after it still
    // speak of the widget before.
    state().record(textLine("SetTooltip", formatted(fmt, args), fmt));
}

bool Button(const char* label, const ImVec2& size) {
    auto& s = state();
    // The size is left out only when both sides are zero; (0, 20) is still written.
    const bool automatic = size.x == 0.0f && size.y == 0.0f;
    s.record("Button " + quoted(label) + (automatic ? "" : " size=" + vec2(size)));
    return s.item(label).clicked;
}

bool Checkbox(const char* label, bool* v) {
    auto& s = state();
    // Recorded before the answer is applied, so the transcript shows the value the caller passed
    // in.
    s.record("Checkbox " + quoted(label) + " v=" + boolText(*v));
    const Item item = s.item(label);
    // A scripted value is reported as a change even when it equals *v, and a click scripted
    // alongside it does not toggle the box again.
    if (const bool* value = s.valueAs<bool>(item.value, "a bool")) {
        *v = *value;
        return true;
    }
    if (item.clicked) {
        *v = !*v;
    }
    return item.clicked;
}

namespace {

// The three combo overloads, once their items are listed.
bool combo(const char* label, int* current_item, const std::vector<std::string>& items, int popupHeight) {
    auto& s = state();
    std::string shown;
    for (const std::string& entry : items) {
        shown += (shown.empty() ? "" : "|") + entry;
    }
    s.record("Combo " + quoted(label) + " v=" + std::to_string(*current_item) + " items=" + shown +
             (popupHeight != -1 ? " height=" + std::to_string(popupHeight) : ""));
    Answer* answer = s.item(label).value;
    if (answer == nullptr) {
        return false;
    }
    // Marked before the value is checked, so one that matches no item counts as used too and is
    // reported below as a problem.
    answer->used = true;
    std::optional<std::size_t> chosen;
    // An int is an index and a string is an item's name: with items Low and High, 1 and "High"
    // both choose index 1, while 2, -1 and "Mid" choose nothing. Of items with equal names the
    // first is chosen.
    if (const int* index = std::get_if<int>(&answer->value)) {
        if (*index >= 0 && static_cast<std::size_t>(*index) < items.size()) {
            chosen = static_cast<std::size_t>(*index);
        }
    } else if (const std::string* name = std::get_if<std::string>(&answer->value)) {
        const auto at = std::find(items.begin(), items.end(), *name);
        if (at != items.end()) {
            chosen = static_cast<std::size_t>(at - items.begin());
        }
    }
    if (!chosen) {
        s.problem("the value scripted for " + quoted(label) + " is none of its items");
        return false;
    }
    *current_item = static_cast<int>(*chosen);
    s.edited();
    return true;
}

} // namespace

bool Combo(const char* label, int* current_item, const char* const items[], int count, int height) {
    // A negative count is taken as an empty list, as the end pointer would otherwise lie before
    // items.
    return combo(label, current_item, std::vector<std::string>(items, items + std::max(count, 0)), height);
}

bool Combo2(const char* label, int* current_item, const char* items, int height) {
    std::vector<std::string> listed;
    // The items are packed one after another, each with its terminator, and an empty one ends the
    // list: "A\0BC\0\0" is stepped through by 2, then by 3, then stops.
    for (const char* entry = items; *entry != '\0'; entry += listed.back().size() + 1) {
        listed.emplace_back(entry);
    }
    return combo(label, current_item, listed, height);
}

bool Combo3(const char* label, int* current_item, const char* (*getter)(void*, int), void* data, int count,
            int height) {
    std::vector<std::string> listed;
    for (int index = 0; index < count; ++index) {
        const char* entry = getter(data, index);
        // A std::string cannot be built from null, so an item the getter does not know gets a
        // placeholder that keeps later indices in place.
        listed.emplace_back(entry != nullptr ? entry : "*Unknown item*");
    }
    return combo(label, current_item, listed, height);
}

namespace {

// A header keeps its open state between frames, as ImGui's does; a click toggles it.
bool header(const char* label, ImGuiTreeNodeFlags flags) {
    auto& s = state();
    const std::string key = s.popupKey(label);
    // Inserts only the first time a key is seen, so the default-open flag has no say afterwards. A
    // header that starts open and is clicked in its first frame returns false in that same frame.
    auto [entry, added] = s.headers.try_emplace(key, (flags & treeNodeDefaultOpen) != 0);
    const Item item = s.item(label);
    if (const bool* value = s.valueAs<bool>(item.value, "a bool")) {
        entry->second = *value;
    } else if (item.clicked) {
        entry->second = !entry->second;
    }
    return entry->second;
}

} // namespace

bool CollapsingHeader(const char* label, ImGuiTreeNodeFlags flags) {
    state().record("CollapsingHeader " + quoted(label) + flagsText(flags));
    return header(label, flags);
}

bool CollapsingHeader2(const char* label, bool* p_visible, ImGuiTreeNodeFlags flags) {
    auto& s = state();
    s.record("CollapsingHeader " + quoted(label) +
             (p_visible != nullptr ? " p_visible=" + boolText(*p_visible) : "") + flagsText(flags));
    // Returns before header(), so a hidden header takes no click or value and its stored open
    // state stays as it was.
    if (p_visible != nullptr && !*p_visible) {
        return false; // a closed header is not drawn at all
    }
    const bool open = header(label, flags);
    // Taken after the header is drawn: this call still returns its open state, and the header is
    // gone from the next call that passes the same flag.
    if (p_visible != nullptr && s.takeByName(s.closeBoxes, label)) {
        *p_visible = false;
    }
    return open;
}

bool IsItemHovered(ImGuiHoveredFlags flags) {
    state().record("IsItemHovered" + flagsText(flags));
    // The flags go into the transcript but do not change the answer.
    return state().lastItemHovered;
}

bool IsItemActive() {
    state().record("IsItemActive");
    return state().lastItemHeld;
}

bool IsItemDeactivatedAfterEdit() {
    state().record("IsItemDeactivatedAfterEdit");
    return state().lastItemDeactivatedAfterEdit;
}

bool IsKeyPressed(ImGuiKey key, bool repeat) {
    auto& s = state();
    s.record("IsKeyPressed key=" + std::to_string(key) + (repeat ? "" : " repeat=false"));
    // The key is not consumed, so repeated calls agree; repeat affects only the transcript.
    return std::find(s.pressedKeys.begin(), s.pressedKeys.end(), key) != s.pressedKeys.end();
}

bool IsItemClicked(ImGuiMouseButton mouse_button) {
    state().record("IsItemClicked" + (mouse_button != 0 ? " button=" + std::to_string(mouse_button) : ""));
    // Scripted clicks are left clicks, so another button gets false even when the item was
    // clicked.
    return mouse_button == mouseButton::left && state().lastItemClicked;
}

} // namespace sandbox::scripted_imgui
