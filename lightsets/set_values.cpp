/*
 * Converts single values between their typed form and the text of a set file. Each reader trims
 * its text first and answers with an empty optional when the text doesn't fit, so a caller can
 * tell a bad value from a zero; names are the exception, as any text is a name. Numbers of every
 * type go through one writer and one reader template, and lists split at commas and reuse that
 * reader for each item.
 */
#include "lightsets/set_values.h"

#include "settings/data_file.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace SolmaraAddon::setValues {
namespace {

constexpr std::string_view blanks = " \t";

template <typename T>
std::string shortestText(T value) {
    // to_chars writes no terminating null, so the string is built from the range up to `end`.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

// The whole text as one number; from_chars takes no leading '+', so neither does a set file.
template <typename T>
std::optional<T> readNumber(std::string_view text) {
    text = trimmed(text);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `stop != end` refuses trailing text: "12abc" parses as 12 but stops at the 'a'.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    // from_chars accepts "inf" and "nan" for floating-point types, so they have to be refused
    // here.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    return -1;
}

template <typename T>
std::optional<std::vector<T>> readList(std::string_view text, std::size_t count) {
    std::vector<T> numbers;
    for (;;) {
        const std::size_t comma = text.find(',');
        // At the last item `comma` is npos and substr takes the rest. An empty item is no number,
        // so "1,,2" and "1,2," both fail.
        const std::optional<T> number = readNumber<T>(text.substr(0, comma));
        // Checked before the push, so a list that is too long stops at its first surplus number
        // instead of being read to its end.
        if (!number || numbers.size() == count) {
            return std::nullopt;
        }
        numbers.push_back(*number);
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    if (numbers.size() != count) {
        return std::nullopt;
    }
    return numbers;
}

} // namespace

// The result is a view into the caller's text and must not outlive it; text of blanks alone gives
// an empty view.
std::string_view trimmed(std::string_view text) noexcept {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string floatText(float value) {
    return shortestText(value);
}

std::string doubleText(double value) {
    return shortestText(value);
}

std::string integerText(std::int64_t value) {
    return shortestText(value);
}

std::string flagText(bool value) {
    return value ? "true" : "false";
}

std::string colorText(const std::array<std::uint8_t, 3>& rgb) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (const std::uint8_t channel : rgb) {
        // High digit first, with a zero kept in front of small values: 10 becomes "0A".
        text += digits[channel >> 4];
        text += digits[channel & 0xF];
    }
    return text;
}

std::string numbersText(const std::vector<std::string>& numbers) {
    std::string text;
    for (const std::string& number : numbers) {
        text += (text.empty() ? "" : ", ") + number;
    }
    return text;
}

namespace {

// The size check keeps a lone quote from counting as both the opening and the closing one.
bool inQuotes(std::string_view text) noexcept {
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

} // namespace

// Quotes inside the name are not escaped, because readName removes just the outermost pair. A name
// that is itself quoted gets a second pair, and reading takes that one off again; without it the
// name's own quotes would be lost.
std::string nameText(std::string_view name) {
    constexpr std::string_view lostAtTheEnd = " \t=:";
    const bool changedByReading = !name.empty() && (blanks.find(name.front()) != std::string_view::npos ||
                                                    lostAtTheEnd.find(name.back()) != std::string_view::npos);
    if (changedByReading || inQuotes(name)) {
        return '"' + std::string(name) + '"';
    }
    return std::string(name);
}

std::string_view readName(std::string_view text) noexcept {
    text = trimmed(text);
    // Trimming comes before the quote test and is not repeated inside, so blanks within the quotes
    // stay part of the name. The view points into the caller's text.
    return inQuotes(text) ? text.substr(1, text.size() - 2) : text;
}

std::optional<float> readFloat(std::string_view text) {
    return readNumber<float>(text);
}

std::optional<double> readDouble(std::string_view text) {
    return readNumber<double>(text);
}

std::optional<std::int64_t> readInteger(std::string_view text) {
    return readNumber<std::int64_t>(text);
}

std::optional<bool> readFlag(std::string_view text) {
    text = trimmed(text);
    if (CDataFile::NamesEqual(text, "true") || text == "1") {
        return true;
    }
    if (CDataFile::NamesEqual(text, "false") || text == "0") {
        return false;
    }
    return std::nullopt;
}

std::optional<std::array<std::uint8_t, 3>> readColor(std::string_view text) {
    text = trimmed(text);
    // The exact length keeps the indexes below, 1 to 6, inside the text.
    if (text.size() != 7 || text.front() != '#') {
        return std::nullopt;
    }
    std::array<std::uint8_t, 3> rgb{};
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        const int high = hexDigit(text[1 + 2 * i]);
        const int low = hexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // In "#FF8000" the second channel has the digits 8 and 0, giving 8 << 4 | 0 = 128.
        rgb[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return rgb;
}

std::optional<std::vector<float>> readFloats(std::string_view text, std::size_t count) {
    return readList<float>(text, count);
}

std::optional<std::vector<double>> readDoubles(std::string_view text, std::size_t count) {
    return readList<double>(text, count);
}

} // namespace SolmaraAddon::setValues
