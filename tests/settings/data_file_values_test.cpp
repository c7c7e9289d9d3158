/*
 * These tests cover reading and changing values in memory, without a settings file. Text is stored
 * as given, and GetInt turns it into a number in two steps that are also tested alone: the leading
 * integer is parsed with saturation to 64 bits, then its low 32 bits are taken as a signed number.
 * Lookups ignore case in key and section names, and -1 stands for a value that is not there.
 */
#include "settings/data_file.h"
#include "settings/leading_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

// These objects end changed and without a file name, so each one's end reports that it cannot save; that
// rule has its own tests, here the reports are kept off the test output.
class SilencedReports : public testing::Test {
protected:
    // The capture spans the whole test body, so it is still on when the local CDataFile of a test
    // ends and prints its report.
    void SetUp() override { testing::internal::CaptureStdout(); }
    void TearDown() override { testing::internal::GetCapturedStdout(); }
};

struct IntCase {
    std::string value;
    std::int32_t expected;
};

// Blanks other than the space are shown as their codes, so test listings stay one line each.
void PrintTo(const IntCase& testCase, std::ostream* out) {
    *out << '<';
    for (const char ch : testCase.value) {
        // Bytes above 127 fail this test whether char is signed or not; the cast through unsigned
        // char then keeps their code to two hex digits.
        if (ch >= ' ' && ch <= '~') {
            *out << ch;
        } else {
            *out << "{0x" << std::hex << static_cast<int>(static_cast<unsigned char>(ch)) << std::dec << "}";
        }
    }
    *out << '>';
}

class DataFileGetInt : public SilencedReports, public testing::WithParamInterface<IntCase> {};

TEST_P(DataFileGetInt, ReadsTheLowThirtyTwoBitsOfTheLeadingNumber) {
    CDataFile file;
    // True for each case because none of the values is empty.
    EXPECT_TRUE(file.SetValue("k", GetParam().value, "", ""));
    EXPECT_EQ(file.GetInt("k", ""), GetParam().expected) << "value <" << GetParam().value << ">";
}

// Parsing skips leading blanks, takes one sign and stops at the first character that is no digit,
// so "0x10" gives 0 and "- 5" gives 0. 4294967338 is 2^32 + 42, of which the low 32 bits leave 42.
// A saturated maximum has its low 32 bits all set and gives -1; a saturated minimum has them all
// clear and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Values, DataFileGetInt,
    testing::Values(IntCase{"1912602624", 1912602624}, IntCase{"0", 0}, IntCase{"42", 42}, IntCase{"+7", 7},
                    IntCase{"-5", -5}, IntCase{"-1", -1}, IntCase{" \t\v\f\r\n12", 12}, IntCase{"42abc", 42},
                    IntCase{"12 34", 12}, IntCase{"0x10", 0}, IntCase{"abc", 0}, IntCase{"-", 0},
                    IntCase{"- 5", 0}, IntCase{"+-5", 0}, IntCase{"2147483647", 2147483647},
                    IntCase{"2147483648", std::numeric_limits<std::int32_t>::min()},
                    IntCase{"3221225472", -1073741824}, // the bit pattern 0xC0000000
                    IntCase{"3221291008", static_cast<std::int32_t>(-1073676288)}, IntCase{"4294967295", -1},
                    IntCase{"4294967296", 0}, IntCase{"4294967338", 42},
                    // Beyond the 64-bit range the value saturates before its low bits are taken; wrapping
                    // would give 42 for both of these.
                    IntCase{"18446744073709551658", -1}, IntCase{"-18446744073709551574", 0},
                    IntCase{"99999999999999999999999999", -1}, IntCase{"-99999999999999999999999999", 0}));

using DataFileLookup = SilencedReports;

// A stored "-1" or "4294967295" also reads as -1, so a caller cannot tell these from a missing key
// by the result alone.
TEST_F(DataFileLookup, GetIntGivesMinusOneWhenThereIsNoValue) {
    CDataFile file;
    EXPECT_TRUE(file.SetValue("k", "5", "", "S"));
    EXPECT_EQ(file.GetInt("missing", "S"), -1);
    EXPECT_EQ(file.GetInt("k", "missing"), -1);
    // An empty section name means the unnamed section, not a search through all of them.
    EXPECT_EQ(file.GetInt("k", ""), -1);
    // The key stays but its value is empty, which counts as no value; text without digits, such as
    // "abc", gives 0 instead.
    EXPECT_TRUE(file.SetValue("k", "", "", "S"));
    EXPECT_EQ(file.GetInt("k", "S"), -1);
}

