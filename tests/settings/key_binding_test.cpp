/*
 * A KeyBinding is tested here in its three roles: naming itself, firing on a key press and
 * capturing a held key. StandInRuntime plays the host: a test sets which codes are held and which
 * went down, and the object records each query in order. Comparing that record fixes which keys
 * are asked about and in what sequence, besides the result. The three roles use different modifier
 * orders: text and capture go Alt, Ctrl, Shift, while the trigger goes Alt, Shift, Ctrl.
 */
#include "sandbox/standins/host/stand_in_runtime.h"
#include "settings/key_binding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using sandbox::StandInRuntime;
using SolmaraAddon::KeyBinding;
using Query = StandInRuntime::Query;
using Queries = StandInRuntime::Queries;

// Leaves the text as a new KeyBinding has it; a test that needs the matching text must have it
// built by updateText or a capture.
KeyBinding binding(std::uint8_t keyCode, bool alt = false, bool ctrl = false, bool shift = false) {
    KeyBinding result;
    result.keyCode = keyCode;
    result.alt = alt;
    result.ctrl = ctrl;
    result.shift = shift;
    return result;
}

// Windows virtual-key codes; those of letters equal their ASCII capitals. The bare numbers 16, 17
// and 18 in the cases below are Shift, Ctrl and Alt.
constexpr std::uint8_t keyF3 = 0x72;
constexpr std::uint8_t keyF5 = 0x74;
constexpr std::uint8_t keyA = 0x41;
constexpr std::uint8_t keyD = 0x44;

struct TextCase {
    KeyBinding binding;
    std::string text;
};

class KeyBindingText : public testing::TestWithParam<TextCase> {};

TEST_P(KeyBindingText, NamesTheModifiersInOrderThenTheKey) {
    KeyBinding shortcut = GetParam().binding;
    // Shows that updateText rebuilds the text instead of adding to what was there.
    shortcut.text = "stale";
    shortcut.updateText();
    EXPECT_EQ(shortcut.text, GetParam().text);
}

// The prompt appears only for code 0 without modifiers. With a modifier, code 0 gives "Alt + "
// with nothing behind it, and so does a code without a name such as 0xFF; alone, 0xFF gives an
// empty text.
INSTANTIATE_TEST_SUITE_P(Shortcuts, KeyBindingText,
                         testing::Values(TextCase{binding(0), "Press a key"}, TextCase{binding(keyF3), "F3"},
                                         TextCase{binding(keyF3, false, true), "Ctrl + F3"},
                                         TextCase{binding(keyA, true, true, true), "Alt + Ctrl + Shift + A"},
                                         TextCase{binding(keyF5, false, true, true), "Ctrl + Shift + F5"},
                                         TextCase{binding(0, true), "Alt + "},
                                         TextCase{binding(0xFF, true), "Alt + "}, TextCase{binding(0xFF), ""},
                                         TextCase{binding(0xA0, false, false, true), "Shift + Left Shift"},
                                         TextCase{binding(0xDC), "OEM \\"},
                                         TextCase{binding(0xC0, true), "Alt + OEM ~"}));

struct TriggerCase {
    const char* name;
    KeyBinding binding;
    // Answers Down queries, while pressed answers Pressed queries; a key can be held without
    // having gone down in this frame.
    std::set<std::uint32_t> held;
    std::set<std::uint32_t> pressed;
    bool fires;
    // The exact sequence expected, so an extra, missing or reordered query fails the case even
    // when the result is right.
    Queries queries;
};

