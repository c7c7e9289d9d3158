/*
 * Turns a replay script into settings and an ordered list of steps, or into one error message that
 * names the script and, for a bad line, its number. loadScript reads the file and passes its text
 * to parseScript, where a Parser takes it line by line: tokenize splits the line, the command
 * table says whether it is a setting or a step, and a LineReader checks and converts its words.
 * Readers return false once they have written the reason, which travels up unchanged, and the
 * first bad line ends the parse. describe goes the other way, from a step to text.
 */
#include "sandbox/program/replay_script.h"

#include "sandbox/program/code_sites.h"
#include "sandbox/program/file_output.h"
#include "settings/key_names.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace sandbox::program {
namespace {

// The forms are working data as well as help: missing() names the lacking words from them and
// choice() takes the permitted words from them, so their word positions must match those parseStep
// reads. The flag sends a line to parseSetting or parseStep. Each of those treats its last command
// as the fall-through, so a new entry needs its own branch there.
constexpr ScriptCommand commands[] = {
    {"display", "display WIDTH HEIGHT", true},
    {"camera-pose", "camera-pose X Y Z YAW PITCH", true},
    {"camera-tools-delay", "camera-tools-delay SECONDS|never", true},
    {"leave-out-site", "leave-out-site NAME", true},
    {"wait", "wait FRAMES", false},
    {"press", "press KEY", false},
    {"hold", "hold KEY FRAMES", false},
    {"click", "click \"LABEL\" [@N]", false},
    {"close", "close \"WINDOW\"", false},
    {"set", "set \"LABEL\" [@N] VALUE...", false},
    {"move", "move forward|back|right|left|up|down METRES [over FRAMES]", false},
    {"turn", "turn left|right|up|down DEGREES [over FRAMES]", false},
    {"place", "place \"WINDOW\" X Y", false},
    {"scroll", "scroll \"WINDOW\" down|up NOTCHES", false},
    {"screenshot", "screenshot NAME", false},
    {"expect", "expect lights N", false},
};

// quoted keeps apart words that read the same: a bare @2 after a label picks a widget, a quoted
// "@2" is a value.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line at blanks; "double quotes" hold blanks, \" and \\ inside them stand for themselves, and a
// # outside quotes starts a comment. An unclosed quote gives its column (from 1), else 0.
std::size_t tokenize(const std::string& line, std::vector<Token>& tokens) {
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++at;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // Counted from 1 and taken before the opening quote is skipped, which leaves 0 free to
            // mean success.
            const std::size_t column = at + 1;
            Token token{"", true};
            ++at;
            bool closed = false;
            while (at < line.size()) {
                // A backslash before any other character is kept as it is, so "a\b" stays three
                // characters long.
                if (line[at] == '\\' && at + 1 < line.size() &&
                    (line[at + 1] == '"' || line[at + 1] == '\\')) {
                    token.text += line[at + 1];
                    at += 2;
                } else if (line[at] == '"') {
                    ++at;
                    closed = true;
                    break;
                } else {
                    token.text += line[at++];
                }
            }
            if (!closed) {
                return column;
            }
            tokens.push_back(std::move(token));
        } else {
            Token token;
            // A bare word runs to the next blank, whatever it holds: a#b is one word, since # is
            // looked at just where a word would begin.
            while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at])) == 0) {
                token.text += line[at++];
            }
            tokens.push_back(std::move(token));
        }
    }
    return 0;
}

// The whole text must be the number, so "1.5m" fails at the m. from_chars also reads "inf" and
// "nan", which isfinite turns away.
bool toFloat(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// "3.5" fails because reading stops at the dot, and a number too large for an int fails through
// ec.
bool toInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool sameWithoutCase(const std::string& a, const char* b) {
    const std::string other(b);
    // The sizes are compared first because std::equal is given no end for the second text.
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A key by the name the add-on shows for it, in any case.
bool keyByName(const std::string& text, unsigned& code) {
    // Code 0 and codes without a name are passed over. If two codes had the same name, the lower
    // one would win; code is left untouched when nothing matches.
    for (unsigned candidate = 1; candidate < SolmaraAddon::keyNames.size(); ++candidate) {
        if (SolmaraAddon::keyNames[candidate][0] != '\0' &&
            sameWithoutCase(text, SolmaraAddon::keyNames[candidate])) {
            code = candidate;
            return true;
        }
    }
    return false;
}

// The alternatives a form offers at one of its words: "down|up" gives down and up.
std::vector<std::string> alternatives(const char* form, std::size_t wordIndex) {
    std::istringstream words(form);
    std::string word;
    // The empty body is intended: the loop leaves the wanted word in word. For scroll's form and
    // index 2 that is "down|up", which is then cut at the bars.
    for (std::size_t i = 0; i <= wordIndex && words >> word; ++i) {
    }
    std::vector<std::string> choices;
    std::istringstream parts(word);
    for (std::string part; std::getline(parts, part, '|');) {
        choices.push_back(part);
    }
    return choices;
}

// "a, b or c"
std::string oneOf(const std::vector<std::string>& choices) {
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
    }
    return text;
}

// Letters, digits, '-', '_' and '.', not starting with a dot: the name stays inside the output folder.
bool validFileName(const std::string& name) {
    return !name.empty() && name.size() <= 100 && name[0] != '.' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '.';
           });
}

