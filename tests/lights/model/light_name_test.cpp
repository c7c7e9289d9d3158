// The names of lights: which texts can be one, and what a light is called with and without one.

#include "lights/model/light_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using SolmaraAddon::LightRecord;

std::string repeated(const std::string& character, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += character;
    }
    return text;
}

struct NameCase {
    const char* what;
    std::string text;
    bool isName;
};

TEST(LightNames, TakeUpToSixtyFourCharactersOfUtf8WithoutControlCharacters) {
    const NameCase cases[] = {
        {"the empty text, no name", "", true},
        {"64 letters", repeated("a", 64), true},
        {"65 letters", repeated("a", 65), false},
        {"64 two-byte characters", repeated("\xC3\xBC", 64), true},  // u with diaeresis
        {"65 two-byte characters", repeated("\xC3\xBC", 65), false}, // 130 bytes, 65 characters
        {"64 four-byte characters", repeated("\xF0\x9F\x92\xA1", 64), true},
        {"63 letters and a three-byte one", repeated("a", 63) + "\xE2\x82\xAC", true},
        {"spaces and punctuation", "Key light (left) #2", true},
        {"a lone lead byte", "Key\xC3", false},
        {"a continuation byte first", "\x80Key", false},
        {"an overlong slash", "\xC0\xAF", false},
        {"a surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"a four-byte form cut short", "\xF0\x9F\x92", false},
        {"a line break", "Key\nlight", false},
        {"a tab", "Key\tlight", false},
        {"a NUL inside", std::string("Key\0light", 9), false},
        {"DEL", "Key\x7F", false},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(SolmaraAddon::isLightName(c.text), c.isName) << c.what;
    }
}

TEST(LightNames, ARefusedNameLeavesTheOldOne) {
    LightRecord record;
    ASSERT_TRUE(SolmaraAddon::setLightName(record, "Key light"));
    EXPECT_FALSE(SolmaraAddon::setLightName(record, repeated("b", 65)));
    EXPECT_EQ(record.name, "Key light");
    ASSERT_TRUE(SolmaraAddon::setLightName(record, ""));
    EXPECT_EQ(record.name, "");
}

TEST(LightNames, TheLabelShowsTheNameAndTheEditorTitleKeepsTheNumberWhateverTheName) {
    LightRecord record;
    record.number = 12;
    EXPECT_EQ(SolmaraAddon::lightLabel(record), "Light 12");
    EXPECT_EQ(SolmaraAddon::editorWindowTitle(record), "Edit light 12##");
    record.name = "Key light";
    EXPECT_EQ(SolmaraAddon::lightLabel(record), "Key light");
    // Dear ImGui knows a window by its title: one that followed the name would be a new window at each key.
    EXPECT_EQ(SolmaraAddon::editorWindowTitle(record), "Edit light 12##");
}

// What the name field takes of a text: the whole of a name, the first 64 characters of a longer paste.
TEST(LightNames, TheFieldTakesANameWholeAndTheFirstSixtyFourCharactersOfALongerPaste) {
    const std::string bulb = "\xF0\x9F\x92\xA1";
    struct Case {
        std::string text;
        std::optional<std::string> taken;
    };
    for (const Case& c :
         {Case{"Key light", "Key light"}, Case{"", ""}, Case{repeated("n", 64), repeated("n", 64)},
          Case{repeated("n", 65), repeated("n", 64)},
          Case{"Rim" + repeated("x", 300), "Rim" + repeated("x", 61)},
          Case{repeated(bulb, 70), repeated(bulb, 64)},
          Case{"Key\tlight" + repeated("x", 70), std::nullopt}, // a control character among the 64
          Case{repeated("n", 64) + "\xFF", repeated("n", 64)},  // past them, it is cut away
          Case{"\xC3", std::nullopt}}) {
        const std::optional<std::string_view> taken = SolmaraAddon::nameTakenFrom(c.text);
        EXPECT_EQ(taken ? std::optional<std::string>(*taken) : std::nullopt, c.taken) << c.text;
    }
}

} // namespace
