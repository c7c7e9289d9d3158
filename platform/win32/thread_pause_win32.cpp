/*
 * Gives up the processor for about one millisecond through Sleep.
 */
#ifdef _WIN32

#include "platform/thread_pause.h"

#include <windows.h>

namespace platform {

void pauseBriefly() noexcept {
    Sleep(1);
}

} // namespace platform

#endif
