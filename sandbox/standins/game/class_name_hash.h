#pragma once

// The game's own key for a class name in its type registry: FNV-1a over the name's bytes, 64 bits. Kept
// apart from the add-on's hash so that the two sides are written independently and must agree.

#include <cstdint>
#include <string_view>

namespace sandbox {

constexpr std::uint64_t gameClassNameHash(std::string_view name) noexcept {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

inline constexpr std::string_view gameLightClassName = "entLightComponent";

} // namespace sandbox
