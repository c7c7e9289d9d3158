#ifndef _WIN32

#include "platform/local_time.h"

namespace platform {

bool currentLocalTime(std::tm& result) noexcept {
    const std::time_t now = std::time(nullptr);
    return localtime_r(&now, &result) != nullptr;
}

} // namespace platform

#endif
