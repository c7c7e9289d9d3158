#pragma once

// The words of one line of a replay script, and the readers that check them against the command's form
// (replay_script.h's ScriptCommand) and say in the command's terms what is wrong.

#include "sandbox/app/script/replay_script.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace sandbox::app {

struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line at blanks; "double quotes" hold blanks, \" and \\ inside them stand for themselves, and a
// # outside quotes starts a comment. An unclosed quote gives its column (from 1), else 0.
[[nodiscard]] std::size_t tokenize(const std::string& line, std::vector<Token>& tokens);

[[nodiscard]] bool toFloat(const std::string& text, float& value);
[[nodiscard]] bool toInt(const std::string& text, int& value);
// A key by the name the add-on shows for it, in any case.
[[nodiscard]] bool keyByName(const std::string& text, unsigned& code);
// The alternatives a form offers at one of its words: "down|up" gives down and up.
std::vector<std::string> alternatives(const char* form, std::size_t wordIndex);
// "a, b or c"
std::string oneOf(const std::vector<std::string>& choices);

// One line of a command, read word by word; a reader that finds the line wrong says why (why()), in the
// command's terms.
class LineReader {
public:
    LineReader(const ScriptCommand& command, const std::vector<Token>& tokens)
        : command_(command), tokens_(tokens) {}

    // What the last reader that failed found wrong.
    const std::string& why() const noexcept { return why_; }

    std::size_t size() const noexcept { return tokens_.size(); }
    const std::string& word(std::size_t at) const { return tokens_[at].text; }

    // Exactly count words, the command's own first.
    [[nodiscard]] bool count(std::size_t count) const {
        if (tokens_.size() < count) {
            return missing();
        }
        return tokens_.size() == count || unexpected(count);
    }

    // The form's words that the line lacks, up to its first optional one (or what, when given).
    [[nodiscard]] bool missing(const char* what = nullptr) const {
        std::istringstream words(command_.form);
        std::string word;
        std::string lacking;
        for (std::size_t i = 0; words >> word && !word.starts_with('['); ++i) {
            if (i >= tokens_.size()) {
                lacking += (lacking.empty() ? "" : " ") + word;
            }
        }
        why_ = std::string(command_.name) + " needs " + (what != nullptr ? what : lacking) + ": " +
               command_.form;
        return false;
    }

    [[nodiscard]] bool unexpected(std::size_t at) const {
        why_ = "unexpected " + quoted(at) + ": " + command_.form;
        return false;
    }

    [[nodiscard]] bool wholeNumber(std::size_t at, int lowest, int highest, const std::string& unit,
                                   int& value) const {
        if (!toInt(word(at), value)) {
            return fault("needs a whole number of " + unit, at);
        }
        if (value < lowest || value > highest) {
            return fault("needs " + std::to_string(lowest) + " to " + std::to_string(highest) + " " + unit,
                         at);
        }
        return true;
    }

    [[nodiscard]] bool number(std::size_t at, const std::string& what, float& value) const {
        return toFloat(word(at), value) || fault("needs a number " + what, at);
    }

    // A key by the name the add-on shows for it, or as a code: 0x72.
    [[nodiscard]] bool key(std::size_t at, unsigned& code) const {
        const std::string& text = word(at);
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
    [[nodiscard]] bool unquotedKeyName(std::size_t from, std::size_t to) const {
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
    [[nodiscard]] bool choice(std::size_t at) const {
        const std::vector<std::string> choices = alternatives(command_.form, at);
        return std::find(choices.begin(), choices.end(), word(at)) != choices.end() ||
               fault("goes " + oneOf(choices), at);
    }

    // "@N" after a label: which of the widgets that share it; none is the first.
    [[nodiscard]] bool occurrence(std::size_t& next, int& value) const {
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
    [[nodiscard]] bool over(int& frames) const {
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
        return wholeNumber(4, 1, 100000, "frames after over", frames) && count(5);
    }

    // "COMMAND needs ..., got "WORD"", and what follows.
    [[nodiscard]] bool fault(const std::string& needs, std::size_t at, const std::string& after = "") const {
        why_ = std::string(command_.name) + " " + needs + ", got " + quoted(at) + after;
        return false;
    }

private:
    std::string quoted(std::size_t at) const { return "\"" + word(at) + "\""; }

    const ScriptCommand& command_;
    const std::vector<Token>& tokens_;
    mutable std::string why_;
};

} // namespace sandbox::app
