// The scripted table's entries that take a value: drags, sliders, inputs and colour edits. Each records its
// call with its value and range, and writes the scripted value through its pointer.

#include "sandbox/standins/imgui/scripted_imgui_entries.h"
#include "sandbox/standins/imgui/scripted_imgui_state.h"

#include "host/imgui_flags.h"

#include <algorithm>
#include <array>
#include <string>

namespace sandbox::scripted_imgui {

using transcript::number;
using transcript::numbers;
using transcript::quoted;

namespace {

// N comes from the array alone, so the caller's buffer must have room for N floats; a parameter
// written v[3] is a plain pointer and checks nothing.
template <std::size_t N>
void writeFloats(const std::array<float, N>& from, float* to) {
    std::copy(from.begin(), from.end(), to);
}

// The bounds come in as text, so the float drags and DragInt can share this; DragInt's bounds 0
// and 10 read " min=0 max=10". It starts with a space because it is appended straight after the
// value.
std::string rangeText(float speed, const std::string& low, const std::string& high, const char* format,
                      ImGuiSliderFlags flags) {
    return " speed=" + number(speed) + " min=" + low + " max=" + high + ' ' + quoted(format) +
           flagsText(flags);
}

} // namespace

// The value is recorded before it is overwritten, so the transcript shows what the caller passed
// in. A scripted value makes the call return true even when it equals the old one, and without one
// *v is left alone.
bool DragFloat(const char* label, float* v, float speed, float low, float high, const char* format,
               ImGuiSliderFlags flags) {
    auto& s = state();
    s.record("DragFloat " + quoted(label) + " v=" + number(*v) +
             rangeText(speed, number(low), number(high), format, flags));
    if (const auto value = s.floatValue(s.item(label).value)) {
        *v = *value;
        return true;
    }
    return false;
}

// The scripted answer has to hold all three floats; there is no way to change a single component
// and keep the others.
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
    // The value is stored as scripted, without being held to the range: with low 0 and high 10, a
    // scripted 25 is written as 25.
    if (const int* value = s.valueAs<int>(s.item(label).value, "an int")) {
        *v = *value;
        return true;
    }
    return false;
}

// A slider has no speed, so it writes its own range text instead of using rangeText.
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

namespace {

bool readOnly(ImGuiInputTextFlags flags) {
    return (flags & inputTextFlags::readOnly) != 0;
}

// The value meant for an input, unless the input is read-only: then the answer stays unused, as a user could
// not have typed it.
Answer* inputAnswer(const char* label, ImGuiInputTextFlags flags) {
    // The item is asked for before the flag is looked at, so a read-only input still counts as
    // drawn and only its answer is withheld. The null returned then reaches valueAs or floatValue
    // as if nothing had been scripted.
    Answer* answer = state().item(label).value;
    return readOnly(flags) ? nullptr : answer;
}

} // namespace

// The buffer must hold a terminated string on entry, as it is quoted into the transcript. The
// callback is never called: only its presence is recorded, and the user data is ignored.
bool InputText(const char* label, char* buf, size_t buf_size, ImGuiInputTextFlags flags,
               ImGuiInputTextCallback callback, void*) {
    auto& s = state();
    s.record("InputText " + quoted(label) + " v=" + quoted(buf) + " size=" + std::to_string(buf_size) +
             flagsText(flags) + (callback != nullptr ? " callback" : ""));
    const std::string* value = s.valueAs<std::string>(inputAnswer(label, flags), "a string");
    // An empty buffer has no room even for the terminator, and buf_size - 1 below would wrap round
    // to a huge length.
    if (value == nullptr || buf_size == 0) {
        return false;
    }
    // With buf_size 4 and the value "hello", min(5, 3) copies "hel" and the terminator goes to
    // buf[3], the last byte.
    const std::size_t length = std::min(value->size(), buf_size - 1); // as ImGui, cut to the buffer
    std::copy_n(value->data(), length, buf);
    buf[length] = '\0';
    return true;
}

// The steps are only recorded; there are no plus and minus buttons to click, so a scripted value
// is the one way to change *v.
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

namespace {

// N sets how many floats are read for the transcript, which array type the answer must hold and
// how many floats are written. The wording of the expected type covers only 3 and 4, so another
// size needs its own text.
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

} // namespace

bool InputFloat3(const char* label, float v[3], const char* format, ImGuiInputTextFlags flags) {
    return inputFloats<3>("InputFloat3", label, v, format, flags);
}

bool InputFloat4(const char* label, float v[4], const char* format, ImGuiInputTextFlags flags) {
    return inputFloats<4>("InputFloat4", label, v, format, flags);
}

namespace {

// The edit and the picker differ only in the name recorded. The flags go into the transcript and
// do not change how the three components are read or written.
bool colour(const char* function, const char* label, float col[3], ImGuiColorEditFlags flags) {
    auto& s = state();
    s.record(std::string(function) + ' ' + quoted(label) + " v=" + numbers(col, 3) + flagsText(flags));
    if (const auto* value = s.valueAs<std::array<float, 3>>(s.item(label).value, "three floats")) {
        writeFloats(*value, col);
        return true;
    }
    return false;
}

} // namespace

bool ColorEdit3(const char* label, float col[3], ImGuiColorEditFlags flags) {
    return colour("ColorEdit3", label, col, flags);
}

bool ColorPicker3(const char* label, float col[3], ImGuiColorEditFlags flags) {
    return colour("ColorPicker3", label, col, flags);
}

} // namespace sandbox::scripted_imgui
