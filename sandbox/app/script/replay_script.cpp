/*
 * Reads a replay script, from a file or from text, into its settings and steps, and lists the
 * commands a script may use. loadScript() reads the whole file and hands it to parseScript(),
 * which runs a fresh Parser over it line by line. A line is split into tokens and its first word
 * looked up in scriptCommands(); the line then goes to parseSetting() or to the parse function in
 * the step kinds' table. The first faulty line ends the parse and is reported with the script's
 * name and line number.
 */
#include "sandbox/app/script/replay_script.h"

#include "sandbox/app/file_output.h"
#include "sandbox/app/script/replay_steps.h"
#include "sandbox/app/script/script_line.h"
#include "sandbox/standins/game/code_sites.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <sstream>

namespace sandbox::app {
namespace {

// The settings; the steps are in the step kinds' table (replay_steps.h).
constexpr ScriptCommand settingCommands[] = {
    {"display", "display WIDTH HEIGHT", true},
    {"camera-pose", "camera-pose X Y Z YAW PITCH", true},
    {"camera-tools-delay", "camera-tools-delay SECONDS|never", true},
    {"leave-out-site", "leave-out-site NAME", true},
};

// One Parser serves one parse: script_ gathers settings and steps across the lines and is not
// cleared, so a second text would add to the first.
class Parser {
public:
    Result<ReplayScript> parse(const std::string& text, const std::string& name) {
        std::istringstream lines(text);
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            std::vector<Token> tokens;
            Result<> read;
            // tokenize() returns 0 when the quotes are closed, otherwise the column of the open
            // one. A line without tokens leaves read as a success but is still counted, so later
            // line numbers match the file.
            if (const std::size_t column = tokenize(line, tokens); column != 0) {
                read = failure("the quote at column " + std::to_string(column) + " is not closed");
            } else if (!tokens.empty()) {
                read = parseLine(tokens, number);
            }
            if (!read) {
                return failure(name + ":" + std::to_string(number) + ": " + read.error());
            }
        }
        if (script_.steps.empty()) {
            return failure(name + ": the script has no steps");
        }
        return script_;
    }

private:
    Result<> parseLine(const std::vector<Token>& tokens, int line) {
        const std::string& word = tokens[0].text;
        const std::span<const ScriptCommand> commands = scriptCommands();
        const auto command = std::find_if(commands.begin(), commands.end(),
                                          [&](const ScriptCommand& known) { return word == known.name; });
        if (command == commands.end()) {
            std::string why = "unknown command \"" + word + "\"; commands are ";
            for (const ScriptCommand& known : commands) {
                why += std::string(known.name) + (&known == &commands.back() ? "" : ", ");
            }
            return failure(why);
        }
        const LineReader reader(*command, tokens);
        if (command->setting) {
            // Once a step is stored, settings are closed. The message names the first step's line,
            // which is where the setting has to move above.
            if (!script_.steps.empty()) {
                return failure(word + " is a setting and belongs before the first step (line " +
                               std::to_string(script_.steps.front().line) + ")");
            }
            return parseSetting(reader) ? Result<>() : failure(reader.why());
        }
        // The dereference relies on scriptCommands() being the settings followed by the step
        // kinds' own commands: a word found there that is not a setting has an entry in the table.
        const StepKindEntry& kind = *stepKindNamed(word);
        ScriptStep step;
        // Kind and line go in before parse() runs, because functions shared by several commands,
        // such as parseKey() and parseLabelled(), branch on step.kind.
        step.kind = kind.kind;
        step.line = line;
        if (!kind.parse(reader, step)) {
            return failure(reader.why());
        }
        script_.steps.push_back(std::move(step));
        return {};
    }

    bool parseSetting(const LineReader& line) {
        const std::string& word = line.word(0);
        ScriptSettings& settings = script_.settings;
        if (word == "display") {
            return line.count(3) && line.wholeNumber(1, 64, 4096, "pixels for WIDTH", settings.width) &&
                   line.wholeNumber(2, 64, 4096, "pixels for HEIGHT", settings.height);
        }
        if (word == "camera-pose") {
            if (!line.count(6)) {
                return false;
            }
            const char* parts[] = {"for X", "for Y", "for Z", "of degrees for YAW", "of degrees for PITCH"};
            float* values[] = {&settings.cameraPosition[0], &settings.cameraPosition[1],
                               &settings.cameraPosition[2], &settings.cameraYawDegrees,
                               &settings.cameraPitchDegrees};
            // Word 0 is the command, so value i is read from word i + 1: i = 3 reads word 4, the
            // yaw.
            for (std::size_t i = 0; i < 5; ++i) {
                if (!line.number(i + 1, parts[i], *values[i])) {
                    return false;
                }
            }
            return true;
        }
        if (word == "camera-tools-delay") {
            if (!line.count(2)) {
                return false;
            }
            if (line.word(1) == "never") {
                settings.cameraToolsDelay.reset();
                return true;
            }
            float seconds = 0;
            if (!toFloat(line.word(1), seconds) || seconds < 0 || seconds > 3600) {
                return line.fault("needs seconds from 0 to 3600, or never", 1);
            }
            settings.cameraToolsDelay = seconds;
            return true;
        }
        // leave-out-site NAME
        if (!line.count(2)) {
            return false;
        }
        if (!isCodeSite(line.word(1))) {
            return line.fault("needs a code site of the game", 1, "; sites are " + codeSiteNames());
        }
        settings.leftOutSites.push_back(line.word(1));
        return true;
    }

    ReplayScript script_;
};

} // namespace

std::span<const ScriptCommand> scriptCommands() noexcept {
    // Built on the first call and kept for the whole run, so the returned span stays valid. The
    // array holds 4 settings and 15 step kinds, 19 commands.
    static const auto all = [] {
        std::array<ScriptCommand, std::size(settingCommands) + stepKindCount> listed{};
        const auto steps = std::copy(std::begin(settingCommands), std::end(settingCommands), listed.begin());
        std::transform(stepKinds().begin(), stepKinds().end(), steps,
                       [](const StepKindEntry& kind) { return kind.command; });
        return listed;
    }();
    return all;
}

Result<ReplayScript> parseScript(const std::string& text, const std::string& name) {
    return Parser().parse(text, name);
}

Result<ReplayScript> loadScript(const std::string& path) {
    const auto cannotRead = [&](int number) -> Result<ReplayScript> {
        return failure("cannot read the script \"" + path + "\": " + systemReason(number));
    };
    std::error_code failed;
    // On some systems fopen() opens a directory and only reading it fails, so directories are
    // refused first. If this check itself fails it gives false, and fopen() below reports the
    // reason.
    if (std::filesystem::is_directory(path, failed)) {
        return cannotRead(EISDIR);
    }
    // The C standard does not require fopen() to set errno. Clearing it keeps an older error from
    // being reported; EIO stands in when no reason is given.
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return cannotRead(errno != 0 ? errno : EIO);
    }
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, got);
    }
    // fread() returns 0 at the end of the file and on an error alike; ferror() tells them apart.
    // Both it and errno are read before fclose(), which closes the stream and may change errno.
    const int readError = std::ferror(file) != 0 ? (errno != 0 ? errno : EIO) : 0;
    std::fclose(file);
    if (readError != 0) {
        return cannotRead(readError);
    }
    return parseScript(text, path);
}

std::string describe(const ScriptStep& step) {
    std::ostringstream out;
    stepKind(step.kind).describe(step, out);
    return out.str();
}

} // namespace sandbox::app
