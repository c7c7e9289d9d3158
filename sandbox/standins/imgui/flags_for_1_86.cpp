/*
 * Turns window, tree node and hover flags numbered as in 1.90 into the bits 1.86 reads, so that
 * the real table's entries can pass the add-on's flags to the library. Each translator is a list
 * of moves given to one shared helper, which keeps whatever bit is not listed. Nothing is stored
 * between calls, so they need no order. The assertions at the end stop the build when a flag that
 * travels untranslated has another number in the library.
 */
#include "sandbox/standins/imgui/flags_for_1_86.h"

#include "host/imgui_flags.h"
#include "sandbox/standins/imgui/imgui_190_flags.h"

#include <imgui.h>

#include <initializer_list>

namespace sandbox::flagsFor186 {
namespace {

namespace v190 = host::imgui;

// A bit of a 1.90 flag value, and where 1.86 has it: at another bit, or nowhere (0). Bits not listed are
// alike in both.
struct Renumbered {
    int from;
    int to;
};

// All sources are cleared before any target is set, because a 1.86 target can be the 1.90 place of
// another flag. noNavInputs goes from 1 << 16 to 1 << 18, where 1.90 has unsavedDocument: in a
// single pass the third move would wipe the bit the first had set.
int renumber(int flags, std::initializer_list<Renumbered> moves) {
    int result = flags;
    for (const Renumbered& move : moves) {
        result &= ~move.from;
    }
    for (const Renumbered& move : moves) {
        // Tests the flags as they came in, not the result, or the 1 << 18 set for noNavInputs
        // would count as unsavedDocument too. A target of 0 adds nothing, which drops the flag.
        if ((flags & move.from) != 0) {
            result |= move.to;
        }
    }
    return result;
}

} // namespace

int window(v190::ImGuiWindowFlags flags) {
    namespace from = imgui190::window;
    // noDocking must be dropped, not left alone: its 1 << 19 means NoNavFocus to 1.86.
    return renumber(flags, {{from::noNavInputs, ImGuiWindowFlags_NoNavInputs},
                            {from::noNavFocus, ImGuiWindowFlags_NoNavFocus},
                            {from::unsavedDocument, ImGuiWindowFlags_UnsavedDocument},
                            {from::noDocking, 0},
                            {from::dockNodeHost, 0},
                            {from::alwaysUseWindowPadding, ImGuiWindowFlags_AlwaysUseWindowPadding}});
}

int treeNode(v190::ImGuiTreeNodeFlags flags) {
    namespace from = imgui190::treeNode;
    // 1.86 has NavLeftJumpsBackHere at 1 << 13, the bit of spanAllColumns, so a spanAllColumns
    // left in place would switch it on.
    return renumber(flags, {{from::spanAllColumns, 0},
                            {from::navLeftJumpsBackHere, ImGuiTreeNodeFlags_NavLeftJumpsBackHere}});
}

// 1.86 has no hover delays.
int hovered(v190::ImGuiHoveredFlags flags) {
    namespace from = imgui190::hovered;
    return renumber(flags, {{from::dockHierarchy, 0},
                            {from::allowWhenOverlappedByWindow, ImGuiHoveredFlags_AllowWhenOverlapped},
                            {from::allowWhenDisabled, ImGuiHoveredFlags_AllowWhenDisabled},
                            {from::noNavOverride, 0},
                            {from::forTooltip, 0},
                            {from::stationary, 0},
                            {from::delayNone, 0},
                            {from::delayShort, 0},
                            {from::delayNormal, 0},
                            {from::noSharedDelay, 0}});
}

// The flags the add-on passes that the tables above leave alone are numbered alike in both versions.
static_assert(v190::windowFlags::noTitleBar == ImGuiWindowFlags_NoTitleBar);
static_assert(v190::windowFlags::noMove == ImGuiWindowFlags_NoMove);
static_assert(v190::windowFlags::alwaysAutoResize == ImGuiWindowFlags_AlwaysAutoResize);
static_assert(v190::windowFlags::noSavedSettings == ImGuiWindowFlags_NoSavedSettings);
// No function here translates colour edit, input text or condition flags, so they depend on equal
// numbers.
static_assert(v190::colorEditFlags::noInputs == ImGuiColorEditFlags_NoInputs);
static_assert(v190::colorEditFlags::noLabel == ImGuiColorEditFlags_NoLabel);
static_assert(v190::inputTextFlags::readOnly == ImGuiInputTextFlags_ReadOnly);
static_assert(v190::cond::once == ImGuiCond_Once);
static_assert(v190::windowFlags::noResize == ImGuiWindowFlags_NoResize);
static_assert(v190::windowFlags::noScrollbar == ImGuiWindowFlags_NoScrollbar);
static_assert(v190::windowFlags::noScrollWithMouse == ImGuiWindowFlags_NoScrollWithMouse);
static_assert(v190::windowFlags::noCollapse == ImGuiWindowFlags_NoCollapse);
static_assert(v190::windowFlags::noBackground == ImGuiWindowFlags_NoBackground);
static_assert(v190::windowFlags::noMouseInputs == ImGuiWindowFlags_NoMouseInputs);
static_assert(v190::windowFlags::noFocusOnAppearing == ImGuiWindowFlags_NoFocusOnAppearing);
static_assert(v190::windowFlags::noBringToFrontOnFocus == ImGuiWindowFlags_NoBringToFrontOnFocus);
// These three are compared with the 1.90 constants, since window() recognises the add-on's flags
// by them.
static_assert(v190::windowFlags::noNavInputs == imgui190::window::noNavInputs);
static_assert(v190::windowFlags::noNavFocus == imgui190::window::noNavFocus);
static_assert(v190::windowFlags::noDocking == imgui190::window::noDocking);
static_assert(v190::mouseCursor::resizeAll == ImGuiMouseCursor_ResizeAll);
static_assert(v190::mouseCursor::hand == ImGuiMouseCursor_Hand);
static_assert(v190::col::text == ImGuiCol_Text);

} // namespace sandbox::flagsFor186
