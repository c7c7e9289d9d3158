/*
 * Wraps the C runtime's localtime_s, which takes the result first and returns zero on success.
 */
#ifdef _WIN32

#include "platform/local_time.h"

namespace platform {

bool toLocalTime(std::time_t time, std::tm& result) noexcept {
    return localtime_s(&result, &time) == 0;
}

} // namespace platform

#endif
