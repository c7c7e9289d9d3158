#pragma once

// The program's options.

#include <optional>
#include <string>
#include <vector>

namespace sandbox::program {

struct CommandLine {
    bool help = false;
    std::string scriptPath;      // headless replay when given
    std::string outputDirectory; // where the replay puts its screenshots and summary
    std::vector<std::string> leftOutSites;
    // Overrides the script's: seconds until the camera tools connect, or they never do.
    bool cameraToolsDelayGiven = false;
    std::optional<float> cameraToolsDelay;
};

std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv, std::string& error);
const char* usage() noexcept;

} // namespace sandbox::program
