#pragma once

#include <string>

namespace testing_support {

// The settings file as a save writes it: the shortcut's line first, then the picture settings, here at
// their defaults (the markers shown, 60 degrees spanning the picture's height).
inline std::string savedSettingsFile(const std::string& toggleKeyValue) {
    return "ToggleKey=" + toggleKeyValue +
           "\r\nShowLightsInPicture=1\r\nFieldOfView=60\r\nFieldOfViewSpans=Vertical\r\n"
           "ShowWhatLightsReach=0\r\nConeAngles=Full opening\r\n";
}

} // namespace testing_support