TEST(LeadingInteger, SaturatesAtTheEndsOfTheSixtyFourBitRange) {
    using settings_text::parseLeadingInteger;
    constexpr auto maximum = std::numeric_limits<std::int64_t>::max();
    constexpr auto minimum = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(parseLeadingInteger("9223372036854775807"), maximum);
    EXPECT_EQ(parseLeadingInteger("9223372036854775808"), maximum);
    // One above the minimum: the negative range reaches one further than the positive, so both
    // neighbours are checked.
    EXPECT_EQ(parseLeadingInteger("-9223372036854775807"), -maximum);
    EXPECT_EQ(parseLeadingInteger("-9223372036854775808"), minimum);
    EXPECT_EQ(parseLeadingInteger("-9223372036854775809"), minimum);
    // Saturation depends on the value, not on the number of digits.
    EXPECT_EQ(parseLeadingInteger("00000000000000000000000000012"), 12);
    EXPECT_EQ(parseLeadingInteger(""), 0);
}

TEST(LeadingInteger, TakesTheLowThirtyTwoBitsAsASignedNumber) {
    using settings_text::lowThirtyTwoBits;
    // 0xC0000000 is 3221225472; less 2^32 that is -1073741824.
    EXPECT_EQ(lowThirtyTwoBits(0xC0000000LL), -1073741824);
    EXPECT_EQ(lowThirtyTwoBits(0x100000005LL), 5);
    EXPECT_EQ(lowThirtyTwoBits(-1), -1);
    EXPECT_EQ(lowThirtyTwoBits(std::numeric_limits<std::int64_t>::max()), -1);
    EXPECT_EQ(lowThirtyTwoBits(std::numeric_limits<std::int64_t>::min()), 0);
    EXPECT_EQ(lowThirtyTwoBits(-2147483648LL), std::numeric_limits<std::int32_t>::min());
}

using DataFileSetValue = SilencedReports;
using DataFileSetInt = SilencedReports;

TEST_F(DataFileSetValue, CreatesTheSectionButNoKeyForAnEmptyValue) {
    CDataFile file;
    // The result tells only about the key: the section is created even though the call returns
    // false.
    EXPECT_FALSE(file.SetValue("k", "", "", "New"));
    ASSERT_NE(file.FindSection("New"), nullptr);
    EXPECT_TRUE(file.FindSection("New")->keys.empty());
    EXPECT_EQ(file.FindKey("k", "New"), nullptr);
}

TEST_F(DataFileSetValue, ReplacesValueAndCommentOfAnExistingKey) {
    CDataFile file;
    EXPECT_TRUE(file.SetValue("Key", "1", "; old", "Main"));
    EXPECT_TRUE(file.SetValue("KEY", "2", "", "MAIN"));
    const DataFileKey* key = file.FindKey("key", "main");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->name, "Key");
    EXPECT_EQ(key->value, "2");
    EXPECT_EQ(key->comment, "");
    // The unnamed section and Main; the call with MAIN added none.
    EXPECT_EQ(file.GetSections().size(), 2u);

    EXPECT_TRUE(file.SetValue("key", "", "", "Main")); // empties it; Save leaves it out
    EXPECT_EQ(file.GetValue("Key", "Main"), "");
}

TEST_F(DataFileSetInt, WritesTheNumberAsUnsignedDecimal) {
    CDataFile file;
    // Above the signed 32-bit maximum; written as signed it would read -1073676288.
    EXPECT_TRUE(file.SetInt("ToggleKey", 3221291008u, "", ""));
    EXPECT_EQ(file.GetValue("ToggleKey", ""), "3221291008");
    // Zero is stored as the text "0", so it remains a value and does not empty the key.
    EXPECT_TRUE(file.SetInt("ToggleKey", 0u, "", ""));
    EXPECT_EQ(file.GetValue("ToggleKey", ""), "0");
}

} // namespace
