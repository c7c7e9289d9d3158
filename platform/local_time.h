#pragma once

#include <ctime>

namespace platform {

// The local time now, thread-safe; false when it cannot be had. On Windows it comes from GetLocalTime, which
// loads nothing: the C runtime's localtime reads the system's time-zone names on its first call, loading
// their module and so waiting for the loader's lock, which a thread of the add-on must never do (its
// module's detach waits for it under that lock).
[[nodiscard]] bool currentLocalTime(std::tm& result) noexcept;

} // namespace platform
