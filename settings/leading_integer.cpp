#include "settings/leading_integer.h"

#include <limits>

namespace settings_text {
namespace {

bool isCBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

} // namespace

std::int64_t parseLeadingInteger(std::string_view text) noexcept {
    std::size_t at = 0;
    while (at < text.size() && isCBlank(text[at])) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }

    // The magnitude is gathered unsigned and stops growing once it passes what either end can hold.
    constexpr std::uint64_t largestMagnitude = std::uint64_t{1} << 63; // |INT64_MIN|
    std::uint64_t magnitude = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        const auto digit = static_cast<std::uint64_t>(text[at] - '0');
        if (magnitude <= (largestMagnitude - digit) / 10) {
            magnitude = magnitude * 10 + digit;
        } else {
            magnitude = largestMagnitude + 1; // beyond both ends; stays there
        }
        ++at;
    }

    constexpr auto maximum = std::numeric_limits<std::int64_t>::max();
    constexpr auto minimum = std::numeric_limits<std::int64_t>::min();
    if (negative) {
        if (magnitude >= largestMagnitude) {
            return minimum;
        }
        return -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > static_cast<std::uint64_t>(maximum)) {
        return maximum;
    }
    return static_cast<std::int64_t>(magnitude);
}

std::int32_t lowThirtyTwoBits(std::int64_t value) noexcept {
    // Unsigned arithmetic is modular, so the bit pattern is taken without any narrowing of a signed value.
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) & 0xFFFFFFFFu);
    if (low <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        return static_cast<std::int32_t>(low);
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(low) - (std::int64_t{1} << 32));
}

} // namespace settings_text
