// The numbers of a light set as a hand reads them: each float in the fewest digits that read back to the
// very same float, each coordinate in the fewest that read back to the very same fixed-point step, and the
// orientation's angles, as the editor shows them, in a comment beside its quaternion. Sets written with
// longer numbers before load as they did.

#include "light_set_fixture.h"

#include "lights/model/light_editor_fields.h"
#include "lights/model/light_field_access.h"
#include "lightsets/light_sets.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using REDEngine::entLightComponent;
using namespace SolmaraAddon;

// Splits at LF and drops one CR from a line's end, so CRLF text comes out bare. Empty lines stay
// in the result, which lets the caller look at lines[n - 1] as the line really standing before
// line n.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// Cuts at commas and drops the spaces before a number: "1.5, 2" gives "1.5" and "2". An empty
// value gives an empty list, but a blank part between commas makes substr throw, which fails the
// test.
std::vector<std::string> numbersOf(const std::string& value) {
    std::vector<std::string> numbers;
    std::istringstream in(value);
    for (std::string number; std::getline(in, number, ',');) {
        numbers.push_back(number.substr(number.find_first_not_of(' ')));
    }
    return numbers;
}

// The significant digits of a decimal text ("-0.00125" has 3, "6.0535967e-09" 8).
int significantDigits(const std::string& text) {
    // The exponent is cut off first, or the 09 of "6.0535967e-09" would be counted as digits.
    const std::string mantissa = text.substr(0, text.find_first_of("eE"));
    std::string digits;
    for (const char ch : mantissa) {
        if (ch >= '0' && ch <= '9') {
            digits += ch;
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return 1; // zero
    }
    digits.erase(0, first);
    // After a decimal point, zeros at the end count: "1.50" has 3 digits. A needless zero thus
    // makes the text longer than its shortest form, and expectShortest notices.
    if (mantissa.find('.') != std::string::npos) {
        return static_cast<int>(digits.size());
    }
    // Without a point, zeros at the end merely hold places. Were "1900" counted as four digits,
    // the three-digit try "1.9e+03" would read back and fail a text that is already shortest.
    return static_cast<int>(digits.find_last_not_of('0') + 1); // 1900: two
}

// The text reads back as `readsBack` wants, and no text of one significant digit less does.
void expectShortest(const std::string& text, double exact, const std::function<bool(double)>& readsBack) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(readsBack(std::strtod(text.c_str(), nullptr)));
    const int digits = significantDigits(text);
    // One digit cannot be shortened: printf takes a precision of 0 for %g as 1, so the try would
    // be the same text again.
    if (digits > 1) {
        char shorter[512];
        // Rounds the exact value, not the text, to one digit less. For the float nearest 1/7,
        // "0.14285715" reads back, while the seven-digit "0.1428571" gives another float.
        std::snprintf(shorter, sizeof shorter, "%.*g", digits - 1, exact);
        EXPECT_FALSE(readsBack(std::strtod(shorter, nullptr))) << shorter << " reads back too";
    }
}

class TheNumbersOfALightSet : public lightsets_testing::LightSetsInTheGame {};

