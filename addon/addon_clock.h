#pragma once

// The add-on's one clock, by which the automatic save and the notifications time themselves: the system's
// monotonic counter, in seconds from its first reading in this load of the module. Not ImGui's time: each
// effect runtime of the host (one per swap chain) has an ImGui context of its own, with a clock of its own,
// and frames of two runtimes come in turn.

namespace SolmaraAddon {

// Seconds since the clock's first reading; never less than an earlier reading.
double addonClockSeconds() noexcept;

// The next reading is the clock's first again (for tests and the sandbox, whose process clock may begin
// again).
void resetAddonClockForTesting() noexcept;

} // namespace SolmaraAddon
