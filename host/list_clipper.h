#pragma once

// The host's list clipper, owned for one list in one frame: of a list of items of one height (measured on
// the first item), only those in the window's view are drawn, and the window's cursor is moved past the
// others so that they keep their room and the scroll bar its length. Built and destroyed through the
// host's table; no entry of it returns a struct by value.

#include "host/gui.h"

namespace gui {

class ListClipper {
public:
    explicit ListClipper(int itemsCount) noexcept;
    ~ListClipper();
    ListClipper(const ListClipper&) = delete;
    ListClipper& operator=(const ListClipper&) = delete;

    // Before the first step: these items are drawn whether they are in view or not.
    void include(int first, int end) noexcept;

    // Whether the item is to be drawn. Items are asked in increasing order, each once; the clipper steps on
    // to the next range of items when the item lies past the present one.
    [[nodiscard]] bool drawn(int item) noexcept;

    // Done with the items: the cursor goes below the last one. Asking after this answers false.
    void finish() noexcept;

private:
    ImGuiListClipper clipper_{};
    int stepsLeft_;
    bool stepped_ = false; // the first step was taken
    bool done_ = false;    // the host's last step answered false, or finish() ended it
};

} // namespace gui
