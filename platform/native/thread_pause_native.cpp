#ifndef _WIN32

#include "platform/thread_pause.h"

#include <chrono>
#include <thread>

namespace platform {

void pauseBriefly() noexcept {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace platform

#endif
