#pragma once

// The ImGui table the add-on draws with in a replay: the headless session's (real Dear ImGui, with every
// widget located so that clicks go to it through ImGui's mouse input), with two additions. A widget can be
// given a new value, as a user would type it in: on the next frame that draws it, the widget is drawn, its
// value becomes the one asked for and it reports a change. And the texts drawn in a frame are noted, so the
// summary and the tests can read what the add-on showed.

#include "host/imgui_function_table.h"

#include <string>
#include <vector>

namespace sandbox::program {

class WidgetDriver {
public:
    // Wraps the members of this table; the table's plain function pointers report to the driver that last
    // began a frame.
    explicit WidgetDriver(const host::ImGuiFunctionTable& located);
    ~WidgetDriver();
    WidgetDriver(const WidgetDriver&) = delete;
    WidgetDriver& operator=(const WidgetDriver&) = delete;

    const host::ImGuiFunctionTable& table() const noexcept { return table_; }

    void beginFrame();

    // The occurrence-th widget with this label in a frame gets these values: numbers (as many as the
    // widget holds), on or off for a checkbox, an item's name or number for a combo box, the text for a text
    // field (the values joined by blanks).
    void setValue(std::string label, int occurrence, std::vector<std::string> values);
    bool settingPending() const noexcept { return pending_; }
    // Why the last value could not be given to its widget; empty when it was.
    const std::string& settingError() const noexcept { return error_; }

    // The texts and the buttons' labels drawn in the last frame, in order.
    const std::vector<std::string>& texts() const noexcept { return texts_; }
    const std::vector<std::string>& buttons() const noexcept { return buttons_; }

    struct Hooks;

private:
    host::ImGuiFunctionTable table_;
    std::string label_;
    int occurrence_ = 1;
    std::vector<std::string> values_;
    bool pending_ = false;
    std::string error_;
    std::vector<std::string> texts_;
    std::vector<std::string> drawingTexts_;
    std::vector<std::string> buttons_;
    std::vector<std::string> drawingButtons_;
    std::vector<std::pair<std::string, int>> seen_; // labels drawn this frame, with their counts
};

} // namespace sandbox::program