// One line of a command, read word by word; each reader says in why what is wrong, in the command's terms.
class LineReader {
public:
    LineReader(const ScriptCommand& command, const std::vector<Token>& tokens, std::string& why)
        : command_(command), tokens_(tokens), why_(why) {}

    std::size_t size() const noexcept { return tokens_.size(); }
    // No range check here, so callers make sure of the number of words first, through count() or
    // size().
    const std::string& word(std::size_t at) const { return tokens_[at].text; }

    // Exactly count words, the command's own first.
    bool count(std::size_t count) const {
        // Too few words names the ones lacking; too many quotes the first extra one, which sits at
        // index count.
        if (tokens_.size() < count) {
            return missing();
        }
        return tokens_.size() == count || unexpected(count);
    }

    // The form's words that the line lacks, up to its first optional one (or what, when given).
    bool missing(const char* what = nullptr) const {
        std::istringstream words(command_.form);
        std::string word;
        std::string lacking;
        // The command's name is word 0 of the form as it is of the line, so the indexes agree.
        // "hold Home" has two words, which leaves FRAMES: "hold needs FRAMES: hold KEY FRAMES".
        for (std::size_t i = 0; words >> word && !word.starts_with('['); ++i) {
            if (i >= tokens_.size()) {
                lacking += (lacking.empty() ? "" : " ") + word;
            }
        }
        why_ = std::string(command_.name) + " needs " + (what != nullptr ? what : lacking) + ": " +
               command_.form;
        return false;
    }

    bool unexpected(std::size_t at) const {
        why_ = "unexpected " + quoted(at) + ": " + command_.form;
        return false;
    }

    bool wholeNumber(std::size_t at, int lowest, int highest, const std::string& unit, int& value) const {
        // Text that is no int and an int out of range get different messages: "wait x" needs a
        // whole number of frames, "wait -1" needs 0 to 1000000 frames. value may already be
        // overwritten when this fails.
        if (!toInt(word(at), value)) {
            return fault("needs a whole number of " + unit, at);
        }
        if (value < lowest || value > highest) {
            return fault("needs " + std::to_string(lowest) + " to " + std::to_string(highest) + " " + unit,
                         at);
        }
        return true;
    }

    bool number(std::size_t at, const std::string& what, float& value) const {
        return toFloat(word(at), value) || fault("needs a number " + what, at);
    }

