/*
 * Formats single values as text for transcript lines. The functions share no state, and numbers go
 * through std::to_chars, so the text does not depend on the locale.
 */
#include "sandbox/standins/imgui/imgui_transcript_text.h"

#include <charconv>
#include <cstdint>

namespace sandbox::transcript {
namespace {

template <typename Number>
std::string shortest(Number value) {
    // 64 characters hold the shortest form of any float, double or long long, so the error code
    // needs no check. to_chars writes no terminator; result.ptr marks the end.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

// Kept apart from the double overload: 0.1f widened to double would read 0.10000000149011612.
std::string number(float value) {
    return shortest(value);
}

std::string number(double value) {
    return shortest(value);
}

std::string number(long long value) {
    return shortest(value);
}

// A count of 0 gives an empty string and reads nothing from values.
std::string numbers(const float* values, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            out += ',';
        }
        out += number(values[i]);
    }
    return out;
}

std::string address(const void* pointer) {
    char buffer[32] = "0x";
    const auto result =
        std::to_chars(buffer + 2, buffer + sizeof buffer, reinterpret_cast<std::uintptr_t>(pointer), 16);
    return std::string(buffer, result.ptr);
}

std::string colour(unsigned int rgba) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (int channel = 0; channel < 4; ++channel) {
        // Red is the lowest byte, so it comes out first: 0x80FF4020 gives 20, 40, ff, 80, thus
        // #2040ff80.
        const unsigned int value = (rgba >> (8 * channel)) & 0xFFu;
        text += digits[value >> 4];
        text += digits[value & 0xFu];
    }
    return text;
}

} // namespace sandbox::transcript
