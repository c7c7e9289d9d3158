/*
 * Splits a script line into words and turns single words into numbers or key codes; it also takes
 * a command's form apart to list the choices it offers. The functions share no state and report
 * failure by their return value, leaving the wording of the error to LineReader, which builds on
 * them.
 */
#include "sandbox/app/script/script_line.h"

#include "settings/key_names.h"

#include <cctype>
#include <cmath>

namespace sandbox::app {

// Words are appended to tokens, which is not cleared first, and those read before an unclosed
// quote stay in it. Quotes and # count only where a word would begin: a#b is one word, and "a"b
// gives two.
std::size_t tokenize(const std::string& line, std::vector<Token>& tokens) {
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++at;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // Kept for the error, counted from 1: in the line key "a the quote is at index 4, so 5
            // is returned.
            const std::size_t column = at + 1;
            Token token{"", true};
            ++at;
            bool closed = false;
            while (at < line.size()) {
                // A backslash before any other character is kept as it is, so "a\b" holds all
                // three characters.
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
            while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at])) == 0) {
                token.text += line[at++];
            }
            tokens.push_back(std::move(token));
        }
    }
    return 0;
}

// The whole text has to be a number: 3m fails at the m, although value has then already become 3.
// from_chars also accepts inf and nan, which isfinite turns away.
bool toFloat(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool toInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

namespace {

bool sameWithoutCase(const std::string& a, const char* b) {
    const std::string other(b);
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

bool keyByName(const std::string& text, unsigned& code) {
    // Skips code 0 and codes with an empty name, so empty text matches no key. The lowest matching
    // code wins, and code is left alone when none does.
    for (unsigned candidate = 1; candidate < SolmaraAddon::keyNames.size(); ++candidate) {
        if (SolmaraAddon::keyNames[candidate][0] != '\0' &&
            sameWithoutCase(text, SolmaraAddon::keyNames[candidate])) {
            code = candidate;
            return true;
        }
    }
    return false;
}

std::vector<std::string> alternatives(const char* form, std::size_t wordIndex) {
    std::istringstream words(form);
    std::string word;
    for (std::size_t i = 0; i <= wordIndex && words >> word; ++i) {
    }
    std::vector<std::string> choices;
    std::istringstream parts(word);
    for (std::string part; std::getline(parts, part, '|');) {
        choices.push_back(part);
    }
    return choices;
}

std::string oneOf(const std::vector<std::string>& choices) {
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // For three choices the separators are nothing, a comma and "or", giving "a, b or c"; a
        // single choice stands alone.
        text += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
    }
    return text;
}

} // namespace sandbox::app
