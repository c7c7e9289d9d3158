/*
 * Plays the part of Dear ImGui for tests: its functions draw nothing, write their calls into a
 * transcript and answer from a script. A test queues clicks, values and the like, runs a frame,
 * then reads the transcript, the problems and the unused answers. The table's functions find their
 * State through the global current, so one object at a time answers. Widgets go through
 * State::item, which counts labels and matches answers, while a stack of scopes checks that Begin,
 * PushID and PushItemWidth are balanced. endFrame closes what is still open and drops the answers;
 * popups, header states and problems carry over.
 */
#include "sandbox/host/scripted_imgui_table.h"

#include "diagnostics/printf_format.h"
#include "host/imgui_flags.h"
#include "sandbox/host/imgui_transcript_text.h"
#include "sandbox/host/trap_imgui_table.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

namespace sandbox {

using namespace host::imgui;

using transcript::address;
using transcript::number;
using transcript::numbers;
using transcript::quoted;

namespace {

// 1.90's ImGuiTreeNodeFlags_DefaultOpen: a header that starts open.
constexpr ImGuiTreeNodeFlags treeNodeDefaultOpen = 1 << 5;

// The host's whole ImGuiIO object: the declared fields first, then the rest of the host's bytes.
struct IoBlock {
    ImGuiIO fields{};
    // Fills the object up to imguiIoSize, so a read past the declared fields still lands inside
    // this block, on zeros until a test writes there.
    unsigned char rest[imguiIoSize - sizeof(ImGuiIO)]{};
};
// io() and ioBytes() hand out the same memory; an offset into the bytes is an offset into the
// fields only while they start at byte 0.
static_assert(sizeof(IoBlock) == imguiIoSize && offsetof(IoBlock, fields) == 0);

// One scripted input. It applies to the widget with this label that comes occurrence-th in the
// frame, counted from 1, and serves once: used marks it as spent, and answers still unmarked at
// endFrame are listed as unused. Only setValue fills in value.
struct Answer {
    std::string label;
    int occurrence = 1;
    ScriptedValue value{};
    bool used = false;
};

// One level of Dear ImGui's window stack: each window has its own ID stack and item-width stack, both of
// which must be back where they were when the window ends. The frame's implicit window is the bottom level.
struct Scope {
    std::string window;
    bool popup = false;
    // Set for popups only: the key it was opened under, which CloseCurrentPopup needs because the
    // name alone does not tell the window and IDs around it.
    std::string popupKey;
    std::vector<std::string> ids;
    int itemWidths = 0;
};

// What the script says about the widget being drawn.
struct Item {
    bool clicked = false;
    // Points into State::values and is null when nothing was scripted; whoever uses the value must
    // mark it used.
    Answer* value = nullptr;
};

} // namespace

// Everything one ScriptedImGuiTable knows. The free functions below reach it through state().
// scopes is never empty while they run, as only endFrame removes the bottom level and it puts a
// new one back, so they take scopes.back() unchecked.
struct ScriptedImGuiTable::State {
    host::ImGuiFunctionTable table{};
    IoBlock io;
    double time = 0.0;
    float windowWidth = 400.0f;
    int frame = 1;

    std::vector<std::string> lines;
    std::vector<std::string> problems;
    std::vector<std::string> unused;

    std::vector<Answer> clicks, hovers, values, closeBoxes, collapsed;
    // Labels are counted over the whole frame, whatever the window or ID stack: a Delete button in
    // each of two windows makes occurrences 1 and 2.
    std::map<std::string, int, std::less<>> seen; // widgets drawn this frame, by label
    bool lastItemClicked = false;
    bool lastItemHovered = false;

    std::vector<Scope> scopes{Scope{}};
    std::vector<std::string> openPopups; // by key, in the order they were opened, like ImGui's popup stack
    std::map<std::string, bool, std::less<>> headers;

    void record(std::string line) { lines.push_back(std::move(line)); }
    void problem(const std::string& text) {
        problems.push_back("frame " + std::to_string(frame) + ": " + text);
    }