    // A key by the name the add-on shows for it, or as a code: 0x72.
    bool key(std::size_t at, unsigned& code) const {
        const std::string& text = word(at);
        // from_chars does not take the 0x itself, so reading begins after it: 0x72 gives 114. A
        // bare "0x" leaves no digits and fails, while a lone "0" goes on to the name lookup.
        if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
            const char* end = text.data() + text.size();
            const auto [ptr, ec] = std::from_chars(text.data() + 2, end, code, 16);
            return (ec == std::errc() && ptr == end && code > 0 && code < 256) ||
                   fault("needs a key code from 0x01 to 0xFF", at);
        }
        if (keyByName(text, code)) {
            return true;
        }
        why_ =
            "unknown key " + quoted(at) +
            "; keys are the names the add-on shows, such as Home, F3, A, 7, \"Page Up\", \"Left Shift\" or "
            "\"Numpad 7\" (docs/sandbox-scripts.md lists them all), or a code from 0x01 to 0xFF";
        return false;
    }

    // The words from..to-1 as one key name, when they are one: a name with a blank written without quotes.
    bool unquotedKeyName(std::size_t from, std::size_t to) const {
        // True here means that the line is wrong and why_ has been written, the reverse of the
        // other readers. A quoted word among them rules the mistake out.
        std::string joined;
        for (std::size_t i = from; i < to; ++i) {
            if (tokens_[i].quoted) {
                return false;
            }
            joined += (i == from ? "" : " ") + word(i);
        }
        unsigned code = 0;
        if (to - from < 2 || !keyByName(joined, code)) {
            return false;
        }
        why_ = "the key name \"" + joined + "\" holds a blank, so it goes in quotes: \"" + joined + "\"";
        return true;
    }

    // One of the form's alternatives at the same word: move's direction, scroll's way.
    bool choice(std::size_t at) const {
        // The choices come from the form, so the check and the help cannot drift apart. The match
        // is exact, case included; scroll with "left" gives: scroll goes down or up, got "left".
        const std::vector<std::string> choices = alternatives(command_.form, at);
        return std::find(choices.begin(), choices.end(), word(at)) != choices.end() ||
               fault("goes " + oneOf(choices), at);
    }

    // "@N" after a label: which of the widgets that share it; none is the first.
    bool occurrence(std::size_t& next, int& value) const {
        // Without an @N both next and value stay as they were, so the step keeps its default and
        // the caller reads this word as whatever comes next.
        if (next >= tokens_.size() || tokens_[next].quoted || !word(next).starts_with('@')) {
            return true;
        }
        if (!toInt(word(next).substr(1), value) || value < 1 || value > 1000) {
            return fault("needs @1 to @1000 after the label", next);
        }
        ++next;
        return true;
    }

    // "over FRAMES" after a move's or turn's amount, at word 3.
    bool over(int& frames) const {
        // An amount without "over" is done in one frame. The caller must have made sure of three
        // words, as word(3) is read when there are not exactly three.
        frames = 1;
        if (tokens_.size() == 3) {
            return true;
        }
        if (word(3) != "over") {
            return unexpected(3);
        }
        if (tokens_.size() == 4) {
            why_ = std::string(command_.name) + " needs FRAMES after over: " + command_.form;
            return false;
        }
        // count(5) comes last to refuse anything after the number of frames.
        return wholeNumber(4, 1, 100000, "frames after over", frames) && count(5);
    }

    // "COMMAND needs ..., got "WORD"", and what follows.
    bool fault(const std::string& needs, std::size_t at, const std::string& after = "") const {
        why_ = std::string(command_.name) + " " + needs + ", got " + quoted(at) + after;
        return false;
    }

private:
    std::string quoted(std::size_t at) const { return "\"" + word(at) + "\""; }

    // All three are borrowed, so a reader must not outlive the line it was made for. why_ being a
    // reference is what lets the const readers write to it.
    const ScriptCommand& command_;
    const std::vector<Token>& tokens_;
    std::string& why_;
};

class Parser {
public:
    std::optional<ReplayScript> parse(const std::string& text, const std::string& name, std::string& error) {
        std::istringstream lines(text);
        std::string line;
        // Counts blank and comment lines as well, so the number in a message is the one an editor
        // shows.
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            std::vector<Token> tokens;
            std::string why;
            // The order matters: an unclosed quote is reported before the words are used, and an
            // empty line is skipped before parseLine reads tokens[0].
            if (const std::size_t column = tokenize(line, tokens); column != 0) {
                why = "the quote at column " + std::to_string(column) + " is not closed";
            } else if (tokens.empty() || parseLine(tokens, number, why)) {
                continue;
            }
            error = name + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        // A script of settings alone, or an empty one, is an error.
        if (script_.steps.empty()) {
            error = name + ": the script has no steps";
            return std::nullopt;
        }
        return script_;
    }

private:
    bool parseLine(const std::vector<Token>& tokens, int line, std::string& why) {
        const std::string& word = tokens[0].text;
        const auto command = std::find_if(std::begin(commands), std::end(commands),
                                          [&](const ScriptCommand& known) { return word == known.name; });
        if (command == std::end(commands)) {
            why = "unknown command \"" + word + "\"; commands are ";
            for (const ScriptCommand& known : commands) {
                why += std::string(known.name) + (&known == std::end(commands) - 1 ? "" : ", ");
            }
            return false;
        }
        const LineReader reader(*command, tokens, why);
        if (command->setting) {
            // Any step stored so far closes the settings, and the message points to the line of
            // the first one. Repeated settings are allowed: a second display replaces the first,
            // while each leave-out-site adds a name.
            if (!script_.steps.empty()) {
                why = word + " is a setting and belongs before the first step (line " +
                      std::to_string(script_.steps.front().line) + ")";
                return false;
            }
            return parseSetting(reader);
        }
        ScriptStep step;
        step.line = line;
        if (!parseStep(reader, step)) {
            return false;
        }
        // Stored after the whole line has been read, so a half-filled step never gets into the
        // script.
        script_.steps.push_back(std::move(step));
        return true;
    }

