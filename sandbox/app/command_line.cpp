/*
 * Turns the program's arguments into a CommandLine, or into a message saying what is wrong with
 * them. One table drives the lookup of a name, the decision whether a value follows it, the list
 * in the unknown-option message and the usage text; take then files the value under its field by
 * comparing names again. A value is checked as it is read, while rules between options wait until
 * the loop is done, so that --out may stand before or after --script.
 */
#include "sandbox/app/command_line.h"

#include "sandbox/standins/game/code_sites.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace sandbox::app {
namespace {

// Read by hand rather than with CLI11: the messages are the program's own, and CLI11 words its own, takes
// --script=FILE and refuses an option given twice, where the program takes the last.
//
// The help texts are the usage's lines; a new line goes on in the help column.
constexpr CommandLineOption options[] = {
    {"--script", "FILE", "replays the script headless (docs/sandbox-scripts.md); needs --out"},
    {"--out", "DIR", "where the replay writes its screenshots (PNG) and summary.txt"},
    {"--leave-out-site", "NAME", "a game image without that code site; may be given more than once"},
    {"--light-sets", "DIR",
     "the light sets (.ini) the replay starts with: copied into\n"
     "the output folder's SolmaraLights, which starts empty without"},
    {"--data", "DIR",
     "the window's folder for the add-on's files (its settings,\n"
     "log and light sets), made when missing; default\n"
     "window-data in the program's build tree"},
    {"--camera-tools-delay", "SECONDS|never",
     "when the camera tools connect (default 0.5, or the script's);\n"
     "never: start the add-on with \"Initialize Solmara\" on its page"},
    {"--help", "", "this text (-h too)"},
};

// The option as a user types it: "--out DIR" for one with a value, the bare name for a switch,
// which the table marks by an empty value text.
std::string written(const CommandLineOption& option) {
    std::string text = option.name;
    if (option.value[0] != '\0') {
        text.append(" ").append(option.value);
    }
    return text;
}

// The whole text must be the number: "2.5" passes, while "2.5s" stops short of the end and "" does
// not parse. from_chars also reads "inf" and "nan", hence the test for a finite value.
bool toSeconds(const std::string& text, float& seconds) {
    const char* end = text.data() + text.size();
    const auto [ptr, failed] = std::from_chars(text.data(), end, seconds);
    return failed == std::errc() && ptr == end && std::isfinite(seconds) && seconds >= 0.0f &&
           seconds <= 3600.0f;
}

} // namespace

std::span<const CommandLineOption> commandLineOptions() noexcept {
    // The table has static storage, so the span stays valid for the whole run.
    return options;
}

namespace {

std::string unknownOption(std::string_view name) {
    std::string text = "unknown option \"" + std::string(name) + "\"; options are ";
    for (const CommandLineOption& known : options) {
        // known is a reference into the table, so its address tells the last entry, which gets no
        // comma after it.
        text += written(known) + (&known == std::end(options) - 1 ? "" : ", ");
    }
    return text;
}

// The value given to an option that takes one.
Result<> take(CommandLine& command, std::string_view name, const std::string& value) {
    // The names here must keep step with the table: the closing else compares no name, so a new
    // option with a value but no branch of its own would be read as a camera tools delay.
    if (name == "--script") {
        command.scriptPath = value;
    } else if (name == "--out") {
        command.outputDirectory = value;
    } else if (name == "--light-sets") {
        command.lightSetsDirectory = value;
    } else if (name == "--data") {
        command.dataDirectory = value;
    } else if (name == "--leave-out-site") {
        // Refused here, so that a misspelt site is answered with the list of known ones.
        if (!isCodeSite(value)) {
            return failure("--leave-out-site needs a code site of the game, got \"" + value +
                           "\"; sites are " + codeSiteNames());
        }
        command.leftOutSites.push_back(value);
    } else {
        command.cameraToolsDelayGiven = true;
        float seconds = 0;
        if (value != "never" && !toSeconds(value, seconds)) {
            return failure("--camera-tools-delay needs seconds from 0 to 3600, or never, got \"" + value +
                           "\"");
        }
        if (value != "never") {
            command.cameraToolsDelay = seconds;
        }
    }
    return {};
}

} // namespace

