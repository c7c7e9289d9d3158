// The headless session's table entries, over the real table: each entry that draws a widget draws it
// through the real table and then notes it with the session that draws the frame, which finds there the
// widget its mouse and its typed value wait for; the texts and buttons are noted as they are drawn.
//
// Index of this file:
//   [SECTION] Noting what a frame draws
//   [SECTION] Typing a value
//   [SECTION] Windows, buttons and texts
//   [SECTION] The widgets that take a value
//   [SECTION] The table

#include "sandbox/standins/imgui/headless_imgui_session.h"

#include "diagnostics/printf_format.h"
#include "host/imgui_flags.h"
#include "sandbox/standins/imgui/real_imgui_table.h"
#include "sandbox/standins/imgui/widget_values.h"

#include <cstdarg>
#include <cstdio>

namespace sandbox {
namespace {

using Table = host::ImGuiFunctionTable;
using Kind = WidgetFinder::Kind;
namespace v190 = host::imgui; // the table's types, beside Dear ImGui 1.86's own
using namespace widget_values;

const Table& real() {
    return realImGuiTable();
}

ImVec2 itemCentre() {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    return ImVec2((min.x + max.x) / 2, (min.y + max.y) / 2);
}

} // namespace

struct HeadlessImGuiSession::Entries {
    // [SECTION] Noting what a frame draws
    // The session drawing the current frame: its context's.
    static HeadlessImGuiSession* session() {
        return ImGui::GetCurrentContext() != nullptr
                   ? static_cast<HeadlessImGuiSession*>(ImGui::GetIO().UserData)
                   : nullptr;
    }

    // The widget just drawn, for the mouse; whether a typed value waits for it.
    static bool noteWidget(const char* label) {
        HeadlessImGuiSession* s = session();
        if (s == nullptr || label == nullptr) {
            return false;
        }
        const int occurrence = s->finder_.drawn(label);
        s->pointer_.drawn(Kind::widget, label, occurrence, itemCentre(), ImGui::IsItemHovered());
        return s->setting_ && s->setting_->widget == WidgetName{label, occurrence};
    }

    // Where Dear ImGui 1.86 puts the close button: the title bar's right end, a square of the font size
    // padded by the frame padding.
    static void noteCloseBox(const char* name, const bool* p_open) {
        HeadlessImGuiSession* s = session();
        if (s == nullptr || p_open == nullptr) {
            return;
        }
        const ImGuiStyle& style = ImGui::GetStyle();
        const float button = ImGui::GetFontSize();
        const ImVec2 pos = ImGui::GetWindowPos();
        const ImVec2 centre(pos.x + ImGui::GetWindowWidth() - style.FramePadding.x - button / 2,
                            pos.y + style.FramePadding.y + button / 2);
        s->pointer_.drawn(Kind::closeBox, name, s->finder_.drawn(Kind::closeBox, name), centre,
                          ImGui::IsWindowHovered());
    }

    // [SECTION] Typing a value
    // The waiting value, typed into the widget by `enter`; whether it took it.
    template <typename Enter>
    static bool type(Enter enter) {
        HeadlessImGuiSession& s = *session();
        const Setting setting = std::move(*s.setting_);
        s.setting_.reset();
        s.settingOutcome_ = enter(setting.widget.label, setting.values);
        return static_cast<bool>(s.settingOutcome_);
    }

    static bool numbers(float* values, std::size_t count) {
        return type([&](const std::string& label, const Words& words) {
            return enterNumbers(label, words, values, count);
        });
    }

    // [SECTION] Windows, buttons and texts
    // An entry that only draws a widget, whose label comes first.
    template <auto Member>
    struct Located;

    template <typename Result, typename... Args, Result (*Table::*Member)(const char*, Args...)>
    struct Located<Member> {
        static Result call(const char* label, Args... args) {
            const Result result = (real().*Member)(label, args...);
            noteWidget(label);
            return result;
        }
    };

    static bool begin(const char* name, bool* p_open, v190::ImGuiWindowFlags flags) {
        const bool open = real().Begin(name, p_open, flags);
        noteCloseBox(name, p_open); // Begin makes the window current whatever it returns
        return open;
    }

    static bool beginPopupModal(const char* name, bool* p_open, v190::ImGuiWindowFlags flags) {
        const bool open = real().BeginPopupModal(name, p_open, flags);
        if (open) {
            noteCloseBox(name, p_open);
        }
        return open;
    }

    static bool button(const char* label, const v190::ImVec2& size) {
        const bool clicked = real().Button(label, size);
        noteWidget(label);
        if (HeadlessImGuiSession* s = session(); s != nullptr && label != nullptr) {
            s->drawingButtons_.emplace_back(label);
        }
        return clicked;
    }

    // Text as ImGui draws it, noted as it reads.
    SOLMARA_PRINTF_FORMAT(1, 0) static void textV(const char* format, va_list arguments) {
        va_list copy;
        va_copy(copy, arguments);
        real().TextV(format, arguments);
        if (HeadlessImGuiSession* s = session()) {
            char buffer[1024];
            std::vsnprintf(buffer, sizeof buffer, format, copy);
            s->drawingTexts_.emplace_back(buffer);
        }
        va_end(copy);
    }

    static void textUnformatted(const char* text, const char* end) {
        real().TextUnformatted(text, end);
        if (HeadlessImGuiSession* s = session(); s != nullptr && text != nullptr) {
            s->drawingTexts_.emplace_back(end != nullptr ? std::string(text, end) : std::string(text));
        }
    }

