#pragma once

#include <array>

namespace SolmaraAddon {

// The name shown for each Windows virtual-key code; codes without a name hold the empty text, never null.
extern const std::array<const char*, 256> keyNames;

} // namespace SolmaraAddon
