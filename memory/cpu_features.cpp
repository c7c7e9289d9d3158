#include "memory/cpu_features.h"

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
    static const bool supported = detectAvx2();
    return supported;
}

} // namespace Tavo
