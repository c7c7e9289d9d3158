// docs/sandbox-scripts.md against the tables the program reads scripts and options with, so that the
// document names every command, option and key the program knows, and nothing it does not.

#include "sandbox/app/command_line.h"
#include "sandbox/app/script/replay_script.h"
#include "settings/key_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

using namespace sandbox;
using namespace sandbox::app;

// When the file cannot be opened, the stream has nothing to copy and the result is an empty
// string, so the trouble shows up as missing sections and not as a crash.
std::string documentation() {
    std::ifstream file(SOLMARA_SCRIPT_DOCUMENTATION);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The text from the heading "## TITLE" to the next heading of that level.
std::string section(const std::string& text, const std::string& title) {
    // The newlines on both sides make the title match a whole line: a longer heading that merely
    // begins with it does not count.
    const std::size_t start = text.find("\n## " + title + "\n");
    if (start == std::string::npos) {
        ADD_FAILURE() << "no section " << title;
        return "";
    }
    // start + 1 steps over the newline of the section's own heading. A "### " line does not end
    // the section, since the pattern wants a space after the second #.
    const std::size_t end = text.find("\n## ", start + 1);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A std::smatch points into the searched string and does not copy it, so the caller has to keep
// text alive for as long as it uses the results; a temporary from section() would leave them
// dangling.
std::vector<std::smatch> matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()};
}

TEST(ScriptDocumentation, HasAHeadingForEveryCommandInItsFormAndNoOther) {
    const std::string text = documentation();
    std::set<std::string> known;
    for (const ScriptCommand& command : scriptCommands()) {
        known.insert(command.form);
        EXPECT_NE(section(text, command.setting ? "Settings" : "Steps")
                      .find("\n### `" + std::string(command.form) + "`\n"),
                  std::string::npos)
            << command.form;
    }
    for (const std::smatch& heading : matches(text, std::regex("\n### `([^`]+)`\n"))) {
        EXPECT_TRUE(known.contains(heading[1].str())) << "the program knows no " << heading[1];
    }
}

TEST(ScriptDocumentation, ListsEveryOptionAndNoOther) {
    const std::string options = section(documentation(), "The program's options");
    std::set<std::string> known;
    for (const CommandLineOption& option : commandLineOptions()) {
        const std::string written =
            std::string(option.name) + (option.value[0] != '\0' ? " " : "") + option.value;
        known.insert(written);
        EXPECT_NE(options.find("\n- `" + written + "`"), std::string::npos) << written;
    }
    for (const std::smatch& item : matches(options, std::regex("\n- `([^`]+)`"))) {
        EXPECT_TRUE(known.contains(item[1].str())) << "the program knows no " << item[1];
    }
}

TEST(ScriptDocumentation, NamesEveryKeyWithItsCode) {
    std::map<unsigned, std::string> documented;
    const std::string keys = section(documentation(), "Key names");
    for (const std::smatch& key : matches(keys, std::regex("`([^`]+)` \\(0x([0-9A-F]{2})\\)"))) {
        // Base 16 turns the captured digits "1B" into 27, the index of that key in keyNames.
        const unsigned code = static_cast<unsigned>(std::stoul(key[2].str(), nullptr, 16));
        EXPECT_TRUE(documented.emplace(code, key[1].str()).second) << "twice: " << key[0];
    }
    // Codes without a name have an empty string in the table and are left out, so comparing the
    // two maps finds a key missing on either side as well as a wrong name.
    std::map<unsigned, std::string> named;
    for (unsigned code = 0; code < SolmaraAddon::keyNames.size(); ++code) {
        if (SolmaraAddon::keyNames[code][0] != '\0') {
            named.emplace(code, SolmaraAddon::keyNames[code]);
        }
    }
    EXPECT_EQ(documented, named);
}

TEST(ScriptDocumentation, ItsExampleIsAScriptThatReads) {
    const std::string example = section(documentation(), "Example");
    const std::size_t open = example.find("```\n");
    // open + 4 is the first character after the opening fence and its newline; the script handed
    // on ends before the newline in front of the closing fence.
    const std::size_t close = example.find("\n```", open + 4);
    ASSERT_NE(close, std::string::npos);
    const auto script = parseScript(example.substr(open + 4, close - open - 4), "example");
    ASSERT_TRUE(script) << script.error();
    EXPECT_GT(script->steps.size(), 5u);
}

} // namespace
