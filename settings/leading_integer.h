#pragma once

#include <cstdint>
#include <string_view>

namespace settings_text {

// Reads a decimal number from the start of a text the way atoll does in the C locale: leading blanks
// (" \t\n\v\f\r") are skipped, then an optional sign, then digits up to the first other character; no digits
// give 0. Values beyond the signed 64-bit range saturate to its ends, as strtoll does.
std::int64_t parseLeadingInteger(std::string_view text) noexcept;

// The low 32 bits of a value, read as a signed 32-bit number (so 3221225472 gives 0xC0000000).
std::int32_t lowThirtyTwoBits(std::int64_t value) noexcept;

} // namespace settings_text
