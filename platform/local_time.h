#pragma once

#include <ctime>

namespace platform {

// Thread-safe conversion of a calendar time to local time; false when the time cannot be represented.
[[nodiscard]] bool toLocalTime(std::time_t time, std::tm& result) noexcept;

} // namespace platform
