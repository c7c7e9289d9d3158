/*
 * Formats a light's default label in a stack buffer and keeps the result until another number is
 * asked for.
 */
#include "lights/model/number_label.h"

#include <array>
#include <charconv>
#include <system_error>

namespace SolmaraAddon {

const std::string& NumberLabel::of(std::int32_t number) {
    // number_ starts at 0, so without the empty test a first call for 0 would return an empty
    // text.
    if (text_.empty() || number != number_) {
        std::array<char, 24> text{'L', 'i', 'g', 'h', 't', ' '};
        constexpr std::size_t prefix = 6;
        const auto [end, error] = std::to_chars(text.data() + prefix, text.data() + text.size(), number);
        text_.assign(text.data(), error == std::errc() ? end : text.data() + prefix);
        number_ = number;
    }
    return text_;
}

} // namespace SolmaraAddon
