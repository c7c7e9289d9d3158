#ifdef _WIN32

#include "platform/performance_counter.h"

#include <windows.h>

namespace platform {

// Both calls always succeed on Windows XP and later.
std::int64_t performanceCounter() noexcept {
    LARGE_INTEGER value;
    QueryPerformanceCounter(&value);
    return value.QuadPart;
}

std::int64_t performanceFrequency() noexcept {
    LARGE_INTEGER value;
    QueryPerformanceFrequency(&value);
    return value.QuadPart;
}

} // namespace platform

#endif