    static bool parseStep(const LineReader& line, ScriptStep& step) {
        const std::string& word = line.word(0);
        const std::size_t count = line.size();
        if (word == "wait") {
            step.kind = StepKind::wait;
            return line.count(2) && line.wholeNumber(1, 0, 1000000, "frames", step.frames);
        }
        if (word == "press" || word == "hold") {
            const bool hold = word == "hold";
            step.kind = hold ? StepKind::hold : StepKind::press;
            const std::size_t words = hold ? 3 : 2;
            // Has to run before count(), which would merely call the second half of the name
            // unexpected. In "hold Page Up 10" the last word is the frames, so words 1 and 2 are
            // joined; in "press Page Up" all words after the command are.
            if (count > words && line.unquotedKeyName(1, count - (hold ? 1 : 0))) {
                return false;
            }
            if (!line.count(words) || !line.key(1, step.keyCode)) {
                return false;
            }
            // The key as the script wrote it is kept for describe(); keyCode has the number.
            step.text = line.word(1);
            return !hold || line.wholeNumber(2, 1, 100000, "frames", step.frames);
        }
        if (word == "click" || word == "close" || word == "set") {
            step.kind = word == "click" ? StepKind::click : word == "close" ? StepKind::close : StepKind::set;
            if (count < 2) {
                return line.missing();
            }
            step.text = line.word(1);
            std::size_t next = 2;
            // close takes no @N, so it returns before occurrence() could accept one.
            if (step.kind == StepKind::close) {
                return line.count(2);
            }
            if (!line.occurrence(next, step.occurrence)) {
                return false;
            }
            if (step.kind == StepKind::click) {
                return next == count || line.unexpected(next);
            }
            for (; next < count; ++next) {
                step.values.push_back(line.word(next));
            }
            // The text is given because missing() stops at the form's first optional word, [@N],
            // and would find nothing lacking here.
            return !step.values.empty() || line.missing("a VALUE after the label");
        }
        if (word == "move" || word == "turn") {
            const bool move = word == "move";
            step.kind = move ? StepKind::move : StepKind::turn;
            if (count < 3) {
                return line.missing();
            }
            step.text = line.word(1);
            // choice() runs first, so a wrong direction is reported ahead of a bad amount. over()
            // may rely on the three words checked above.
            return line.choice(1) && line.number(2, move ? "of metres" : "of degrees", step.amount) &&
                   line.over(step.frames);
        }
        if (word == "place") {
            step.kind = StepKind::place;
            if (!line.count(4)) {
                return false;
            }
            step.text = line.word(1);
            return line.number(2, "for X", step.x) && line.number(3, "for Y", step.y);
        }
        if (word == "scroll") {
            step.kind = StepKind::scroll;
            if (!line.count(4) || !line.choice(2)) {
                return false;
            }
            step.text = line.word(1);
            // The fields are reused for scroll: amount carries the direction, -1 for down and 1
            // for up, and frames the number of notches.
            step.amount = line.word(2) == "down" ? -1.0f : 1.0f;
            return line.wholeNumber(3, 1, 1000, "notches", step.frames);
        }
        if (word == "screenshot") {
            step.kind = StepKind::screenshot;
            if (!line.count(2)) {
                return false;
            }
            step.text = line.word(1);
            return validFileName(step.text) ||
                   line.fault("takes a file name of up to 100 letters, digits, \"-\", \"_\" and \".\", "
                              "not beginning with \".\"",
                              1);
        }
        // expect lights N
        step.kind = StepKind::expectLights;
        int lights = 0;
        // Looked at before the count, so "expect walls" is told that "walls" is unexpected, not
        // that N is lacking.
        if (count > 1 && line.word(1) != "lights") {
            return line.unexpected(1);
        }
        if (!line.count(3) || !line.wholeNumber(2, 0, 100000, "lights", lights)) {
            return false;
        }
        // The number travels in amount; whole numbers up to the limit of 100000 are exact in a
        // float.
        step.amount = static_cast<float>(lights);
        return true;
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
            // Runs parallel to parts, and entry i belongs to word i + 1, so the two arrays and the
            // form must keep the same order.
            float* values[] = {&settings.cameraPosition[0], &settings.cameraPosition[1],
                               &settings.cameraPosition[2], &settings.cameraYawDegrees,
                               &settings.cameraPitchDegrees};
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
                // An empty delay stands for never, which differs from a delay of 0.
                settings.cameraToolsDelay.reset();
                return true;
            }
            float seconds = 0;
            // Plain comparisons are enough here, as toFloat has already refused nan and infinity.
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

// The table lives as long as the program, so the span stays valid for every caller.
std::span<const ScriptCommand> scriptCommands() noexcept {
    return commands;
}

std::optional<ReplayScript> parseScript(const std::string& text, const std::string& name,
                                        std::string& error) {
    // A new Parser for each call, because script_ gathers settings and steps and is never cleared.
    return Parser().parse(text, name, error);
}

std::optional<ReplayScript> loadScript(const std::string& path, std::string& error) {
    // Writes the message and returns nullopt, so each failure below can leave in one statement.
    const auto cannotRead = [&](int number) {
        error = "cannot read the script \"" + path + "\": " + systemReason(number);
        return std::nullopt;
    };
    std::error_code failed;
    // On POSIX systems fopen can open a directory for reading and the failure shows up at the
    // first read, so directories are turned away by name. An error from this check itself is
    // ignored; fopen then reports the trouble.
    if (std::filesystem::is_directory(path, failed)) {
        return cannotRead(EISDIR);
    }
    // Cleared because the C standard does not make fopen set errno; a 0 left afterwards becomes
    // EIO, so the message has a reason.
    errno = 0;
    // Binary mode may leave a carriage return at the end of each line, which tokenize skips as a
    // blank.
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
    // fread gives 0 at the end and on an error alike, so ferror tells them apart. The reason is
    // taken before fclose, which may change errno.
    const int readError = std::ferror(file) != 0 ? (errno != 0 ? errno : EIO) : 0;
    std::fclose(file);
    if (readError != 0) {
        return cannotRead(readError);
    }
    return parseScript(text, path, error);
}

// Labels and window titles are put in quotes; key names and set's values are written bare, even
// when they hold a blank.
std::string describe(const ScriptStep& step) {
    const auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
    // The first widget is the default, so @1 is left out: occurrence 2 gives " @2".
    const auto nth = [&](int occurrence) { return occurrence > 1 ? " @" + std::to_string(occurrence) : ""; };
    std::ostringstream out;
    switch (step.kind) {
    case StepKind::wait:
        out << "wait " << step.frames;
        break;
    case StepKind::press:
        out << "press " << step.text;
        break;
    case StepKind::hold:
        out << "hold " << step.text << ' ' << step.frames;
        break;
    case StepKind::click:
        out << "click " << quoted(step.text) << nth(step.occurrence);
        break;
    case StepKind::close:
        out << "close " << quoted(step.text);
        break;
    case StepKind::set:
        out << "set " << quoted(step.text) << nth(step.occurrence);
        for (const std::string& value : step.values) {
            out << ' ' << value;
        }
        break;
    case StepKind::move:
    case StepKind::turn:
        out << (step.kind == StepKind::move ? "move " : "turn ") << step.text << ' ' << step.amount;
        // One frame is what a line without "over" gets, so it is not spelled out.
        if (step.frames > 1) {
            out << " over " << step.frames;
        }
        break;
    case StepKind::place:
        out << "place " << quoted(step.text) << ' ' << step.x << ' ' << step.y;
        break;
    case StepKind::scroll:
        // The sign in amount becomes the word again, and frames is the notch count: -1 and 3 give
        // " down 3".
        out << "scroll " << quoted(step.text) << (step.amount < 0 ? " down " : " up ") << step.frames;
        break;
    case StepKind::screenshot:
        out << "screenshot " << step.text;
        break;
    case StepKind::expectLights:
        // A stream prints a float with six significant digits, so the largest count, 100000, still
        // comes out in full.
        out << "expect lights " << step.amount;
        break;
    }
    return out.str();
}

} // namespace sandbox::program
