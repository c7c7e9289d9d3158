/*
 * Turns the argument list into a CommandLine, or into nothing plus a message in error. Arguments
 * are read left to right, an option with a value taking the next argument too, and the first one
 * that cannot be read ends the parse. Whether the options fit together is checked after the loop,
 * so their order does not matter.
 */
#include "sandbox/program/command_line.h"

#include <charconv>
#include <string_view>

namespace sandbox::program {

std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv, std::string& error) {
    CommandLine command;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i] != nullptr ? argv[i] : "";
        // An option that lacks its value matches no branch below and ends as one that cannot be
        // read.
        const bool hasValue = i + 1 < argc && argv[i + 1] != nullptr;
        if (option == "--help" || option == "-h") {
            command.help = true;
        } else if (option == "--script" && hasValue) {
            command.scriptPath = argv[++i];
        } else if (option == "--out" && hasValue) {
            command.outputDirectory = argv[++i];
        } else if (option == "--leave-out-site" && hasValue) {
            command.leftOutSites.emplace_back(argv[++i]);
        } else if (option == "--camera-tools-delay" && hasValue) {
            const std::string value = argv[++i];
            // Set for "never" too: an empty delay with this flag means never, without it that no
            // delay was given.
            command.cameraToolsDelayGiven = true;
            if (value != "never") {
                float seconds = 0;
                const auto [end, failed] =
                    std::from_chars(value.data(), value.data() + value.size(), seconds);
                // Written as !(seconds >= 0) so that "nan", which from_chars accepts, fails as
                // well; "2s" fails because end stops at the s.
                if (failed != std::errc() || end != value.data() + value.size() || !(seconds >= 0.0f) ||
                    seconds > 3600.0f) {
                    error = "--camera-tools-delay takes seconds (0 to 3600) or never";
                    return std::nullopt;
                }
                command.cameraToolsDelay = seconds;
            }
        } else {
            error = "cannot read the option \"" + std::string(option) + "\"";
            return std::nullopt;
        }
    }
    // Both empty means the window, both filled a replay; one alone is refused.
    if (command.scriptPath.empty() != command.outputDirectory.empty()) {
        error = "--script and --out go together";
        return std::nullopt;
    }
    return command;
}

const char* usage() noexcept {
    return "usage: solmara-sandbox [OPTION]...                       a window (needs a display)\n"
           "       solmara-sandbox --script FILE --out DIR [OPTION]...   headless replay\n"
           "options: --leave-out-site NAME, --camera-tools-delay SECONDS|never\n"
           "\n"
           "The add-on inside stand-ins of its host, the game and the camera tools, drawn over a small lit\n"
           "world. A replay writes the script's screenshots (PNG) and summary.txt, what the add-on did to "
           "the\n"
           "game, into DIR. --leave-out-site runs against a game image without that code site; the camera\n"
           "tools connect after the delay (default 0.5 s, or the script's).\n";
}

} // namespace sandbox::program
