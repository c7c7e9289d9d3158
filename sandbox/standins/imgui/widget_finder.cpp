/*
 * Counts drawings per kind and label; new keys start from zero.
 */
#include "sandbox/standins/imgui/widget_finder.h"

namespace sandbox {

int WidgetFinder::drawn(Kind kind, std::string_view label) {
    return ++counts_[{kind, std::string(label)}];
}

} // namespace sandbox
