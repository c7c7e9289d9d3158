#include "sandbox/program/replay_script.h"

#include "settings/key_names.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace sandbox::program {
namespace {

struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line at blanks; "double quotes" hold blanks, \" and \\ inside them stand for themselves, and a
// # outside quotes starts a comment. False for an unclosed quote.
bool tokenize(const std::string& line, std::vector<Token>& tokens) {
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++at;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token token{"", true};
            ++at;
            bool closed = false;
            while (at < line.size()) {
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
                return false;
            }
            tokens.push_back(std::move(token));
        } else {
            Token token;
            while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at])) == 0) {
                token.text += line[at++];
            }
            tokens.push_back(std::move(token));
        }
    }
    return true;
}

bool toFloat(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool toInt(const std::string& text, int& value, int lowest, int highest) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= lowest && value <= highest;
}

bool sameWithoutCase(const std::string& a, const char* b) {
    const std::string other(b);
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A key by the name the add-on shows for it, or as a code: 0x72.
bool toKeyCode(const std::string& text, unsigned& code) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data() + 2, end, code, 16);
        return ec == std::errc() && ptr == end && code > 0 && code < 256;
    }
    for (unsigned candidate = 1; candidate < SolmaraAddon::keyNames.size(); ++candidate) {
        if (SolmaraAddon::keyNames[candidate][0] != '\0' &&
            sameWithoutCase(text, SolmaraAddon::keyNames[candidate])) {
            code = candidate;
            return true;
        }
    }
    return false;
}

// "@N" after a label: which of the widgets that share it.
bool takeOccurrence(const std::vector<Token>& tokens, std::size_t& next, int& occurrence) {
    if (next < tokens.size() && !tokens[next].quoted && tokens[next].text.starts_with('@')) {
        if (!toInt(tokens[next].text.substr(1), occurrence, 1, 1000)) {
            return false;
        }
        ++next;
    }
    return true;
}

// "over FRAMES" at the end of a move or turn.
bool takeOver(const std::vector<Token>& tokens, std::size_t next, int& frames) {
    if (next == tokens.size()) {
        frames = 1;
        return true;
    }
    return next + 2 == tokens.size() && tokens[next].text == "over" &&
           toInt(tokens[next + 1].text, frames, 1, 100000);
}

class Parser {
public:
    std::optional<ReplayScript> parse(const std::string& text, std::string& error) {
        std::istringstream lines(text);
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            std::vector<Token> tokens;
            if (!tokenize(line, tokens)) {
                error = "line " + std::to_string(number) + ": a quote is not closed";
                return std::nullopt;
            }
            if (tokens.empty()) {
                continue;
            }
            std::string why;
            if (!parseLine(tokens, number, why)) {
                error = "line " + std::to_string(number) + ": " + why;
                return std::nullopt;
            }
        }
        return script_;
    }