    // Spends the first unused answer that fits. Comparing the occurrence too lets a click scripted
    // for the second Save pass by the first.
    Answer* take(std::vector<Answer>& answers, std::string_view label, int occurrence) {
        for (Answer& answer : answers) {
            if (!answer.used && answer.label == label && answer.occurrence == occurrence) {
                answer.used = true;
                return &answer;
            }
        }
        return nullptr;
    }

    // Registers one drawn widget. A widget function must call it once per widget, because each
    // call advances the label's count. Clicks and hovers are spent here and remembered for
    // IsItemClicked and IsItemHovered until the next item.
    Item item(const char* label) {
        const int occurrence = ++seen[label];
        Item found;
        found.clicked = take(clicks, label, occurrence) != nullptr;
        lastItemClicked = found.clicked;
        lastItemHovered = take(hovers, label, occurrence) != nullptr;
        for (Answer& answer : values) {
            if (!answer.used && answer.label == label && answer.occurrence == occurrence) {
                found.value = &answer; // taken only by a widget that can use it
            }
        }
        return found;
    }

    // Close boxes and collapses are always queued with occurrence 1, so two presses for one name
    // are spent one after the other.
    bool takeByName(std::vector<Answer>& answers, const char* name) {
        return take(answers, name, 1) != nullptr;
    }

    // A scripted value of the wrong kind is a mistake in the test, reported like an imbalance.
    template <typename T>
    const T* valueAs(Answer* answer, const char* what) {
        if (answer == nullptr) {
            return nullptr;
        }
        // Marked before the type is checked, so a value of the wrong kind shows up once, as a
        // problem, and not again among the unused answers.
        answer->used = true;
        if (const T* value = std::get_if<T>(&answer->value)) {
            return value;
        }
        problem("the value scripted for " + quoted(answer->label) + " is not " + what);
        return nullptr;
    }

    std::optional<float> floatValue(Answer* answer) {
        if (answer != nullptr) {
            // A whole number is accepted where a float is wanted, so a scripted 2 sets a slider to
            // 2.0. Other kinds fall through to valueAs, which reports them.
            if (const int* whole = std::get_if<int>(&answer->value)) {
                answer->used = true;
                return static_cast<float>(*whole);
            }
        }
        const float* value = valueAs<float>(answer, "a float");
        return value != nullptr ? std::optional<float>(*value) : std::nullopt;
    }

    std::string popupKey(std::string_view name) const {
        // Popups and headers belong to the window and ID stack they are named in: Delete under
        // PushID(3) in window Lights becomes Lights/#3/Delete. OpenPopup and BeginPopupModal must
        // therefore be called with the same IDs pushed, or the popup is not found.
        std::string key = scopes.back().window;
        for (const std::string& id : scopes.back().ids) {
            key += '/' + id;
        }
        return key + '/' + std::string(name);
    }

    void closePopup(const std::string& key) {
        // For a key that is not open, find gives end() and nothing is erased, so a popup may be
        // closed twice.
        const auto at = std::find(openPopups.begin(), openPopups.end(), key);
        openPopups.erase(at, openPopups.end()); // closing a popup closes those opened over it
    }

    // Where a call was made, for a problem's text.
    std::string where() const {
        if (scopes.size() == 1) {
            return "outside any window";
        }
        return (scopes.back().popup ? "in popup " : "in window ") + quoted(scopes.back().window);
    }

    // Ends the innermost scope, which the caller has found to be the right kind.
    void leaveScope() {
        const Scope& scope = scopes.back();
        // At the bottom level this is the frame itself, which endFrame checks in the same way as a
        // window. The reference dies with pop_back, so all reading comes first.
        const std::string what = scopes.size() == 1
                                     ? std::string("the frame")
                                     : (scope.popup ? "popup " : "window ") + quoted(scope.window);
        if (!scope.ids.empty()) {
            problem(what + " ends with " + std::to_string(scope.ids.size()) + " PushID not popped");
        }
        if (scope.itemWidths != 0) {
            problem(what + " ends with " + std::to_string(scope.itemWidths) + " PushItemWidth not popped");
        }
        scopes.pop_back();
    }

