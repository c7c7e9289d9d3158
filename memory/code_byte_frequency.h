#pragma once

#include <cstdint>

namespace Tavo {

// How often a byte value occurs in x86-64 machine code, in parts per million of all code bytes (at least
// 1). The search anchors each pattern on its rarest bytes by this table.
std::uint32_t codeByteFrequency(std::uint8_t value) noexcept;

// How many code bytes per million agree with `value` under `mask`: the sum over every byte that matches.
std::uint32_t maskedCodeByteFrequency(std::uint8_t value, std::uint8_t mask) noexcept;

} // namespace Tavo
