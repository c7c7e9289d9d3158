#pragma once

#include <cstdint>

namespace Tavo {

// How often a byte value occurs in x86-64 machine code, in parts per million of all code bytes (at least
// 1). The search anchors each pattern on its rarest bytes by this table.
std::uint32_t codeByteFrequency(std::uint8_t value) noexcept;

// How often the byte `first` is followed by `second` in x86-64 machine code, in parts per million of all
// byte pairs. Instructions make many pairs far commoner than the two bytes' own frequencies suggest
// (48 8B, 0F 84, 85 C0, ...); those are counted, the others estimated from the bytes.
std::uint32_t codeBytePairFrequency(std::uint8_t first, std::uint8_t second) noexcept;

// How many code bytes per million agree with `value` under `mask`: the sum over every byte that matches.
std::uint32_t maskedCodeByteFrequency(std::uint8_t value, std::uint8_t mask) noexcept;

} // namespace Tavo
