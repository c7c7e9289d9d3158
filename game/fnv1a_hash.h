#pragma once

#include <cstdint>
#include <string_view>

namespace SolmaraAddon {

// FNV-1a, 64 bits, over the bytes of a text: the key under which the game's type registry files a class.
constexpr std::uint64_t fnv1a64(std::string_view text) noexcept {
    std::uint64_t hash = 0xcbf29ce484222325ull; // offset basis
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull; // prime; wraps modulo 2^64
    }
    return hash;
}

} // namespace SolmaraAddon
