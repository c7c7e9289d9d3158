#ifdef _WIN32

#include "platform/local_time.h"

#include <windows.h>

namespace platform {

bool currentLocalTime(std::tm& result) noexcept {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    result = std::tm{};
    result.tm_year = now.wYear - 1900;
    result.tm_mon = now.wMonth - 1;
    result.tm_mday = now.wDay;
    result.tm_hour = now.wHour;
    result.tm_min = now.wMinute;
    result.tm_sec = now.wSecond;
    result.tm_wday = now.wDayOfWeek;
    result.tm_isdst = -1; // not known, and not needed for the log's stamp
    return true;
}

} // namespace platform

#endif
