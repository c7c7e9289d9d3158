#include "host/list_clipper.h"

namespace gui {
namespace {

constexpr float heightOfTheFirstItem = -1.0f; // the host measures the first item

} // namespace

ListClipper::ListClipper(int itemsCount) noexcept : stepsLeft_(itemsCount > 0 ? itemsCount + 2 : 1) {
    ConstructImGuiListClipper(&clipper_);
    ImGuiListClipper_Begin(&clipper_, itemsCount, heightOfTheFirstItem);
}

ListClipper::~ListClipper() {
    finish();
    DestructImGuiListClipper(&clipper_);
}

void ListClipper::include(int first, int end) noexcept {
    if (!stepped_ && !done_) {
        ImGuiListClipper_IncludeItemsByIndex(&clipper_, first, end);
    }
}

bool ListClipper::drawn(int item) noexcept {
    // Ranges come in increasing order; one that is empty or already passed is stepped over. There are at
    // most as many ranges as items, and the first item's measuring step: a host answering nonsense cannot
    // keep this going.
    while (!done_ && (!stepped_ || item >= clipper_.DisplayEnd)) {
        stepped_ = true;
        if (stepsLeft_-- == 0) {
            finish();
        } else if (!ImGuiListClipper_Step(&clipper_)) {
            done_ = true; // the last step ends the clipper itself
        }
    }
    return !done_ && item >= clipper_.DisplayStart && item < clipper_.DisplayEnd;
}

void ListClipper::finish() noexcept {
    if (!done_) {
        done_ = true;
        ImGuiListClipper_End(&clipper_);
    }
}

} // namespace gui