void PrintTo(const TriggerCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class KeyBindingTrigger : public testing::TestWithParam<TriggerCase> {};

TEST_P(KeyBindingTrigger, AsksThePressedKeyThenEachRequiredModifier) {
    StandInRuntime host;
    host.holdOnly(GetParam().held);
    host.pressOnly(GetParam().pressed);
    // Must come before the record is read, since this call makes the queries.
    EXPECT_EQ(GetParam().binding.isTriggered(host.runtime()), GetParam().fires);
    EXPECT_EQ(host.queries(), GetParam().queries);
}

// Each required modifier is asked even when the answer is already settled, as when the key did not
// go down. Modifiers that are not required are not asked, so a plain F3 binding also fires on Ctrl
// + F3.
INSTANTIATE_TEST_SUITE_P(
    Frames, KeyBindingTrigger,
    testing::Values(
        TriggerCase{"F3WhenF3WentDown", binding(keyF3), {keyF3}, {keyF3}, true, {{Query::Pressed, keyF3}}},
        TriggerCase{"NotF3WhileF3IsOnlyHeld", binding(keyF3), {keyF3}, {}, false, {{Query::Pressed, keyF3}}},
        TriggerCase{"F3OnCtrlF3WithoutLookingAtCtrl",
                    binding(keyF3),
                    {17, keyF3},
                    {keyF3},
                    true,
                    {{Query::Pressed, keyF3}}},
        TriggerCase{"NotCtrlF3OnF3Alone",
                    binding(keyF3, false, true),
                    {keyF3},
                    {keyF3},
                    false,
                    {{Query::Pressed, keyF3}, {Query::Down, 17}}},
        TriggerCase{"CtrlF3OnCtrlF3",
                    binding(keyF3, false, true),
                    {17, keyF3},
                    {keyF3},
                    true,
                    {{Query::Pressed, keyF3}, {Query::Down, 17}}},
        TriggerCase{"AllModifiersAskedInTheOrderAltShiftCtrlEvenWhenNothingWentDown",
                    binding(keyA, true, true, true),
                    {16, 17, 18},
                    {},
                    false,
                    {{Query::Pressed, keyA}, {Query::Down, 18}, {Query::Down, 16}, {Query::Down, 17}}},
        TriggerCase{"AllModifiersWithTheKey",
                    binding(keyA, true, true, true),
                    {16, 17, 18, keyA},
                    {keyA},
                    true,
                    {{Query::Pressed, keyA}, {Query::Down, 18}, {Query::Down, 16}, {Query::Down, 17}}},
        TriggerCase{"NotWhenOneOfThreeModifiersIsMissing",
                    binding(keyA, true, true, true),
                    {17, 18, keyA},
                    {keyA},
                    false,
                    {{Query::Pressed, keyA}, {Query::Down, 18}, {Query::Down, 16}, {Query::Down, 17}}},
        TriggerCase{"AnEmptyBindingAsksCodeZero", binding(0), {}, {}, false, {{Query::Pressed, 0}}}),
    [](const testing::TestParamInfo<TriggerCase>& testCase) { return testCase.param.name; });

// The queries of a capture that finds nothing: codes 7 to 255 without 16 to 18, which makes 249 -
// 3 = 246.
Queries everyCapturableCode() {
    Queries queries;
    // The counter is wider than a key code: an 8-bit one would wrap from 255 to 0 and the loop
    // would not end.
    for (std::uint32_t code = 7; code <= 255; ++code) {
        if (code < 16 || code > 18) {
            queries.emplace_back(Query::Down, code);
        }
    }
    return queries;
}

TEST(KeyBindingCapture, AsksEveryCodeFromSevenUpButNeverTheMouseOrTheModifiersAsTheKey) {
    StandInRuntime host;
    // Holds just the codes that the scan leaves out, so the capture must find nothing.
    host.holdOnly({1, 2, 3, 4, 5, 6, 16, 17, 18});
    KeyBinding pending;
    pending.captureHeldKey(host.runtime());
    EXPECT_EQ(host.queries(), everyCapturableCode());
    EXPECT_EQ(pending.keyCode, 0);
    EXPECT_FALSE(pending.alt || pending.ctrl || pending.shift);
    EXPECT_EQ(pending.text, "Press a key");
}

TEST(KeyBindingCapture, TakesTheModifiersHeldWithTheKeyAskedAltCtrlShift) {
    StandInRuntime host;
    host.holdOnly({keyA, 17});
    KeyBinding pending;
    pending.captureHeldKey(host.runtime());
    EXPECT_EQ(pending.keyCode, keyA);
    EXPECT_TRUE(pending.ctrl);
    EXPECT_FALSE(pending.alt || pending.shift);
    EXPECT_EQ(pending.text, "Ctrl + A");

    // The modifiers are asked right after the held key is found, and then the scan goes on with
    // the next code.
    Queries expected = everyCapturableCode();
    // The code of A is in the list, so the search finds it and stepping one past it stays within
    // the vector.
    const auto afterA =
        std::find(expected.begin(), expected.end(), std::pair{Query::Down, std::uint32_t{keyA}}) + 1;
    expected.insert(afterA, {{Query::Down, 18}, {Query::Down, 17}, {Query::Down, 16}});
    EXPECT_EQ(host.queries(), expected);
}

// The scan does not stop at the first hit: A (0x41) is taken first, then overwritten by D (0x44).
TEST(KeyBindingCapture, KeepsTheHighestHeldCode) {
    StandInRuntime host;
    host.holdOnly({keyA, keyD});
    KeyBinding pending;
    pending.captureHeldKey(host.runtime());
    EXPECT_EQ(pending.keyCode, keyD);
    EXPECT_EQ(pending.text, "D");
}

TEST(KeyBindingCapture, TakesTheLeftShiftKeyWithShiftSet) {
    StandInRuntime host;
    // Code 16 only sets the shift flag, while 0xA0 lies outside the skipped codes and becomes the
    // key. That is why the text names Shift twice.
    host.holdOnly({0xA0, 16});
    KeyBinding pending;
    pending.captureHeldKey(host.runtime());
    EXPECT_EQ(pending.keyCode, 0xA0);
    EXPECT_TRUE(pending.shift);
    EXPECT_FALSE(pending.alt || pending.ctrl);
    EXPECT_EQ(pending.text, "Shift + Left Shift");
}

TEST(KeyBindingCapture, KeepsTheCaptureWhenTheKeyIsLetGoAndReplacesItOnAnotherKey) {
    StandInRuntime host;
    KeyBinding pending;
    host.holdOnly({keyF5, 18});
    pending.captureHeldKey(host.runtime());
    EXPECT_EQ(pending.text, "Alt + F5");

    // A frame with nothing held leaves code and modifiers alone, so the user can let go before
    // confirming.
    host.holdOnly({});
    pending.captureHeldKey(host.runtime());
    EXPECT_EQ(pending.keyCode, keyF5);
    EXPECT_TRUE(pending.alt);
    EXPECT_EQ(pending.text, "Alt + F5");

    // A new key replaces the modifiers too: Alt is no longer held and its flag is cleared.
    host.holdOnly({keyA});
    pending.captureHeldKey(host.runtime());
    EXPECT_EQ(pending.keyCode, keyA);
    EXPECT_FALSE(pending.alt);
    EXPECT_EQ(pending.text, "A");
}

TEST(KeyBindingWithoutRuntime, NeitherFiresNorCaptures) {
    KeyBinding shortcut = binding(keyF3, true);
    EXPECT_FALSE(shortcut.isTriggered(nullptr));
    // Without a runtime the key and modifiers stay, but the text is still rebuilt: binding() left
    // it unset and it now reads "Alt + F3".
    shortcut.captureHeldKey(nullptr);
    EXPECT_EQ(shortcut.keyCode, keyF3);
    EXPECT_TRUE(shortcut.alt);
    EXPECT_EQ(shortcut.text, "Alt + F3");
}

} // namespace
