#pragma once

// This program, the process's first module, exports ReShadeRegisterAddon but not ReShadeUnregisterAddon,
// so it is no host: the add-on must pass it by and register with the stand-in host listed after it.

namespace windows_testing {

int decoyRegistrationCalls();

} // namespace windows_testing