TEST_F(TheNumbersOfALightSet, AreTheShortestTextsThatReadBackToTheSameFloatsAndSteps) {
    const double factor = game.coordinateFactor();
    for (int i = 0; i < 4; ++i) {
        entLightComponent& light = *createdLight();
        light.lightType = 1;
        // The axes cover ordinary steps, steps next to the lowest 32-bit value, and zero with a
        // few tiny steps.
        light.position[0] = 389683 + i * 1234567;
        light.position[1] = -2147483647 + i;
        light.position[2] = i == 0 ? 0 : 7 * i;
        const float orientation[4] = {0.1f * static_cast<float>(i) + 0.01f, -0.33333334f, 0.70710677f,
                                      6.0535967e-09f};
        std::memcpy(light.orientation, orientation, sizeof orientation);
        // Thirds, sevenths and tenths have no exact binary form, so their floats put the choice of
        // digits to the test.
        light.intensity = 100.0f / 3.0f + static_cast<float>(i);
        light.radius = 0.1f * static_cast<float>(i + 1);
        light.innerAngle = 1.0f / 7.0f;
    }
    ASSERT_THAT(saveLightSet("numbers"), testing::ElementsAre("Solmara Addon: Saved 4 lights as numbers."));
    const std::vector<std::string> lines = linesOf(testing_support::readBytes(lightSetPath("numbers")));

    std::size_t light = 0;
    std::size_t floatsSeen = 0;
    std::set<std::string> floatKeys;
    // The float keys come from the editor's own tables, so a float row added there is checked here
    // without a change to this test.
    for (const auto& table : lightEditorFieldTables) {
        for (const LightEditorField& row : table) {
            if (row.widget == LightWidget::dragFloat || row.widget == LightWidget::inputFloat) {
                floatKeys.insert(row.label);
            }
        }
    }
    floatKeys.insert("Saved intensity");
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (line.rfind("[Light ", 0) == 0) {
            // "[Light 3]" leaves "3]", which stoul reads as 3, so the lines that follow belong to
            // lightList[2]. The list still holds the saved lights at this point.
            light = static_cast<std::size_t>(std::stoul(line.substr(7))) - 1;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string key = line.substr(0, equals);
        const std::vector<std::string> numbers = numbersOf(line.substr(equals + 1));
        const entLightComponent& component = *lightList.at(light).component;
        if (key == "Position") {
            ASSERT_EQ(numbers.size(), 3u);
            for (std::size_t axis = 0; axis < 3; ++axis) {
                const std::int32_t step = component.position[axis];
                // A text is good if it rounds to the same step, so it may be off by less than half
                // a step. With steps of 1/131072, step 389683 is 2.97304534912...: "2.973045"
                // gives 389682.95 and rounds back, "2.97305" gives 389683.61 and lands on 389684.
                expectShortest(numbers[axis], static_cast<double>(step) * factor, [&](double world) {
                    return std::round(world / factor) == static_cast<double>(step);
                });
            }
        } else if (key == "Orientation") {
            ASSERT_EQ(numbers.size(), 4u);
            // The angles' comment is expected on the line directly before; n is unsigned, so n - 1
            // would wrap at 0.
            ASSERT_GT(n, 0u);
            // std::regex: GoogleTest's own regular expressions on Windows know no brackets.
            EXPECT_TRUE(
                std::regex_match(lines[n - 1], std::regex("; Pitch [0-9]+\\.[0-9]{3}, Yaw [0-9]+\\.[0-9]{3}, "
                                                          "Roll [0-9]+\\.[0-9]{3} \\(radians, as the "
                                                          "editor shows them\\)")))
                << lines[n - 1];
            for (std::size_t part = 0; part < 4; ++part) {
                const float value = component.orientation[part];
                expectShortest(numbers[part], value,
                               [&](double read) { return static_cast<float>(read) == value; });
                ++floatsSeen;
            }
        } else if (floatKeys.count(key) != 0) {
            ASSERT_EQ(numbers.size(), 1u) << key;
            // The value is taken from the text itself, so this branch tests the length of the
            // text; the light's own bytes are compared after the load below.
            const float value = std::strtof(numbers[0].c_str(), nullptr);
            // Read back as the very float the light holds, and in no fewer digits.
            expectShortest(numbers[0], value, [&](double read) { return static_cast<float>(read) == value; });
            ++floatsSeen;
        }
    }
    // Keeps the loop from passing because it matched no keys: the orientations give 16 floats, so
    // at least 64 must come from the other float fields.
    EXPECT_GE(floatsSeen, 4u * 20u);

    // And they read back: the very steps and floats.
    std::vector<std::vector<std::uint8_t>> before;
    // The bytes are copied before clearLights empties the list, as the records' pointers cannot be
    // relied on afterwards.
    for (const LightRecord& record : lightList) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(record.component);
        before.emplace_back(bytes, bytes + sandbox::StandInGame::lightInstanceSize);
    }
    clearLights();
    ASSERT_THAT(loadLightSet("numbers"),
                testing::ElementsAre("Solmara Addon: Loaded 4 lights from numbers."));
    for (std::size_t i = 0; i < before.size(); ++i) {
        const entLightComponent& loaded = *lightList[i].component;
        EXPECT_EQ(std::memcmp(loaded.position, before[i].data() + offsetof(entLightComponent, position),
                              sizeof loaded.position),
                  0);
        // Beside the position, the range from lightAspectsBegin to lightAspectsEnd is compared;
        // bytes outside these two may differ between the old light and the loaded one.
        EXPECT_EQ(std::memcmp(reinterpret_cast<const std::uint8_t*>(&loaded) + REDEngine::lightAspectsBegin,
                              before[i].data() + REDEngine::lightAspectsBegin,
                              REDEngine::lightAspectsEnd - REDEngine::lightAspectsBegin),
                  0);
    }
}

// A set written with each coordinate in full, as sets were before, loads the same steps as its short form.
TEST_F(TheNumbersOfALightSet, OfASetWrittenBeforeInFullLoadAsTheShortOnes) {
    // No save runs in this test before the file is written, so the folder is made here.
    std::filesystem::create_directories(lightSetFolder);
    testing_support::writeBytes(
        lightSetPath("full"),
        "[Light 1]\r\nType=Point\r\nPosition=2.9730453491210938, 0.46227264404296875, "
        "0.9315414428710938\r\nOrientation=-0.06975654, 6.0535967e-09, "
        "4.8894435e-08, 0.997564\r\n"
        "[Light 2]\r\nType=Point\r\nPosition=2.973045, 0.46227, 0.93154\r\n"
        "\r\n; Pitch 6.144, Yaw 0.000, Roll 0.000 (radians, as the editor shows them)\r\n"
        "Orientation=-0.06975654, 6.0535967e-09, 4.8894435e-08, 0.997564\r\n");
    ASSERT_THAT(loadLightSet("full"), testing::ElementsAre("Solmara Addon: Loaded 2 lights from full."));
    ASSERT_EQ(lightList.size(), 2u);
    // Both spellings must give these steps: at 1/131072 a step, 0.46227 is 60590.65 and rounds to
    // 60591, and 0.93154 is 122098.81 and rounds to 122099.
    const std::int32_t expected[3] = {389683, 60591, 122099};
    for (const LightRecord& record : lightList) {
        EXPECT_EQ(std::memcmp(record.component->position, expected, sizeof expected), 0);
        EXPECT_EQ(record.component->orientation[3], 0.997564f);
    }
}

} // namespace
