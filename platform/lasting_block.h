#pragma once

// Memory that outlives the module that made it: a zero-filled block of the process, named, that a later
// load of the module in the same process finds again at the same address. It is never released, so whoever
// was handed its address may write into it for as long as the process runs.

#include <cstddef>

namespace platform {

// The block of that name, made zero-filled if the process has none yet; null when it can be neither found
// nor made. Always of the size asked for: a name stands for one size.
[[nodiscard]] void* makeLastingBlock(const char* name, std::size_t size) noexcept;

// The block of that name if an earlier call made one in this process, else null.
[[nodiscard]] void* findLastingBlock(const char* name, std::size_t size) noexcept;

} // namespace platform