    void listUnused(const std::vector<Answer>& answers, const char* kind) {
        for (const Answer& answer : answers) {
            if (!answer.used) {
                unused.push_back(std::string(kind) + ' ' + quoted(answer.label) +
                                 (answer.occurrence != 1 ? " #" + std::to_string(answer.occurrence) : ""));
            }
        }
    }
};

namespace {

// The table's members are plain function pointers with no room for an object, so the active State
// is kept here. The constructor and makeCurrent set it; it is not owned.
ScriptedImGuiTable::State* current = nullptr;

ScriptedImGuiTable::State& state() {
    if (current == nullptr) {
        // Without a State there is nowhere to record a problem, so the process ends with a message
        // on stderr.
        std::fputs("scripted ImGui table called while no ScriptedImGuiTable exists\n", stderr);
        std::abort();
    }
    return *current;
}

std::string flagsText(int flags) {
    return flags != 0 ? " flags=" + std::to_string(flags) : "";
}

std::string boolText(bool value) {
    return value ? "true" : "false";
}

std::string vec2(const ImVec2& value) {
    return number(value.x) + ',' + number(value.y);
}

std::string openText(const bool* p_open) {
    return p_open != nullptr ? " p_open=" + boolText(*p_open) : "";
}

template <std::size_t N>
void writeFloats(const std::array<float, N>& from, float* to) {
    std::copy(from.begin(), from.end(), to);
}

ImGuiIO& GetIO() {
    state().record("GetIO");
    return state().io.fields;
}

double GetTime() {
    state().record("GetTime");
    return state().time;
}

bool Begin(const char* name, bool* p_open, ImGuiWindowFlags flags) {
    auto& s = state();
    s.record("Begin " + quoted(name) + openText(p_open) + flagsText(flags));
    // The close box only clears the caller's flag. The window still opens for this frame, and its
    // scope is pushed even when Begin returns false for a collapsed one, so End is due in each
    // case.
    if (p_open != nullptr && s.takeByName(s.closeBoxes, name)) {
        *p_open = false;
    }
    s.scopes.push_back(Scope{name, false, "", {}, 0});
    return !s.takeByName(s.collapsed, name);
}

void End() {
    auto& s = state();
    s.record("End");
    if (s.scopes.size() == 1) {
        s.problem("End without Begin");
    } else if (s.scopes.back().popup) {
        // The popup's scope stays on the stack, so an EndPopup that follows still finds it and
        // adds no second problem.
        s.problem("End closes popup " + quoted(s.scopes.back().window) + ", which needs EndPopup");
    } else {
        s.leaveScope();
    }
}

void SetNextWindowPos(const ImVec2& pos, ImGuiCond cond, const ImVec2& pivot) {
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

void PushItemWidth(float width) {
    state().record("PushItemWidth " + number(width));
    // Counted per window, so a push left over in one window cannot be made good by a pop in
    // another.
    ++state().scopes.back().itemWidths;
}

void PopItemWidth() {
    auto& s = state();
    s.record("PopItemWidth");
    // Stopping at zero keeps one stray pop from being reported again, as a negative count, when
    // the window ends.
    if (s.scopes.back().itemWidths == 0) {
        s.problem("PopItemWidth without PushItemWidth " + s.where());
    } else {
        --s.scopes.back().itemWidths;
    }
}

void pushId(std::string shown, std::string id) {
    state().record("PushID " + shown);
    state().scopes.back().ids.push_back(std::move(id));
}

void PushID(const char* id) {
    pushId(quoted(id), id);
}

void PushID2(const char* begin, const char* end) {
    // A null end means that begin is zero-terminated; otherwise the characters up to end, without
    // it, make the ID.
    const std::string id(begin, end != nullptr ? end : begin + std::char_traits<char>::length(begin));
    pushId(quoted(id), id);
}

void PushID3(const void* id) {
    pushId(address(id), address(id));
}

void PushID4(int id) {
    // The # keeps the number 7 apart from the string 7 in the keys of popups and headers, while
    // the transcript shows the bare number.
    pushId(std::to_string(id), '#' + std::to_string(id));
}

void PopID() {
    auto& s = state();
    s.record("PopID");
    if (s.scopes.back().ids.empty()) {
        s.problem("PopID without PushID " + s.where());
    } else {
        s.scopes.back().ids.pop_back();
    }
}

void Separator() {
    state().record("Separator");
}

void SameLine(float offset, float spacing) {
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

SOLMARA_PRINTF_FORMAT(1, 0) std::string formatted(const char* fmt, va_list args) {
    // The first vsnprintf only measures, but it uses up the list it is given, so it gets a copy
    // and args stays fresh for the second.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    if (length < 0) {
        return {};
    }
    // One character more than the length, for the terminating zero that vsnprintf writes; pop_back
    // then drops it. The text Hi takes 3 characters and is cut to 2.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), fmt, args);
    text.pop_back();
    return text;
}

// The format is shown too when it is not the text itself, so a test can tell Text("%s", message) from
// Text(message).
std::string textLine(const char* function, const std::string& text, const char* fmt) {
    return std::string(function) + ' ' + quoted(text) + (text != fmt ? " fmt=" + quoted(fmt) : "");
}

void textItem(std::string line) {
    auto& s = state();
    s.record(std::move(line));
    s.lastItemClicked = s.lastItemHovered = false; // a text is an item of its own, never scripted
}

void TextUnformatted(const char* text, const char* text_end) {
    textItem("TextUnformatted " +
             quoted(text_end != nullptr ? std::string_view(text, static_cast<std::size_t>(text_end - text))
                                        : std::string_view(text)));
}

// Recorded as the add-on's Text and SetTooltip, which format through these.
SOLMARA_PRINTF_FORMAT(1, 0) void TextV(const char* fmt, va_list args) {
    textItem(textLine("Text", formatted(fmt, args), fmt));
}

SOLMARA_PRINTF_FORMAT(1, 0) void SetTooltipV(const char* fmt, va_list args) {
    // A tooltip is no item here: the last widget's click and hover stay in force, so IsItemHovered
    // can still be asked after it.
    state().record(textLine("SetTooltip", formatted(fmt, args), fmt));
}

bool Button(const char* label, const ImVec2& size) {
    auto& s = state();
    const bool automatic = size.x == 0.0f && size.y == 0.0f;
    s.record("Button " + quoted(label) + (automatic ? "" : " size=" + vec2(size)));
    return s.item(label).clicked;
}

bool Checkbox(const char* label, bool* v) {
    auto& s = state();
    s.record("Checkbox " + quoted(label) + " v=" + boolText(*v));
    const Item item = s.item(label);
    // A scripted value wins over a click and counts as a change even when it equals *v. A click
    // scripted for the same box has already been spent by item.
    if (const bool* value = s.valueAs<bool>(item.value, "a bool")) {
        *v = *value;
        return true;
    }
    if (item.clicked) {
        *v = !*v;
    }
    return item.clicked;
}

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
    answer->used = true;
    std::optional<std::size_t> chosen;
    if (const int* index = std::get_if<int>(&answer->value)) {
        // An index must lie between 0 and size - 1: with three items 2 is chosen, while 3 or -1
        // leaves chosen empty and becomes a problem below.
        if (*index >= 0 && static_cast<std::size_t>(*index) < items.size()) {
            chosen = static_cast<std::size_t>(*index);
        }
    } else if (const std::string* name = std::get_if<std::string>(&answer->value)) {
        const auto at = std::find(items.begin(), items.end(), *name);
        if (at != items.end()) {
            chosen = static_cast<std::size_t>(at - items.begin());
        }
    }
    // Reached too by a value that is neither an int nor a string, since both tests above then
    // leave chosen empty.
    if (!chosen) {
        s.problem("the value scripted for " + quoted(label) + " is none of its items");
        return false;
    }
    *current_item = static_cast<int>(*chosen);
    return true;
}

bool Combo(const char* label, int* current_item, const char* const items[], int count, int height) {
    // max turns a negative count into an empty list; without it the range would end before it
    // begins.
    return combo(label, current_item, std::vector<std::string>(items, items + std::max(count, 0)), height);
}

bool Combo2(const char* label, int* current_item, const char* items, int height) {
    std::vector<std::string> listed;
    // The strings lie end to end, closed by an empty one. For Off and On the entries start at 0
    // and 4, and the zero at 7 ends the loop. back() is the entry just added, so its size plus one
    // steps over its own zero.
    for (const char* entry = items; *entry != '\0'; entry += listed.back().size() + 1) {
        listed.emplace_back(entry);
    }
    return combo(label, current_item, listed, height);
}

bool Combo3(const char* label, int* current_item, const char* (*getter)(void*, int), void* data, int count,
            int height) {
    std::vector<std::string> listed;
    for (int index = 0; index < count; ++index) {
        // A getter may return null for an item it does not know; the placeholder keeps the later
        // items at their indices.
        const char* entry = getter(data, index);
        listed.emplace_back(entry != nullptr ? entry : "*Unknown item*");
    }
    return combo(label, current_item, listed, height);
}

std::string rangeText(float speed, const std::string& low, const std::string& high, const char* format,
                      ImGuiSliderFlags flags) {
    return " speed=" + number(speed) + " min=" + low + " max=" + high + ' ' + quoted(format) +
           flagsText(flags);
}

bool DragFloat(const char* label, float* v, float speed, float low, float high, const char* format,
               ImGuiSliderFlags flags) {
    auto& s = state();
    s.record("DragFloat " + quoted(label) + " v=" + number(*v) +
             rangeText(speed, number(low), number(high), format, flags));
    // low and high go only into the transcript: a scripted 5 is stored even when high is 1.
    if (const auto value = s.floatValue(s.item(label).value)) {
        *v = *value;
        return true;
    }
    return false;
}

bool DragFloat3(const char* label, float v[3], float speed, float low, float high, const char* format,
                ImGuiSliderFlags flags) {
    auto& s = state();
    s.record("DragFloat3 " + quoted(label) + " v=" + numbers(v, 3) +
             rangeText(speed, number(low), number(high), format, flags));
    if (const auto* value = s.valueAs<std::array<float, 3>>(s.item(label).value, "three floats")) {
        writeFloats(*value, v);
        return true;
    }
    return false;
}

bool DragInt(const char* label, int* v, float speed, int low, int high, const char* format,
             ImGuiSliderFlags flags) {
    auto& s = state();
    s.record("DragInt " + quoted(label) + " v=" + std::to_string(*v) +
             rangeText(speed, std::to_string(low), std::to_string(high), format, flags));
    if (const int* value = s.valueAs<int>(s.item(label).value, "an int")) {
        *v = *value;
        return true;
    }
    return false;
}

bool SliderFloat(const char* label, float* v, float low, float high, const char* format,
                 ImGuiSliderFlags flags) {
    auto& s = state();
    s.record("SliderFloat " + quoted(label) + " v=" + number(*v) + " min=" + number(low) +
             " max=" + number(high) + ' ' + quoted(format) + flagsText(flags));
    if (const auto value = s.floatValue(s.item(label).value)) {
        *v = *value;
        return true;
    }
    return false;
}

bool readOnly(ImGuiInputTextFlags flags) {
    return (flags & inputTextFlags::readOnly) != 0;
}

// The value meant for an input, unless the input is read-only: then the answer stays unused, as a user could
// not have typed it.
Answer* inputAnswer(const char* label, ImGuiInputTextFlags flags) {
    // item runs for a read-only input as well, because the widget is drawn and must count as an
    // occurrence and take its clicks and hovers.
    Answer* answer = state().item(label).value;
    return readOnly(flags) ? nullptr : answer;
}

bool InputText(const char* label, char* buf, size_t buf_size, ImGuiInputTextFlags flags,
               ImGuiInputTextCallback callback, void*) {
    auto& s = state();
    s.record("InputText " + quoted(label) + " v=" + quoted(buf) + " size=" + std::to_string(buf_size) +
             flagsText(flags) + (callback != nullptr ? " callback" : ""));
    const std::string* value = s.valueAs<std::string>(inputAnswer(label, flags), "a string");
    // A buf_size of 0 has to leave here, as buf_size - 1 below would wrap round to a huge length.
    if (value == nullptr || buf_size == 0) {
        return false;
    }
    // One byte is kept for the zero: with a buf_size of 4, abcdef becomes abc.
    const std::size_t length = std::min(value->size(), buf_size - 1); // as ImGui, cut to the buffer
    std::copy_n(value->data(), length, buf);
    buf[length] = '\0';
    return true;
}

bool InputFloat(const char* label, float* v, float step, float step_fast, const char* format,
                ImGuiInputTextFlags flags) {
    auto& s = state();
    s.record("InputFloat " + quoted(label) + " v=" + number(*v) + " step=" + number(step) +
             " fast=" + number(step_fast) + ' ' + quoted(format) + flagsText(flags));
    if (const auto value = s.floatValue(inputAnswer(label, flags))) {
        *v = *value;
        return true;
    }
    return false;
}

template <std::size_t N>
bool inputFloats(const char* function, const char* label, float* v, const char* format,
                 ImGuiInputTextFlags flags) {
    auto& s = state();
    s.record(std::string(function) + ' ' + quoted(label) + " v=" + numbers(v, N) + ' ' + quoted(format) +
             flagsText(flags));
    if (const auto* value = s.valueAs<std::array<float, N>>(inputAnswer(label, flags),
                                                            N == 3 ? "three floats" : "four floats")) {
        writeFloats(*value, v);
        return true;
    }
    return false;
}

bool InputFloat3(const char* label, float v[3], const char* format, ImGuiInputTextFlags flags) {
    return inputFloats<3>("InputFloat3", label, v, format, flags);
}

bool InputFloat4(const char* label, float v[4], const char* format, ImGuiInputTextFlags flags) {
    return inputFloats<4>("InputFloat4", label, v, format, flags);
}

bool colour(const char* function, const char* label, float col[3], ImGuiColorEditFlags flags) {
    auto& s = state();
    s.record(std::string(function) + ' ' + quoted(label) + " v=" + numbers(col, 3) + flagsText(flags));
    if (const auto* value = s.valueAs<std::array<float, 3>>(s.item(label).value, "three floats")) {
        writeFloats(*value, col);
        return true;
    }
    return false;
}

bool ColorEdit3(const char* label, float col[3], ImGuiColorEditFlags flags) {
    return colour("ColorEdit3", label, col, flags);
}

bool ColorPicker3(const char* label, float col[3], ImGuiColorEditFlags flags) {
    return colour("ColorPicker3", label, col, flags);
}

// A header keeps its open state between frames, as ImGui's does; a click toggles it.
bool header(const char* label, ImGuiTreeNodeFlags flags) {
    auto& s = state();
    const std::string key = s.popupKey(label);
    // try_emplace leaves an existing entry alone, so the default-open flag counts only the first
    // time this key is drawn.
    auto [entry, added] = s.headers.try_emplace(key, (flags & treeNodeDefaultOpen) != 0);
    const Item item = s.item(label);
    if (const bool* value = s.valueAs<bool>(item.value, "a bool")) {
        entry->second = *value;
    } else if (item.clicked) {
        entry->second = !entry->second;
    }
    return entry->second;
}

bool CollapsingHeader(const char* label, ImGuiTreeNodeFlags flags) {
    state().record("CollapsingHeader " + quoted(label) + flagsText(flags));
    return header(label, flags);
}

bool CollapsingHeader2(const char* label, bool* p_visible, ImGuiTreeNodeFlags flags) {
    auto& s = state();
    s.record("CollapsingHeader " + quoted(label) +
             (p_visible != nullptr ? " p_visible=" + boolText(*p_visible) : "") + flagsText(flags));
    if (p_visible != nullptr && !*p_visible) {
        return false; // a closed header is not drawn at all
    }
    const bool open = header(label, flags);
    // The close box hides the header from the next call on, if the caller keeps the flag; the
    // value returned now still tells whether it is open.
    if (p_visible != nullptr && s.takeByName(s.closeBoxes, label)) {
        *p_visible = false;
    }
    return open;
}

bool IsItemHovered(ImGuiHoveredFlags flags) {
    state().record("IsItemHovered" + flagsText(flags));
    return state().lastItemHovered;
}

bool IsItemClicked(ImGuiMouseButton mouse_button) {
    state().record("IsItemClicked" + (mouse_button != 0 ? " button=" + std::to_string(mouse_button) : ""));
    // Scripted clicks are left clicks, so asking about another button gives false.
    return mouse_button == mouseButton::left && state().lastItemClicked;
}

void openPopupByKey(std::string key) {
    auto& popups = state().openPopups;
    // A popup that is already open keeps its place in the order; moving it to the end would change
    // which popups closePopup takes along.
    if (std::find(popups.begin(), popups.end(), key) == popups.end()) {
        popups.push_back(std::move(key));
    }
}

void OpenPopup(const char* str_id, ImGuiPopupFlags flags) {
    state().record("OpenPopup " + quoted(str_id) + flagsText(flags));
    openPopupByKey(state().popupKey(str_id));
}

void OpenPopup2(ImGuiID id, ImGuiPopupFlags flags) {
    state().record("OpenPopup id=" + std::to_string(id) + flagsText(flags));
    openPopupByKey("#" + std::to_string(id)); // no name can match it: the hash is Dear ImGui's own
}

bool BeginPopupModal(const char* name, bool* p_open, ImGuiWindowFlags flags) {
    auto& s = state();
    s.record("BeginPopupModal " + quoted(name) + openText(p_open) + flagsText(flags));
    const std::string key = s.popupKey(name);
    if (std::find(s.openPopups.begin(), s.openPopups.end(), key) == s.openPopups.end()) {
        return false;
    }
    if (p_open != nullptr && s.takeByName(s.closeBoxes, name)) {
        *p_open = false;
    }
    // Covers the close box as well as a flag the caller passes in as false. The popup closes and
    // no scope is pushed, so EndPopup must not follow a false result, whereas End must follow
    // Begin either way.
    if (p_open != nullptr && !*p_open) {
        s.closePopup(key);
        return false;
    }
    s.scopes.push_back(Scope{name, true, key, {}, 0});
    return true;
}

void EndPopup() {
    auto& s = state();
    s.record("EndPopup");
    // Only the innermost scope counts: with a window still open inside the popup, the call is
    // reported and nothing is popped.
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
        if (scope->popup) {
            // The nearest popup around the call is closed, even from a window begun inside it. Its
            // scope stays on the stack, so EndPopup is still due.
            s.closePopup(scope->popupKey);
            return;
        }
    }
}

void SetItemDefaultFocus() {
    state().record("SetItemDefaultFocus");
}

host::ImGuiFunctionTable scriptedTable() {
    // Starts from the trap table, so a member that the entries do not list keeps what that table
    // gives it.
    host::ImGuiFunctionTable table = trapImGuiTable();
// Each entry expands to one assignment, which takes the function named like the member; an entry
// without such a function does not compile.
#define SOLMARA_IMGUI_ENTRY(slot, member, function, result, parameters, arguments) table.member = &member;
#include "host/imgui_table_entries.h"
    return table;
}

} // namespace

