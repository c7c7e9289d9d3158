#pragma once

// The text forms of the values in a light set file. Numbers are written in their shortest form that reads
// back to the very same value, independent of the C locale; reading takes a value only when the whole text
// (blanks around it aside) is one, and never takes NaN or an infinity.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SolmaraAddon::setValues {

// The text without the blanks and tabs around it (a file's value keeps those after its '=').
std::string_view trimmed(std::string_view text) noexcept;

std::string floatText(float value);
std::string doubleText(double value);
std::string integerText(std::int64_t value);
std::string flagText(bool value);                                 // "true" or "false"
std::string colorText(const std::array<std::uint8_t, 3>& rgb);    // "#RRGGBB"
std::string numbersText(const std::vector<std::string>& numbers); // "a, b, c"
// A light's name as it comes back from the file: as it is, or between double quotes when the file's reading
// would change it (a blank at either end; '=' or ':' at its end, which a line loses) or when it stands in
// quotes itself.
std::string nameText(std::string_view name);

std::optional<float> readFloat(std::string_view text);
std::optional<double> readDouble(std::string_view text);
std::optional<std::int64_t> readInteger(std::string_view text);
std::optional<bool> readFlag(std::string_view text); // true/false in any letter case, or 1/0
// The name a value holds: what stands between the double quotes of a quoted one (blanks around the quotes
// aside), else the value without the blanks around it, as names were read before they could be quoted.
std::string_view readName(std::string_view text) noexcept;
std::optional<std::array<std::uint8_t, 3>> readColor(std::string_view text);
// Exactly `count` numbers separated by commas.
std::optional<std::vector<float>> readFloats(std::string_view text, std::size_t count);
std::optional<std::vector<double>> readDoubles(std::string_view text, std::size_t count);

} // namespace SolmaraAddon::setValues
