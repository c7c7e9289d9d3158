// solmara-sandbox: the add-on inside its stand-ins, headless from a script or (with a display) in a window.

#include "sandbox/app/command_line.h"
#include "sandbox/app/script/output_folder.h"
#include "sandbox/app/script/replay.h"
#include "sandbox/app/script/replay_script.h"
#include "sandbox/app/window/interactive_window.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace sandbox::app;
using sandbox::Result;

// Puts the command line's choices over the settings of a loaded script, or over the defaults for
// the window. Left-out sites add to those already there, while a delay replaces the one that was
// set.
void applyOptions(const CommandLine& command, ScriptSettings& settings) {
    for (const std::string& site : command.leftOutSites) {
        settings.leftOutSites.push_back(site);
    }
    // The flag decides, because an empty delay is itself a setting, never to connect. Copying
    // without the test would wipe out the script's delay whenever the option was absent.
    if (command.cameraToolsDelayGiven) {
        settings.cameraToolsDelay = command.cameraToolsDelay;
    }
}

// The result is the process's exit status: 0 for a completed replay, 2 when the script cannot be
// loaded or the outcome blames the input, 1 for another stop.
int replay(const CommandLine& command) {
    Result<ReplayScript> script = loadScript(command.scriptPath);
    if (!script) {
        std::fprintf(stderr, "solmara-sandbox: %s\n", script.error().c_str());
        return 2;
    }
    // Has to come before runReplay, which gets the script with the options already in its
    // settings.
    applyOptions(command, script->settings);
    ReplayOptions options;
    options.outputDirectory = command.outputDirectory;
    options.lightSetsDirectory = command.lightSetsDirectory;
    options.scriptName = std::filesystem::path(command.scriptPath).filename().string();
    const ReplayOutcome outcome = runReplay(*script, options);
    if (!outcome.completed) {
        const std::string where = outcome.stoppedAtLine > 0 ? command.scriptPath + ":" +
                                                                  std::to_string(outcome.stoppedAtLine) + ": "
                                                            : "";
        std::fprintf(stderr, "solmara-sandbox: %s%s\n", where.c_str(), outcome.error.c_str());
        if (!outcome.summaryPath.empty()) {
            std::fprintf(stderr, "solmara-sandbox: the replay stopped; what it did until then: %s\n",
                         outcome.summaryPath.c_str());
        }
        return outcome.badInput ? 2 : 1;
    }
    // Steps without a screenshot carry an empty name, so the count can be lower than the number of
    // steps.
    int pictures = 0;
    for (const StepRecord& record : outcome.steps) {
        pictures += record.screenshot.empty() ? 0 : 1;
    }
    const std::string folder = std::filesystem::absolute(command.outputDirectory).string();
    std::printf("%s: %d steps, %d frames, %d screenshots in %s\n", options.scriptName.c_str(),
                static_cast<int>(outcome.steps.size()), outcome.frames, pictures, folder.c_str());
    std::printf("What the add-on did to the game: %s\n", outcome.summaryPath.c_str());
    return 0;
}

// The window, in its data folder, which stands for the game's folder: the add-on's settings file, log and
// light sets stay there from one run to the next.
int window(const CommandLine& command) {
    const std::string data = command.dataDirectory.empty() ? defaultDataDirectory() : command.dataDirectory;
    // The folder object is held until this function returns, and so outlives the window's run.
    Result<std::unique_ptr<OutputFolder>> folder = OutputFolder::enterAsItIs(data);
    if (!folder) {
        std::fprintf(stderr, "solmara-sandbox: %s\n", folder.error().c_str());
        return 2;
    }
    std::printf("The add-on's files (SolmaraAddon.ini, SolmaraAddon.log, SolmaraLights): %s\n",
                (*folder)->path().string().c_str());
    // Output to a pipe or file is buffered in full, so without the flush the folder's name could
    // stay unseen until the window closes.
    std::fflush(stdout);
    ScriptSettings settings;
    applyOptions(command, settings);
    if (const Result<> ran = runInteractiveWindow(settings); !ran) {
        std::fprintf(stderr, "solmara-sandbox: %s\n", ran.error().c_str());
        return 1;
    }
    return 0;
}

} // namespace

// A bad command line puts the error and the usage on stderr with status 2; a request for help puts
// the usage on stdout with status 0.
int main(int argc, char** argv) {
    const Result<CommandLine> command = parseCommandLine(argc, argv);
    if (!command) {
        std::fprintf(stderr, "solmara-sandbox: %s\n\n%s", command.error().c_str(), usage().c_str());
        return 2;
    }
    if (command->help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    // The parser has already made sure that a script path comes with an output folder, so replay
    // need not check for one.
    if (!command->scriptPath.empty()) {
        return replay(*command);
    }
    return window(*command);
}
