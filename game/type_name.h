#pragma once

// The name of a plain class type, worked out by the compiler: the part of its qualified name after the last
// ':' (the whole name when it has none). The game files its classes under such bare names, so the add-on
// takes them from its own declarations instead of spelling them a second time.

#include <string_view>

namespace SolmaraAddon {
namespace typeNameDetail {

// g++ and clang spell the signature "... [with T = REDEngine::entLightComponent; ...]" or
// "... [T = REDEngine::entLightComponent]".
template <typename T>
constexpr std::string_view signatureNaming() noexcept {
    return __PRETTY_FUNCTION__;
}

constexpr std::string_view qualifiedNameIn(std::string_view signature) noexcept {
    constexpr std::string_view marker = "T = ";
    const auto start = signature.find(marker);
    if (start == std::string_view::npos) {
        return {};
    }
    const auto from = start + marker.size();
    const auto end = signature.find_first_of(";]", from);
    return signature.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
}

constexpr std::string_view afterLastColon(std::string_view name) noexcept {
    const auto colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

} // namespace typeNameDetail

template <typename T>
constexpr std::string_view unqualifiedTypeName() noexcept {
    return typeNameDetail::afterLastColon(
        typeNameDetail::qualifiedNameIn(typeNameDetail::signatureNaming<T>()));
}

} // namespace SolmaraAddon
