#include "memory/cpu_features.h"

#include <atomic>
#include <cpuid.h>

namespace Tavo {
namespace {

constexpr unsigned ymmStateBits = 0x6; // XCR0: the SSE and the AVX register state are both enabled

// The operating system's register-state mask. xgetbv is only valid once CPUID has reported OSXSAVE, and it
// is written as an instruction so that this file needs no target options of its own.
unsigned long long readXcr0() noexcept {
    unsigned low = 0;
    unsigned high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return static_cast<unsigned long long>(high) << 32 | low;
}

bool detectAvx2() noexcept {
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) {
        return false;
    }
    if ((ecx & bit_OSXSAVE) == 0 || (ecx & bit_AVX) == 0) {
        return false;
    }
    if ((readXcr0() & ymmStateBits) != ymmStateBits) {
        return false;
    }
    if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0) {
        return false;
    }
    return (ebx & bit_AVX2) != 0;
}

} // namespace

bool processorSupportsAvx2() noexcept {
    // Asked once per load, without a guarded function-local static (the C++ runtime's guard keeps per-thread
    // data of the loaded module that its unloading never takes back); two first callers both ask, alike.
    static std::atomic<int> known{0}; // 0: not yet asked, 1: no, 2: yes
    int answer = known.load(std::memory_order_relaxed);
    if (answer == 0) {
        answer = detectAvx2() ? 2 : 1;
        known.store(answer, std::memory_order_relaxed);
    }
    return answer == 2;
}

} // namespace Tavo
