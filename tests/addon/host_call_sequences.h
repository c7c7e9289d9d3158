#pragma once

// The entry-point calls a host sees from the add-on, as the stand-in host records them.

#include <string>
#include <vector>

namespace addon_testing {

inline const std::vector<std::string> registrationCalls{
    "ReShadeRegisterAddon(10)", "ReShadeGetImGuiFunctionTable(19000)", "ReShadeRegisterEvent(81)",
    "ReShadeRegisterEvent(75)", "ReShadeRegisterOverlay(null)",
};

inline const std::vector<std::string> unregistrationCalls{
    "ReShadeUnregisterOverlay(null)",
    "ReShadeUnregisterEvent(75)",
    "ReShadeUnregisterAddon",
};

// a followed by b.
inline std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace addon_testing
