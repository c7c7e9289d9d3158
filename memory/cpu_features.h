#pragma once

namespace Tavo {

// Whether the processor has AVX2 and the operating system saves the 256-bit registers on a thread switch.
// Asked once; the answer is kept.
bool processorSupportsAvx2() noexcept;

} // namespace Tavo
