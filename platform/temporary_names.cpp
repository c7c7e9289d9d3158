#include "platform/temporary_names.h"

#include <charconv>

namespace platform {
namespace {

constexpr std::string_view ending = ".tmp";

// The decimal number that `text` is, whole: digits only, without a sign or a leading zero but for 0 itself.
std::optional<std::uint64_t> wholeNumber(std::string_view text) noexcept {
    if (text.empty() || (text.size() > 1 && text.front() == '0')) {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::string temporaryName(std::string_view file, std::uint64_t process, std::uint64_t n) {
    return std::string(file) + '.' + std::to_string(process) + '-' + std::to_string(n) + std::string(ending);
}

std::optional<std::string_view> leftoverTemporaryFileOf(std::string_view name) noexcept {
    if (!name.ends_with(ending)) {
        return std::nullopt;
    }
    name.remove_suffix(ending.size());
    const std::size_t dash = name.rfind('-');
    const std::size_t dot = name.rfind('.', dash);
    if (dash == std::string_view::npos || dot == std::string_view::npos || dot == 0) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> process = wholeNumber(name.substr(dot + 1, dash - dot - 1));
    const std::optional<std::uint64_t> n = wholeNumber(name.substr(dash + 1));
    if (!process || !n || *process == currentProcessNumber()) {
        return std::nullopt; // not a temporary name, or one of this process's saves, which may be under way
    }
    return name.substr(0, dot);
}

} // namespace platform
