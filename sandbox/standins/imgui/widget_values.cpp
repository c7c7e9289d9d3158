/*
 * Turns the words a user enters into a widget's value, with one function for each kind of value.
 * Each checks the words completely before writing through the pointer, so a failure leaves the old
 * value in place and returns a message naming the label or the offending word. The functions share
 * no state and can be called in any order.
 */
#include "sandbox/standins/imgui/widget_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace sandbox::widget_values {
namespace {

// The parse must reach the end of the text, so "3px" and an empty word are refused, as are
// infinities and NaN.
bool toFloat(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool sameWithoutCase(const std::string& a, const char* b) {
    const std::size_t length = std::strlen(b);
    return a.size() == length && std::equal(a.begin(), a.end(), b, [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The separator depends on the text so far, so empty words at the front add no blank.
std::string joined(const Words& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

Result<> enterNumbers(const std::string& label, const Words& words, float* values, std::size_t count) {
    if (words.size() != count) {
        return failure(quoted(label) + " takes " + std::to_string(count) + " number(s)");
    }
    // Holds the numbers until all have been read; with "1 2 x" the caller's values stay as they
    // were.
    float read[4] = {};
    for (std::size_t i = 0; i < count && i < std::size(read); ++i) {
        if (!toFloat(words[i], read[i])) {
            return failure(quoted(words[i]) + " is not a number");
        }
    }
    std::copy_n(read, std::min(count, std::size(read)), values);
    return {};
}

Result<> enterWholeNumber(const std::string& label, const Words& words, int* value) {
    float read = 0;
    if (Result<> number = enterNumbers(label, words, &read, 1); !number) {
        return number;
    }
    // Checked before the cast, which is undefined for a float outside int's range. "7.0" passes
    // and becomes 7; "7.5" fails.
    if (!(std::fabs(read) < 1e9f) || read != std::trunc(read)) {
        return failure(quoted(label) + " takes a whole number");
    }
    *value = static_cast<int>(read);
    return {};
}

Result<> enterOnOrOff(const std::string& label, const Words& words, bool* value) {
    if (words.size() == 1 && (words[0] == "on" || words[0] == "off")) {
        *value = words[0] == "on";
        return {};
    }
    return failure(quoted(label) + " takes on or off");
}

Result<> enterItem(const std::string& label, const Words& words, int* current, const char* const items[],
                   int count) {
    const std::string name = joined(words);
    for (int i = 0; i < count; ++i) {
        if (items[i] != nullptr && sameWithoutCase(name, items[i])) {
            *current = i;
            return {};
        }
    }
    // Built only on failure. Null entries are left out, so "Red", null, "Blue" is listed as "Red",
    // "Blue".
    std::string listed;
    for (int i = 0; i < count; ++i) {
        if (items[i] != nullptr) {
            listed += (listed.empty() ? "" : ", ") + quoted(items[i]);
        }
    }
    return failure(quoted(label) + " has no item " + quoted(name) + "; items are " + listed);
}

Result<> enterText(const std::string& label, const Words& words, char* buffer, std::size_t size,
                   bool readOnly) {
    if (readOnly) {
        return failure(quoted(label) + " is read-only");
    }
    const std::string text = joined(words);
    // Equality is refused as well, because the copy below includes the terminating zero: 16 bytes
    // hold at most 15 characters.
    if (text.size() >= size) {
        return failure(quoted(label) + " holds at most " + std::to_string(size > 0 ? size - 1 : 0) +
                       " characters");
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return {};
}

} // namespace sandbox::widget_values