ScriptedImGuiTable::ScriptedImGuiTable() : state_(std::make_unique<State>()) {
    state_->table = scriptedTable();
    // Takes over from a table made earlier, until that one's makeCurrent is called.
    makeCurrent();
}

ScriptedImGuiTable::~ScriptedImGuiTable() {
    // Another table may have become current since, and must stay so. If this one was current, none
    // is afterwards, and a call through a table aborts until makeCurrent or a new object sets one.
    if (current == state_.get()) {
        current = nullptr;
    }
}

const host::ImGuiFunctionTable& ScriptedImGuiTable::table() const noexcept {
    // The functions act on the current State, not on this object's, so with several tables
    // makeCurrent has to come before drawing.
    return state_->table;
}

void ScriptedImGuiTable::makeCurrent() noexcept {
    current = state_.get();
}

void ScriptedImGuiTable::click(std::string label, int occurrence) {
    // Holds until the next endFrame only, like the other queued answers: they are dropped there,
    // spent or not.
    state_->clicks.push_back(Answer{std::move(label), occurrence, {}, false});
}

void ScriptedImGuiTable::hover(std::string label, int occurrence) {
    state_->hovers.push_back(Answer{std::move(label), occurrence, {}, false});
}

void ScriptedImGuiTable::setValue(std::string label, ScriptedValue value, int occurrence) {
    state_->values.push_back(Answer{std::move(label), occurrence, std::move(value), false});
}

