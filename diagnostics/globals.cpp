#include "diagnostics/globals.h"

#include "platform/performance_counter.h"
#include "platform/slim_lock.h"

#include <atomic>
#include <limits>
#include <mutex>
#include <new>

namespace Tavo {
namespace {

// Made once, by whichever thread asks first, under a lock of its own rather than as a function-local
// static: the C++ runtime's guard of such a static keeps per-thread data of the loaded module that its
// unloading never takes back. It is never destroyed: the module's detach closes its log.
alignas(Globals) unsigned char storage[sizeof(Globals)];
std::atomic<Globals*> made{nullptr};
constinit platform::SlimLock makeLock;

} // namespace

Globals& Globals::instance() {
    if (Globals* globals = made.load(std::memory_order_acquire)) {
        return *globals;
    }
    std::lock_guard guard(makeLock);
    Globals* globals = made.load(std::memory_order_relaxed);
    if (globals == nullptr) {
        globals = new (storage) Globals();
        made.store(globals, std::memory_order_release);
    }
    return *globals;
}

Globals::Globals() noexcept
    : performanceFrequency(platform::performanceFrequency()), startCounter(platform::performanceCounter()) {}

double Globals::elapsedMilliseconds() const noexcept {
    return millisecondsBetween(startCounter, platform::performanceCounter(), performanceFrequency);
}

double millisecondsBetween(std::int64_t startCounter, std::int64_t counter, std::int64_t frequency) noexcept {
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
    std::int64_t ticks = 0;
    // The subtraction can overflow only when the operands differ in sign, so comparing them still
    // tells which limit is the nearer one.
    if (__builtin_sub_overflow(counter, startCounter, &ticks)) {
        ticks = counter < startCounter ? lowest : highest;
    }
    std::int64_t scaled = 0;
    if (__builtin_mul_overflow(ticks, std::int64_t{1000}, &scaled)) {
        scaled = ticks < 0 ? lowest : highest;
    }
    if (frequency <= 0) {
        return 0.0; // a counter without a frequency measures nothing
    }
    // For example, 5 ticks at a frequency of 2000 are scaled to 5000 and give 2.5 ms.
    return static_cast<double>(scaled) / static_cast<double>(frequency);
}

} // namespace Tavo
