/*
 * Exports a registration function that refuses every caller and counts the calls, so tests can
 * check it stayed unused.
 */
#include "decoy_host_export.h"

#include <atomic>
#include <cstdint>

namespace {

std::atomic<int> calls{0};

} // namespace

extern "C" __declspec(dllexport) bool ReShadeRegisterAddon(void*, std::uint32_t) {
    ++calls;
    return false;
}

namespace windows_testing {

int decoyRegistrationCalls() {
    return calls.load();
}

} // namespace windows_testing
