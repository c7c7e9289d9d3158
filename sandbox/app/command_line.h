#pragma once

// The program's options.

#include "sandbox/standins/result.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sandbox::app {

struct CommandLine {
    bool help = false;
    std::string scriptPath;      // headless replay when given
    std::string outputDirectory; // where the replay puts its screenshots and summary
    std::vector<std::string> leftOutSites;
    std::string lightSetsDirectory; // sets the replay starts with, copied into DIR/SolmaraLights
    std::string dataDirectory;      // the window's folder for the add-on's files; empty: the default
    // Overrides the script's: seconds until the camera tools connect, or they never do.
    bool cameraToolsDelayGiven = false;
    std::optional<float> cameraToolsDelay;
};

struct CommandLineOption {
    const char* name;  // "--script"
    const char* value; // "FILE", or empty for a switch
    const char* help;
};

// Every option the program knows, in the order the usage lists them.
std::span<const CommandLineOption> commandLineOptions() noexcept;

// The options, or what is wrong with them.
Result<CommandLine> parseCommandLine(int argc, const char* const* argv);
// The folder in which the window keeps the add-on's files when --data names none: window-data in the build
// tree of the program, so that a window run from a checkout leaves nothing in it.
std::string defaultDataDirectory();
std::string usage();

} // namespace sandbox::app
