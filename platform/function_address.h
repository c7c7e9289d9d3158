#pragma once

// A function's address as the untyped pointer that a table of virtual operations, an export list or a
// handler registration holds. The conversion is conditionally supported by the language; on x86-64, with
// every compiler that builds this project, both are the same 8-byte address.

namespace platform {

template <typename Function>
void* functionAddress(Function* function) noexcept {
    return reinterpret_cast<void*>(function);
}

} // namespace platform
