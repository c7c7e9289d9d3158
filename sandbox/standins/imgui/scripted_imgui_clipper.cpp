// The scripted table's list clipper (scripted_imgui_entries.h): Dear ImGui 1.90's object in the add-on's
// storage, its steps handing out the items of the scripted view (scripted_imgui_table.h) and those asked to
// be included, in Dear ImGui's order: the first item alone to measure it, then each range once, in order.

#include "sandbox/standins/imgui/scripted_imgui_entries.h"
#include "sandbox/standins/imgui/scripted_imgui_state.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace sandbox::scripted_imgui {

namespace {

// What the table puts in the object's context field: no Dear ImGui context, only something to tell apart.
struct ContextToken {
    int unused = 0;
} contextToken;

std::string range(int begin, int end) {
    return std::to_string(begin) + ".." + std::to_string(end);
}

// The clipper built in this storage, or null with a problem.
Clipper* built(ImGuiListClipper* clipper, const char* call) {
    auto& s = state();
    const auto found = s.clippers.find(clipper);
    if (found == s.clippers.end()) {
        s.problem(std::string(call) + " on a list clipper that was not built");
        return nullptr;
    }
    return &found->second;
}

// The ranges to hand out after the measuring step: the view and the included ranges, sorted and merged.
std::vector<std::pair<int, int>> rangesToHandOut(const Clipper& clipper) {
    const auto& s = state();
    std::vector<std::pair<int, int>> ranges = clipper.included;
    const long long viewEnd = static_cast<long long>(s.firstItemInView) + s.itemsInView;
    ranges.emplace_back(s.firstItemInView, static_cast<int>(std::min<long long>(viewEnd, clipper.items)));
    for (auto& [begin, end] : ranges) {
        begin = std::clamp(begin, 0, clipper.items);
        end = std::clamp(end, begin, clipper.items);
    }
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& next : ranges) {
        if (next.first == next.second) {
            continue;
        }
        if (!merged.empty() && next.first <= merged.back().second) {
            merged.back().second = std::max(merged.back().second, next.second);
        } else {
            merged.push_back(next);
        }
    }
    return merged;
}

void endClipper(ImGuiListClipper* object, Clipper& clipper) {
    clipper.ended = true;
    object->DisplayStart = object->DisplayEnd = clipper.items;
}

} // namespace

void ConstructImGuiListClipper(ImGuiListClipper* clipper) {
    auto& s = state();
    s.record("ConstructImGuiListClipper");
    if (s.clippers.contains(clipper)) {
        s.problem("a list clipper built again in the storage of one not destroyed");
    }
    *clipper = ImGuiListClipper{};
    clipper->Ctx = reinterpret_cast<ImGuiContext*>(&contextToken);
    clipper->ItemsCount = -1;
    s.clippers[clipper] = Clipper{};
}

void DestructImGuiListClipper(ImGuiListClipper* clipper) {
    auto& s = state();
    s.record("DestructImGuiListClipper");
    if (built(clipper, "DestructImGuiListClipper") != nullptr) {
        s.clippers.erase(clipper);
    }
}

void ImGuiListClipper_Begin(ImGuiListClipper* clipper, int items_count, float items_height) {
    auto& s = state();
    s.record("ImGuiListClipper_Begin items=" + std::to_string(items_count) +
             " height=" + transcript::number(items_height));
    if (s.scopes.size() == 1) {
        s.problem("a list clipper begun outside any window");
    }
    if (Clipper* found = built(clipper, "ImGuiListClipper_Begin")) {
        *found = Clipper{};
        found->items = std::max(items_count, 0);
        found->begun = true;
        clipper->ItemsCount = items_count;
        clipper->ItemsHeight = items_height;
        clipper->DisplayStart = -1;
        clipper->DisplayEnd = 0;
    }
}

void ImGuiListClipper_End(ImGuiListClipper* clipper) {
    state().record("ImGuiListClipper_End");
    if (Clipper* found = built(clipper, "ImGuiListClipper_End")) {
        endClipper(clipper, *found);
    }
}

bool ImGuiListClipper_Step(ImGuiListClipper* clipper) {
    auto& s = state();
    Clipper* found = built(clipper, "ImGuiListClipper_Step");
    if (found == nullptr || !found->begun || found->ended) {
        if (found != nullptr) {
            s.problem("ImGuiListClipper_Step on a list clipper not begun or already ended");
        }
        s.record("ImGuiListClipper_Step false");
        return false;
    }
    Clipper& c = *found;
    if (c.steps++ == 0) {
        if (c.items > 0) { // the first item, alone, to measure the height of one
            clipper->DisplayStart = 0;
            clipper->DisplayEnd = c.displayedEnd = 1;
            clipper->ItemsHeight = 1.0f;
            s.record("ImGuiListClipper_Step " + range(0, 1));
            return true;
        }
    } else if (c.steps == 2) {
        c.ranges = rangesToHandOut(c);
    }
    while (!c.ranges.empty()) {
        const std::pair<int, int> next = c.ranges.front();
        c.ranges.erase(c.ranges.begin());
        const int begin = std::max(next.first, c.displayedEnd);
        if (begin < next.second) {
            clipper->DisplayStart = begin;
            clipper->DisplayEnd = c.displayedEnd = next.second;
            s.record("ImGuiListClipper_Step " + range(begin, next.second));
            return true;
        }
    }
    s.record("ImGuiListClipper_Step false"); // the last step ends the clipper
    endClipper(clipper, c);
    return false;
}

void ImGuiListClipper_IncludeItemsByIndex(ImGuiListClipper* clipper, int item_begin, int item_end) {
    auto& s = state();
    s.record("ImGuiListClipper_IncludeItemsByIndex " + range(item_begin, item_end));
    if (Clipper* found = built(clipper, "ImGuiListClipper_IncludeItemsByIndex")) {
        if (found->steps > 0) {
            s.problem("ImGuiListClipper_IncludeItemsByIndex after the first step");
        }
        found->included.emplace_back(item_begin, item_end);
    }
}

} // namespace sandbox::scripted_imgui