    // A tooltip's text, noted as a text of the frame.
    SOLMARA_PRINTF_FORMAT(1, 0) static void setTooltipV(const char* format, va_list arguments) {
        va_list copy;
        va_copy(copy, arguments);
        real().SetTooltipV(format, arguments);
        if (HeadlessImGuiSession* s = session()) {
            char buffer[1024];
            std::vsnprintf(buffer, sizeof buffer, format, copy);
            s->drawingTexts_.emplace_back(buffer);
        }
        va_end(copy);
    }

    // [SECTION] The widgets that take a value
    // The widgets that take a typed value.
    static bool dragFloat(const char* label, float* v, float speed, float lo, float hi, const char* format,
                          v190::ImGuiSliderFlags flags) {
        const bool changed = real().DragFloat(label, v, speed, lo, hi, format, flags);
        return noteWidget(label) ? numbers(v, 1) || changed : changed;
    }
    static bool dragFloat3(const char* label, float v[3], float speed, float lo, float hi, const char* format,
                           v190::ImGuiSliderFlags flags) {
        const bool changed = real().DragFloat3(label, v, speed, lo, hi, format, flags);
        return noteWidget(label) ? numbers(v, 3) || changed : changed;
    }
    static bool dragInt(const char* label, int* v, float speed, int lo, int hi, const char* format,
                        v190::ImGuiSliderFlags flags) {
        const bool changed = real().DragInt(label, v, speed, lo, hi, format, flags);
        return noteWidget(label) ? type([&](const std::string& name, const Words& words) {
                                       return enterWholeNumber(name, words, v);
                                   }) ||
                                       changed
                                 : changed;
    }
    static bool sliderFloat(const char* label, float* v, float lo, float hi, const char* format,
                            v190::ImGuiSliderFlags flags) {
        const bool changed = real().SliderFloat(label, v, lo, hi, format, flags);
        return noteWidget(label) ? numbers(v, 1) || changed : changed;
    }
    static bool inputFloat(const char* label, float* v, float step, float fastStep, const char* format,
                           v190::ImGuiInputTextFlags flags) {
        const bool changed = real().InputFloat(label, v, step, fastStep, format, flags);
        return noteWidget(label) ? numbers(v, 1) || changed : changed;
    }
    static bool colorEdit3(const char* label, float color[3], v190::ImGuiColorEditFlags flags) {
        const bool changed = real().ColorEdit3(label, color, flags);
        return noteWidget(label) ? numbers(color, 3) || changed : changed;
    }
    static bool colorPicker3(const char* label, float color[3], v190::ImGuiColorEditFlags flags) {
        const bool changed = real().ColorPicker3(label, color, flags);
        return noteWidget(label) ? numbers(color, 3) || changed : changed;
    }
    static bool inputText(const char* label, char* buffer, size_t size, v190::ImGuiInputTextFlags flags,
                          v190::ImGuiInputTextCallback callback, void* userData) {
        const bool changed = real().InputText(label, buffer, size, flags, callback, userData);
        return noteWidget(label) ? type([&](const std::string& name, const Words& words) {
                                       return enterText(name, words, buffer, size,
                                                        (flags & v190::inputTextFlags::readOnly) != 0);
                                   }) ||
                                       changed
                                 : changed;
    }
    static bool checkbox(const char* label, bool* v) {
        const bool changed = real().Checkbox(label, v);
        if (!noteWidget(label)) {
            return changed;
        }
        const bool before = *v;
        const bool entered =
            type([&](const std::string& name, const Words& words) { return enterOnOrOff(name, words, v); });
        return (entered && *v != before) || changed;
    }
    static bool combo(const char* label, int* current, const char* const items[], int count, int height) {
        const bool changed = real().Combo(label, current, items, count, height);
        return noteWidget(label) ? type([&](const std::string& name, const Words& words) {
                                       return enterItem(name, words, current, items, count);
                                   }) ||
                                       changed
                                 : changed;
    }

    // [SECTION] The table
    static Table table() {
        Table table = real();
        table.Begin = &begin;
        table.BeginPopupModal = &beginPopupModal;
        table.Button = &button;
        table.TextV = &textV;
        table.TextUnformatted = &textUnformatted;
        table.SetTooltipV = &setTooltipV;
        table.DragFloat = &dragFloat;
        table.DragFloat3 = &dragFloat3;
        table.DragInt = &dragInt;
        table.SliderFloat = &sliderFloat;
        table.InputFloat = &inputFloat;
        table.ColorEdit3 = &colorEdit3;
        table.ColorPicker3 = &colorPicker3;
        table.InputText = &inputText;
        table.Checkbox = &checkbox;
        table.Combo = &combo;
        table.InvisibleButton = &Located<&Table::InvisibleButton>::call;
        table.Combo2 = &Located<&Table::Combo2>::call;
        table.Combo3 = &Located<&Table::Combo3>::call;
        table.InputFloat3 = &Located<&Table::InputFloat3>::call;
        table.InputFloat4 = &Located<&Table::InputFloat4>::call;
        table.CollapsingHeader = &Located<&Table::CollapsingHeader>::call;
        table.CollapsingHeader2 = &Located<&Table::CollapsingHeader2>::call;
        return table;
    }
};

const host::ImGuiFunctionTable& HeadlessImGuiSession::table() const noexcept {
    static const Table table = Entries::table();
    return table;
}

} // namespace sandbox