void ScriptedImGuiTable::pressCloseBox(std::string name) {
    state_->closeBoxes.push_back(Answer{std::move(name), 1, {}, false});
}

void ScriptedImGuiTable::collapse(std::string windowName) {
    state_->collapsed.push_back(Answer{std::move(windowName), 1, {}, false});
}

void ScriptedImGuiTable::setTime(double seconds) {
    state_->time = seconds;
}

void ScriptedImGuiTable::setWindowWidth(float width) {
    // One width for all windows; like the time, it stays until it is set again.
    state_->windowWidth = width;
}

host::imgui::ImGuiIO& ScriptedImGuiTable::io() {
    return state_->io.fields;
}

std::span<unsigned char> ScriptedImGuiTable::ioBytes() {
    return {reinterpret_cast<unsigned char*>(&state_->io), sizeof state_->io};
}

bool ScriptedImGuiTable::isPopupOpen(std::string_view name) const {
    // Compares the end of each key and the slash before it, so the window and IDs do not matter:
    // Delete finds Lights/#3/Delete but not Lights/NoDelete.
    return std::any_of(state_->openPopups.begin(), state_->openPopups.end(), [&](const std::string& key) {
        return key.size() > name.size() && key.ends_with(name) && key[key.size() - name.size() - 1] == '/';
    });
}