private:
    bool parseLine(const std::vector<Token>& tokens, int line, std::string& why) {
        const std::string& word = tokens[0].text;
        const std::size_t count = tokens.size();
        if (isSetting(word)) {
            if (!script_.steps.empty()) {
                why = "\"" + word + "\" is a setting and belongs before the first step";
                return false;
            }
            return parseSetting(tokens, why);
        }
        ScriptStep step;
        step.line = line;
        if (word == "wait" && count == 2 && toInt(tokens[1].text, step.frames, 0, 1000000)) {
            step.kind = StepKind::wait;
        } else if (word == "press" && count == 2 && toKeyCode(tokens[1].text, step.keyCode)) {
            step.kind = StepKind::press;
            step.text = tokens[1].text;
        } else if (word == "hold" && count == 3 && toKeyCode(tokens[1].text, step.keyCode) &&
                   toInt(tokens[2].text, step.frames, 1, 100000)) {
            step.kind = StepKind::hold;
            step.text = tokens[1].text;
        } else if ((word == "click" || word == "close") && count >= 2) {
            step.kind = word == "click" ? StepKind::click : StepKind::close;
            step.text = tokens[1].text;
            std::size_t next = 2;
            if (!takeOccurrence(tokens, next, step.occurrence) || next != count) {
                why = "expected " + word + " \"LABEL\"" + (word == "click" ? " [@N]" : "");
                return false;
            }
        } else if (word == "set" && count >= 3) {
            step.kind = StepKind::set;
            step.text = tokens[1].text;
            std::size_t next = 2;
            if (!takeOccurrence(tokens, next, step.occurrence) || next == count) {
                why = "expected set \"LABEL\" [@N] VALUE...";
                return false;
            }
            for (; next < count; ++next) {
                step.values.push_back(tokens[next].text);
            }
        } else if (word == "move" && count >= 3) {
            step.kind = StepKind::move;
            step.text = tokens[1].text;
            const bool known = step.text == "forward" || step.text == "back" || step.text == "right" ||
                               step.text == "left" || step.text == "up" || step.text == "down";
            if (!known || !toFloat(tokens[2].text, step.amount) || !takeOver(tokens, 3, step.frames)) {
                why = "expected move forward|back|right|left|up|down METRES [over FRAMES]";
                return false;
            }
        } else if (word == "turn" && count >= 3) {
            step.kind = StepKind::turn;
            step.text = tokens[1].text;
            const bool known =
                step.text == "left" || step.text == "right" || step.text == "up" || step.text == "down";
            if (!known || !toFloat(tokens[2].text, step.amount) || !takeOver(tokens, 3, step.frames)) {
                why = "expected turn left|right|up|down DEGREES [over FRAMES]";
                return false;
            }
        } else if (word == "place" && count == 4 && toFloat(tokens[2].text, step.x) &&
                   toFloat(tokens[3].text, step.y)) {
            step.kind = StepKind::place;
            step.text = tokens[1].text;
        } else if (word == "scroll" && count == 4 && (tokens[2].text == "down" || tokens[2].text == "up") &&
                   toInt(tokens[3].text, step.frames, 1, 1000)) {
            step.kind = StepKind::scroll;
            step.text = tokens[1].text;
            step.amount = tokens[2].text == "down" ? -1.0f : 1.0f;
        } else if (word == "screenshot" && count == 2 && validFileName(tokens[1].text)) {
            step.kind = StepKind::screenshot;
            step.text = tokens[1].text;
        } else if (word == "expect" && count == 3 && tokens[1].text == "lights") {
            int lights = 0;
            if (!toInt(tokens[2].text, lights, 0, 100000)) {
                why = "expected expect lights N";
                return false;
            }
            step.kind = StepKind::expectLights;
            step.amount = static_cast<float>(lights);
        } else {
            why = "cannot read \"" + word + "\" here";
            return false;
        }
        script_.steps.push_back(std::move(step));
        return true;
    }

    static bool isSetting(const std::string& word) {
        return word == "display" || word == "camera-pose" || word == "camera-tools-delay" ||
               word == "leave-out-site";
    }

    // Letters, digits, '-', '_' and '.', not starting with a dot: the name stays inside the output folder.
    static bool validFileName(const std::string& name) {
        return !name.empty() && name.size() <= 100 && name[0] != '.' &&
               std::all_of(name.begin(), name.end(), [](char c) {
                   return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' ||
                          c == '.';
               });
    }

    bool parseSetting(const std::vector<Token>& tokens, std::string& why) {
        const std::string& word = tokens[0].text;
        ScriptSettings& settings = script_.settings;
        if (word == "display") {
            if (tokens.size() == 3 && toInt(tokens[1].text, settings.width, 64, 4096) &&
                toInt(tokens[2].text, settings.height, 64, 4096)) {
                return true;
            }
            why = "expected display WIDTH HEIGHT (64 to 4096 pixels)";
        } else if (word == "camera-pose") {
            if (tokens.size() == 6 && toFloat(tokens[1].text, settings.cameraPosition[0]) &&
                toFloat(tokens[2].text, settings.cameraPosition[1]) &&
                toFloat(tokens[3].text, settings.cameraPosition[2]) &&
                toFloat(tokens[4].text, settings.cameraYawDegrees) &&
                toFloat(tokens[5].text, settings.cameraPitchDegrees)) {
                return true;
            }
            why = "expected camera-pose X Y Z YAW PITCH";
        } else if (word == "camera-tools-delay") {
            float seconds = 0;
            if (tokens.size() == 2 && tokens[1].text == "never") {
                settings.cameraToolsDelay.reset();
                return true;
            }
            if (tokens.size() == 2 && toFloat(tokens[1].text, seconds) && seconds >= 0 && seconds <= 3600) {
                settings.cameraToolsDelay = seconds;
                return true;
            }
            why = "expected camera-tools-delay SECONDS|never";
        } else if (word == "leave-out-site") {
            if (tokens.size() == 2) {
                settings.leftOutSites.push_back(tokens[1].text);
                return true;
            }
            why = "expected leave-out-site NAME";
        }
        return false;
    }

    ReplayScript script_;
};

} // namespace

std::optional<ReplayScript> parseScript(const std::string& text, std::string& error) {
    return Parser().parse(text, error);
}

std::optional<ReplayScript> loadScript(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the script " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parseScript(text.str(), error);
}

std::string describe(const ScriptStep& step) {
    const auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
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
        if (step.frames > 1) {
            out << " over " << step.frames;
        }
        break;
    case StepKind::place:
        out << "place " << quoted(step.text) << ' ' << step.x << ' ' << step.y;
        break;
    case StepKind::scroll:
        out << "scroll " << quoted(step.text) << (step.amount < 0 ? " down " : " up ") << step.frames;
        break;
    case StepKind::screenshot:
        out << "screenshot " << step.text;
        break;
    case StepKind::expectLights:
        out << "expect lights " << step.amount;
        break;
    }
    return out.str();
}

} // namespace sandbox::program
