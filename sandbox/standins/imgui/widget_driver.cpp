/*
 * Wraps a table of ImGui calls so that a script can enter a value into one widget and read back
 * what was drawn. setValue stores a request; the wrapper of a value widget first lets the real
 * call draw, then asks whether this drawing is the awaited one, and if so parses the words, writes
 * through the widget's pointer and returns the change to the caller. The wrappers are plain
 * functions and reach their driver through activeDriver. Call beginFrame before each frame's
 * drawing: it sets that pointer, restarts the label counts and publishes the previous frame's
 * texts and button labels.
 */
#include "sandbox/standins/imgui/widget_driver.h"

#include "host/imgui_flags.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace sandbox::program {

using namespace host::imgui;

namespace {

// Null until a driver begins a frame, and again once that driver is destroyed; the wrappers then
// only pass their calls through.
WidgetDriver* activeDriver = nullptr;
host::ImGuiFunctionTable located{}; // the members the driver's own call through

// Accepts the text only if the whole of it is one finite number: "1.5x" stops before the end,
// "1e99" is out of range for a float, and "inf" parses but is refused by isfinite.
bool toFloat(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// Lengths are compared first because std::equal reads as many characters of b as a has. The casts
// to unsigned char matter because tolower is undefined for negative values.
bool sameWithoutCase(const std::string& a, const char* b) {
    const std::size_t length = std::strlen(b);
    return a.size() == length && std::equal(a.begin(), a.end(), b, [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// The driver's side of the wrapped members: whether this drawing of a widget is the one a value waits for,
// and the values, read for the widget's kind.
struct WidgetDriver::Hooks {
    // Call exactly once per drawing, whether or not a value is pending, because each call advances
    // the label's count. The count is shared by all wrapped value widgets, whatever their kind.
    // With occurrence 2 and two widgets labelled "Radius", the first drawing counts 1 and is
    // passed over; the second counts 2 and gets the value.
    static bool targeted(const char* label) {
        WidgetDriver* driver = activeDriver;
        if (driver == nullptr || label == nullptr) {
            return false;
        }
        auto seen = std::find_if(driver->seen_.begin(), driver->seen_.end(),
                                 [&](const auto& entry) { return entry.first == label; });
        if (seen == driver->seen_.end()) {
            driver->seen_.emplace_back(label, 0);
            // Taken afresh from the vector, since emplace_back may have moved its storage and made
            // the old iterator invalid.
            seen = driver->seen_.end() - 1;
        }
        const int nth = ++seen->second;
        return driver->pending_ && nth == driver->occurrence_ && driver->label_ == label;
    }

    // Ends the request, successful or not, so a value is tried on one drawing only; an empty error
    // means it was written. It uses activeDriver unchecked, which holds because the wrappers get
    // here only after targeted has returned true.
    static void done(std::string error) {
        activeDriver->pending_ = false;
        activeDriver->error_ = std::move(error);
    }

    // Count numbers into values, or false (and the setting fails) when the script gave other values.
    static bool floats(float* values, std::size_t count) {
        const std::vector<std::string>& given = activeDriver->values_;
        if (given.size() != count) {
            done("\"" + activeDriver->label_ + "\" takes " + std::to_string(count) + " number(s)");
            return false;
        }
        // Numbers are collected here first, so that "1 2 x" for three components fails without
        // changing the first two.
        float read[4] = {};
        for (std::size_t i = 0; i < count; ++i) {
            if (!toFloat(given[i], read[i])) {
                done("\"" + given[i] + "\" is not a number");
                return false;
            }
        }
        std::copy_n(read, count, values);
        done("");
        return true;
    }

    static bool integer(int* value) {
        float read = 0;
        if (!floats(&read, 1)) {
            return false;
        }
        // floats has already reported success by now, so done is called again to replace the empty
        // error. The bound keeps the cast within int's range, and the trunc comparison refuses 2.5
        // while accepting 2.0.
        if (!(std::fabs(read) < 1e9f) || read != std::trunc(read)) {
            done("\"" + activeDriver->label_ + "\" takes a whole number");
            return false;
        }
        *value = static_cast<int>(read);
        return true;
    }

    static bool flag(bool* value) {
        const std::vector<std::string>& given = activeDriver->values_;
        if (given.size() == 1 && (given[0] == "on" || given[0] == "off")) {
            *value = given[0] == "on";
            done("");
            return true;
        }
        done("\"" + activeDriver->label_ + "\" takes on or off");
        return false;
    }

    // Joins the words with blanks and takes the first item equal to them in any case: the words
    // "deep" and "sea" select "Deep Sea". Null items are skipped but still occupy their index.
    static bool item(int* current, const char* const items[], int count) {
        const std::vector<std::string>& given = activeDriver->values_;
        std::string name;
        for (const std::string& word : given) {
            name += (name.empty() ? "" : " ") + word;
        }
        for (int i = 0; i < count; ++i) {
            if (items[i] != nullptr && sameWithoutCase(name, items[i])) {
                *current = i;
                done("");
                return true;
            }
        }
        done("\"" + activeDriver->label_ + "\" has no item \"" + name + "\"");
        return false;
    }

    // The values as one text, a blank between two, typed into a text field's buffer.
    static bool typed(char* buffer, std::size_t size, ImGuiInputTextFlags flags) {
        if ((flags & inputTextFlags::readOnly) != 0) {
            done("\"" + activeDriver->label_ + "\" is read-only");
            return false;
        }
        std::string text;
        for (const std::string& word : activeDriver->values_) {
            text += (text.empty() ? "" : " ") + word;
        }
        // The terminating zero needs a byte too, so a buffer of 8 takes 7 characters and one of
        // size 0 takes nothing, not even empty text.
        if (text.size() >= size) {
            done("\"" + activeDriver->label_ + "\" holds at most " + std::to_string(size > 0 ? size - 1 : 0) +
                 " characters");
            return false;
        }
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        done("");
        return true;
    }

    static bool dragFloat(const char* label, float* v, float speed, float lo, float hi, const char* format,
                          ImGuiSliderFlags flags) {
        // ImGui draws before the value is written, so the entered value overrides a mouse change
        // made in the same frame and shows from the next drawing. If the words can't be read,
        // ImGui's own result is still returned. The other value wrappers follow the same order.
        const bool changed = located.DragFloat(label, v, speed, lo, hi, format, flags);
        return targeted(label) ? floats(v, 1) || changed : changed;
    }
    static bool dragFloat3(const char* label, float v[3], float speed, float lo, float hi, const char* format,
                           ImGuiSliderFlags flags) {
        const bool changed = located.DragFloat3(label, v, speed, lo, hi, format, flags);
        return targeted(label) ? floats(v, 3) || changed : changed;
    }
    static bool dragInt(const char* label, int* v, float speed, int lo, int hi, const char* format,
                        ImGuiSliderFlags flags) {
        const bool changed = located.DragInt(label, v, speed, lo, hi, format, flags);
        return targeted(label) ? integer(v) || changed : changed;
    }
    static bool sliderFloat(const char* label, float* v, float lo, float hi, const char* format,
                            ImGuiSliderFlags flags) {
        const bool changed = located.SliderFloat(label, v, lo, hi, format, flags);
        return targeted(label) ? floats(v, 1) || changed : changed;
    }
    static bool inputFloat(const char* label, float* v, float step, float fastStep, const char* format,
                           ImGuiInputTextFlags flags) {
        const bool changed = located.InputFloat(label, v, step, fastStep, format, flags);
        return targeted(label) ? floats(v, 1) || changed : changed;
    }
    static bool colorEdit3(const char* label, float color[3], ImGuiColorEditFlags flags) {
        const bool changed = located.ColorEdit3(label, color, flags);
        return targeted(label) ? floats(color, 3) || changed : changed;
    }
    static bool colorPicker3(const char* label, float color[3], ImGuiColorEditFlags flags) {
        const bool changed = located.ColorPicker3(label, color, flags);
        return targeted(label) ? floats(color, 3) || changed : changed;
    }
    static bool inputText(const char* label, char* buffer, size_t size, ImGuiInputTextFlags flags,
                          ImGuiInputTextCallback callback, void* userData) {
        const bool changed = located.InputText(label, buffer, size, flags, callback, userData);
        return targeted(label) ? typed(buffer, size, flags) || changed : changed;
    }
    static bool checkbox(const char* label, bool* v) {
        const bool changed = located.Checkbox(label, v);
        if (!targeted(label)) {
            return changed;
        }
        // Read after the real call, so it already includes a click made this frame. Entering "on"
        // into a box that is on completes the request but reports no change by itself.
        const bool before = *v;
        return (flag(v) && *v != before) || changed;
    }
    static bool combo(const char* label, int* current, const char* const items[], int count, int height) {
        const bool changed = located.Combo(label, current, items, count, height);
        return targeted(label) ? item(current, items, count) || changed : changed;
    }

    static bool button(const char* label, const ImVec2& size) {
        const bool clicked = located.Button(label, size);
        // The label is only noted here; buttons take no values and don't advance the label counts.
        if (activeDriver != nullptr && label != nullptr) {
            activeDriver->drawingButtons_.emplace_back(label);
        }
        return clicked;
    }

    // Text as ImGui draws it, noted as it reads.
    __attribute__((format(printf, 1, 0))) static void textV(const char* format, va_list arguments) {
        // TextV consumes the argument list, so formatting the text a second time needs its own
        // copy, made beforehand.
        va_list copy;
        va_copy(copy, arguments);
        located.TextV(format, arguments);
        if (activeDriver != nullptr) {
            // The noted text is cut to 1023 characters; what ImGui draws is unaffected.
            char buffer[1024];
            std::vsnprintf(buffer, sizeof buffer, format, copy);
            activeDriver->drawingTexts_.emplace_back(buffer);
        }
        va_end(copy);
    }
};

// Members not replaced below keep pointing at the given table's functions. That table must not be
// one already wrapped by a driver: the wrappers would then find themselves in located and call
// themselves without end.
WidgetDriver::WidgetDriver(const host::ImGuiFunctionTable& table) : table_(table) {
    located = table;
    table_.DragFloat = &Hooks::dragFloat;
    table_.DragFloat3 = &Hooks::dragFloat3;
    table_.DragInt = &Hooks::dragInt;
    table_.SliderFloat = &Hooks::sliderFloat;
    table_.InputFloat = &Hooks::inputFloat;
    table_.ColorEdit3 = &Hooks::colorEdit3;
    table_.ColorPicker3 = &Hooks::colorPicker3;
    table_.InputText = &Hooks::inputText;
    table_.Checkbox = &Hooks::checkbox;
    table_.Combo = &Hooks::combo;
    table_.TextV = &Hooks::textV;
    table_.Button = &Hooks::button;
}

WidgetDriver::~WidgetDriver() {
    // A driver destroyed while another one is active leaves that other one connected.
    if (activeDriver == this) {
        activeDriver = nullptr;
    }
}

void WidgetDriver::beginFrame() {
    activeDriver = this;
    // The lists being filled become the readable ones, so texts() and buttons() stay steady while
    // the next frame draws. The clear calls are needed because a moved-from vector has no
    // specified content.
    texts_ = std::move(drawingTexts_);
    drawingTexts_.clear();
    buttons_ = std::move(drawingButtons_);
    drawingButtons_.clear();
    seen_.clear();
}

// Replaces a request still waiting. The new one stays pending across frames until its widget is
// drawn, and the error is empty meanwhile, so check settingPending() before reading an empty error
// as success.
void WidgetDriver::setValue(std::string label, int occurrence, std::vector<std::string> values) {
    label_ = std::move(label);
    occurrence_ = occurrence;
    values_ = std::move(values);
    pending_ = true;
    error_.clear();
}

} // namespace sandbox::program