void ScriptedImGuiTable::beginFrame() {
    // Only the transcript is cleared here, so it can be read from the end of one frame until the
    // next begins.
    state_->lines.clear();
}

void ScriptedImGuiTable::endFrame() {
    State& s = *state_;
    // Goes from the innermost scope outwards; for each one left open, leaveScope also reports the
    // IDs and widths still pushed in it.
    while (s.scopes.size() > 1) {
        const Scope& scope = s.scopes.back();
        s.problem(scope.popup ? "BeginPopupModal " + quoted(scope.window) + " without EndPopup"
                              : "Begin " + quoted(scope.window) + " without End");
        s.leaveScope();
    }
    // The frame's own level is checked like a window and then replaced, so stray IDs or widths do
    // not reach the next frame.
    s.leaveScope();
    s.scopes.push_back(Scope{});

    // Rebuilt for each frame, and before the clears below, which drop the answers it is made from.
    s.unused.clear();
    s.listUnused(s.clicks, "click");
    s.listUnused(s.hovers, "hover");
    s.listUnused(s.values, "value");
    s.listUnused(s.closeBoxes, "close box");
    s.listUnused(s.collapsed, "collapse");
    s.clicks.clear();
    s.hovers.clear();
    s.values.clear();
    s.closeBoxes.clear();
    s.collapsed.clear();
    s.seen.clear();
    s.lastItemClicked = s.lastItemHovered = false;
    ++s.frame;
}

void ScriptedImGuiTable::frame(const std::function<void()>& draw) {
    beginFrame();
    draw();
    endFrame();
}

const std::vector<std::string>& ScriptedImGuiTable::transcript() const {
    return state_->lines;
}

const std::vector<std::string>& ScriptedImGuiTable::problems() const {
    // Nothing clears this list, so a check after the last frame sees the problems of all of them.
    return state_->problems;
}

const std::vector<std::string>& ScriptedImGuiTable::unusedAnswers() const {
    return state_->unused;
}

} // namespace sandbox