Result<CommandLine> parseCommandLine(int argc, const char* const* argv) {
    CommandLine command;
    for (int i = 1; i < argc; ++i) {
        // A null argument becomes an empty name, which matches no entry and is reported as an
        // unknown option.
        const std::string_view name = argv[i] != nullptr ? argv[i] : "";
        const auto option = std::find_if(std::begin(options), std::end(options), [&](const auto& known) {
            // The short form exists only in this comparison; the table, and so the unknown-option
            // message, lists --help alone.
            return name == known.name || (name == "-h" && std::string_view(known.name) == "--help");
        });
        if (option == std::end(options)) {
            return failure(unknownOption(name));
        }
        // Whatever switch is found sets help, so a second switch in the table would need a test of
        // its name here.
        if (option->value[0] == '\0') {
            command.help = true; // the only switch
            continue;
        }
        // The next argument is taken as the value whatever it looks like: in "--script --out DIR"
        // the script's path becomes "--out", and DIR is then refused as an unknown option.
        if (i + 1 >= argc || argv[i + 1] == nullptr) {
            return failure("the option " + std::string(name) + " needs a value: " + written(*option));
        }
        // The increment steps over the value, so that the loop does not read it as an option's
        // name.
        if (Result<> taken = take(command, name, argv[++i]); !taken) {
            return failure(taken.error());
        }
    }
    // From here on an empty path counts as not given. These checks run with --help as well:
    // "--help --script FILE" ends in this message, not in the help. Left-out sites and the delay
    // need no such check, since they serve both the replay and the window.
    if (!command.scriptPath.empty() && command.outputDirectory.empty()) {
        return failure("--script FILE needs --out DIR, the folder for the replay's screenshots");
    }
    if (command.scriptPath.empty() && !command.outputDirectory.empty()) {
        return failure("--out DIR needs --script FILE, the replay that fills it");
    }
    if (command.scriptPath.empty() && !command.lightSetsDirectory.empty()) {
        return failure("--light-sets DIR needs --script FILE, the replay that starts with them");
    }
    if (!command.scriptPath.empty() && !command.dataDirectory.empty()) {
        return failure("--data DIR is the window's folder; a replay keeps the add-on's files in --out DIR");
    }
    return command;
}

std::string defaultDataDirectory() {
    return SOLMARA_WINDOW_DATA_DIRECTORY;
}

std::string usage() {
    std::string text =
        "usage: solmara-sandbox [OPTION]...                        a window (needs a display)\n"
        "       solmara-sandbox --script FILE --out DIR [OPTION]... headless replay\n"
        "\n"
        "The add-on inside stand-ins of its host, the game and the camera tools, drawn over a "
        "small lit\n"
        "world. A replay writes the script's screenshots and what the add-on did to the game "
        "into DIR.\n"
        "\n";
    // Must exceed the longest option text, because the resize below cuts as well as pads. The
    // longest now is "  --camera-tools-delay SECONDS|never" with 36 characters, which leaves two
    // spaces before its help.
    constexpr std::size_t helpColumn = 38;
    for (const CommandLineOption& option : options) {
        std::string line = "  " + written(option);
        line.resize(helpColumn, ' ');
        for (const char c : std::string_view(option.help)) {
            // A line break inside a help text is followed by 38 spaces, so that the next line
            // starts under the first one's help.
            line += c == '\n' ? "\n" + std::string(helpColumn, ' ') : std::string(1, c);
        }
        text += line + "\n";
    }
    text +=
        "\n"
        "In the window: Home opens the host's window with the add-on's page, F3 the light window; W A S D "
        "Q E\n"
        "move the camera, the arrow keys or the right mouse button turn it, Shift goes faster; the left "
        "mouse\n"
        "button picks and drags the lights' markers; in the light window Ctrl+Z undoes and Ctrl+Y redoes; "
        "F1\n"
        "hides or shows the key hints; Esc closes an open popup, and with none open it quits, as closing "
        "the\n"
        "window does. The add-on's files go to the data folder (--data), which the window names as it "
        "starts.\n";
    return text;
}

} // namespace sandbox::app
