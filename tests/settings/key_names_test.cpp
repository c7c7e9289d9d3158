/*
 * The table of key names is checked from two sides. One test walks all 256 codes and compares the
 * empty names with a separate list of ranges, so a name added or lost at any code shows up; the
 * other compares chosen codes with their exact text.
 */
#include "settings/key_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SolmaraAddon::keyNames;

// The codes that have no name, as ranges of first and last code.
struct CodeRange {
    // Both ends belong to the range; a single code has first equal to last.
    int first;
    int last;
};
// The ranges do not overlap and cover 100 codes; naming a code means changing them and both totals
// below.
constexpr CodeRange unnamedCodes[] = {
    {0x00, 0x00}, {0x07, 0x07}, {0x0A, 0x0B}, {0x0E, 0x0F}, {0x15, 0x1A}, {0x1C, 0x1F},
    {0x2A, 0x2B}, {0x3A, 0x40}, {0x5E, 0x5E}, {0x6C, 0x6C}, {0x88, 0x8F}, {0x92, 0x9F},
    {0xB8, 0xB9}, {0xC1, 0xDA}, {0xE0, 0xE1}, {0xE3, 0xF5}, {0xFC, 0xFC}, {0xFF, 0xFF},
};

bool isUnnamed(int code) {
    for (const CodeRange& range : unnamedCodes) {
        if (code >= range.first && code <= range.last) {
            return true;
        }
    }
    return false;
}

TEST(KeyNames, HoldsANameForExactlyTheNamedCodesAndNeverANullPointer) {
    int named = 0;
    int empty = 0;
    for (int code = 0; code < 256; ++code) {
        const char* name = keyNames[static_cast<std::size_t>(code)];
        // Stops the test here, because the next lines read through the pointer.
        ASSERT_NE(name, nullptr) << "code " << code;
        if (*name == '\0') {
            ++empty;
        } else {
            ++named;
        }
        EXPECT_EQ(*name == '\0', isUnnamed(code)) << "code " << code << " <" << name << ">";
    }
    // 156 + 100 = 256, so each code is counted once.
    EXPECT_EQ(named, 156);
    EXPECT_EQ(empty, 100);
}

struct NameCase {
    // Used as an index without a check, so it must stay below 256.
    std::size_t code;
    const char* name;
};

class KeyName : public testing::TestWithParam<NameCase> {};

TEST_P(KeyName, IsTheTextShownForTheCode) {
    EXPECT_STREQ(keyNames[GetParam().code], GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, KeyName,
    testing::Values(NameCase{0x01, "Left Mouse"}, NameCase{0x0D, "Enter"}, NameCase{0x30, "0"},
                    NameCase{0x39, "9"}, NameCase{0x41, "A"}, NameCase{0x5A, "Z"}, NameCase{0x5F, "Sleep"},
                    NameCase{0x60, "Numpad 0"}, NameCase{0x69, "Numpad 9"}, NameCase{0x6E, "Numpad Decimal"},
                    NameCase{0x70, "F1"}, NameCase{0x72, "F3"}, NameCase{0x87, "F24"},
                    NameCase{0xA0, "Left Shift"}, NameCase{0xB3, "Media Play/Pause"}, NameCase{0xC0, "OEM ~"},
                    NameCase{0xDC, "OEM \\"}, NameCase{0xDE, "OEM '"}, NameCase{0xE2, "OEM <"},
                    NameCase{0xF9, "Erase EOF"}, NameCase{0xFE, "OEM Clear"}));

} // namespace
