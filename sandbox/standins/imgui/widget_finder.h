#pragma once

// Finding a widget as a user names it: by its full label ("##" part included) and, where labels repeat under
// different ids (the rows of a list), by which of the widgets with that label in one frame it is. Every
// table of the stand-in host that answers for widgets goes by it: the scripted table's answers and the
// headless session's clicks and values.

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace sandbox {

struct WidgetName {
    std::string label;
    int occurrence = 1; // from 1, in drawing order within a frame

    bool operator==(const WidgetName&) const = default;
};

class WidgetFinder {
public:
    // A window's close box is counted apart from the widgets, under its window's name, and a text apart
    // from both, by what it reads.
    enum class Kind { widget, closeBox, text };

    // One more widget with this label drawn in the frame; which occurrence of the label it is.
    int drawn(Kind kind, std::string_view label);
    int drawn(std::string_view label) { return drawn(Kind::widget, label); }
    // The count starts again.
    void nextFrame() noexcept { counts_.clear(); }

private:
    std::map<std::pair<Kind, std::string>, int> counts_;
};

} // namespace sandbox
