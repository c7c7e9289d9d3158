/*
 * Checks that the gui functions forward to the entries of the installed ImGui function table,
 * filling in default arguments on the way. The fixture puts recording functions into a table and
 * installs it; each test calls a gui function and then reads from the shared record what arrived.
 */
#include "host/gui.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// What the last forwarded call handed to the table.
struct LastCall {
    std::string label;
    // Starts at -1 so that a forwarded size of 0 by 0 differs from one never recorded.
    gui::ImVec2 size{-1, -1};
    float speed = 0, low = 0, high = 0;
    std::string format;
    int items = 0, popupHeight = 0;
    std::string formatted;
} last;

bool recordButton(const char* label, const gui::ImVec2& size) {
    last.label = label;
    last.size = size;
    // True here and false in the other recorders, so the tests see that the result is passed back.
    return true;
}

bool recordDragFloat(const char* label, float*, float speed, float low, float high, const char* format,
                     gui::ImGuiSliderFlags) {
    // Replaces the whole record, so nothing from an earlier call remains.
    last = LastCall{label, {}, speed, low, high, format, 0, 0, ""};
    return false;
}

bool recordCombo(const char* label, int*, const char* const[], int count, int height) {
    last = LastCall{label, {}, 0, 0, 0, "", count, height, ""};
    return false;
}

void recordFormatted(const char* format, va_list args) {
    char text[64];
    // Cuts the text at 63 characters, which is enough for the messages below.
    std::vsnprintf(text, sizeof text, format, args);
    last.format = format;
    last.formatted = text;
}

class GuiForwarders : public testing::Test {
protected:
    void SetUp() override {
        table.Button = &recordButton;
        table.DragFloat = &recordDragFloat;
        table.Combo = &recordCombo;
        table.TextV = &recordFormatted;
        table.SetTooltipV = &recordFormatted;
        gui::setFunctionTable(&table);
    }
    // The table is a member of the fixture and dies with it, so the forwarders must not keep
    // pointing to it.
    void TearDown() override { gui::setFunctionTable(nullptr); }
    // Value-initialised: entries that SetUp does not fill are null, so a test may only call
    // functions whose entry is set there.
    host::ImGuiFunctionTable table{};
};

TEST_F(GuiForwarders, PassDearImGuisDefaultArgumentsToTheTable) {
    EXPECT_TRUE(gui::Button("Create light"));
    EXPECT_EQ(last.label, "Create light");
    EXPECT_EQ(last.size.x, 0.0f);
    EXPECT_EQ(last.size.y, 0.0f);

    float value = 0;
    EXPECT_FALSE(gui::DragFloat("Radius", &value));
    EXPECT_EQ(last.speed, 1.0f);
    EXPECT_EQ(last.low, 0.0f);
    EXPECT_EQ(last.high, 0.0f);
    EXPECT_EQ(last.format, "%.3f");

    const char* const items[] = {"Point", "Spot", "Area"};
    int current = 0;
    gui::Combo("Type", &current, items, 3);
    EXPECT_EQ(last.items, 3);
    EXPECT_EQ(last.popupHeight, -1);
}

TEST_F(GuiForwarders, FormatTextAndTooltipsThroughTheTablesVaListEntries) {
    gui::Text("Light %d", 3);
    // The format arrives unexpanded; the table's entry does the formatting from the va_list.
    EXPECT_EQ(last.format, "Light %d");
    EXPECT_EQ(last.formatted, "Light 3");

    gui::SetTooltip("Hold %s to go %s", "shift", "faster");
    EXPECT_EQ(last.format, "Hold %s to go %s");
    EXPECT_EQ(last.formatted, "Hold shift to go faster");
}

} // namespace
