// The stand-in host's real ImGui table (real_imgui_table.h): the 1.90 layout served by Dear ImGui 1.86.
//
// Index of this file:
//   [SECTION] Entries that forward to 1.86 alike
//   [SECTION] The IO object of 1.90's layout
//   [SECTION] The entries that adapt
//   [SECTION] The table

#include "sandbox/standins/imgui/real_imgui_table.h"

#include "diagnostics/printf_format.h"
#include "host/imgui_flags.h"
#include "host/imgui_io.h"
#include "sandbox/standins/imgui/flags_for_1_86.h"
#include "sandbox/standins/imgui/imgui_190_flags.h"
#include "sandbox/standins/imgui/trap_imgui_table.h"

#include <imgui.h>

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace sandbox {
namespace {

using Table = host::ImGuiFunctionTable;
namespace v190 = host::imgui;

// [SECTION] Entries that forward to 1.86 alike
// A value of a 1.90 type as Dear ImGui 1.86 takes it; the other types are alike in both.
::ImVec2 toLibrary(const v190::ImVec2& value) {
    return ::ImVec2(value.x, value.y);
}

template <typename Value>
Value toLibrary(Value value) {
    return value;
}

// An entry whose 1.86 function takes the same arguments: Call names the function, and the entry converts
// the arguments for it.
template <typename Entry>
struct Forwarded;

template <typename Result, typename... Parameters>
struct Forwarded<Result (*)(Parameters...)> {
    template <typename Call>
    static Result entry(Parameters... parameters) {
        return Call{}(toLibrary(parameters)...);
    }
};

// [SECTION] The IO object of 1.90's layout
// A 1.86 value as the 1.90 field of that type holds it: vectors rebuilt, pointers to the opaque font types
// carried over as addresses, the rest converted.
template <typename To, typename From>
To converted(const From& value) {
    if constexpr (std::is_same_v<To, v190::ImVec2>) {
        return v190::ImVec2(value.x, value.y);
    } else if constexpr (std::is_pointer_v<To> && !std::is_same_v<To, From>) {
        return reinterpret_cast<To>(value);
    } else {
        return static_cast<To>(value);
    }
}

// Every declared 1.90 field that 1.86's ImGuiIO has, copied (host/imgui_io.h lists them); the docking
// branch's own stay as they are.
template <typename LibraryIo>
void copyIo(const LibraryIo& from, v190::ImGuiIO& to) {
#define SOLMARA_COPY_IO_FIELD(type, name, offset)                                                            \
    if constexpr (requires { from.name; }) {                                                                 \
        to.name = converted<decltype(to.name)>(from.name);                                                   \
    }
    SOLMARA_IMGUI_IO_FIELDS(SOLMARA_COPY_IO_FIELD, SOLMARA_IMGUI_IO_SKIP)
#undef SOLMARA_COPY_IO_FIELD
}

// The host's IO object of 1.90's layout: filled from Dear ImGui's own on the first GetIO of each frame, and
// its MouseDrawCursor carried back before the frame is rendered.
struct AdaptedIo {
    v190::ImGuiIO fields{};
    unsigned char rest[v190::imguiIoSize - sizeof(v190::ImGuiIO)]{};
};
AdaptedIo adaptedIo;
ImGuiContext* adaptedContext = nullptr;
int adaptedFrame = -1;

bool adaptedThisFrame() {
    return adaptedContext == ImGui::GetCurrentContext() && adaptedFrame == ImGui::GetFrameCount();
}

// [SECTION] The entries that adapt
// The entries that adapt; every other used entry is Forwarded.
template <auto Member>
struct Adapted {};

// The draw list the host's table hands out is Dear ImGui's own, which the add-on only passes back.
::ImDrawList* libraryList(v190::ImDrawList* list) {
    return reinterpret_cast<::ImDrawList*>(list);
}

template <>
struct Adapted<&Table::GetWindowDrawList> {
    static v190::ImDrawList* entry() {
        return reinterpret_cast<v190::ImDrawList*>(ImGui::GetWindowDrawList());
    }
};

template <>
struct Adapted<&Table::GetBackgroundDrawList> {
    static v190::ImDrawList* entry() {
        return reinterpret_cast<v190::ImDrawList*>(ImGui::GetBackgroundDrawList());
    }
};

// The draw list's member functions, which the host's table serves as functions taking the list first.
template <>
struct Adapted<&Table::ImDrawList_AddLine> {
    static void entry(v190::ImDrawList* list, const v190::ImVec2& p1, const v190::ImVec2& p2, ImU32 col,
                      float thickness) {
        libraryList(list)->AddLine(toLibrary(p1), toLibrary(p2), col, thickness);
    }
};

template <>
struct Adapted<&Table::ImDrawList_AddTriangleFilled> {
    static void entry(v190::ImDrawList* list, const v190::ImVec2& p1, const v190::ImVec2& p2,
                      const v190::ImVec2& p3, ImU32 col) {
        libraryList(list)->AddTriangleFilled(toLibrary(p1), toLibrary(p2), toLibrary(p3), col);
    }
};

template <>
struct Adapted<&Table::ImDrawList_AddCircle> {
    static void entry(v190::ImDrawList* list, const v190::ImVec2& center, float radius, ImU32 col,
                      int segments, float thickness) {
        libraryList(list)->AddCircle(toLibrary(center), radius, col, segments, thickness);
    }
};

template <>
struct Adapted<&Table::ImDrawList_AddCircleFilled> {
    static void entry(v190::ImDrawList* list, const v190::ImVec2& center, float radius, ImU32 col,
                      int segments) {
        libraryList(list)->AddCircleFilled(toLibrary(center), radius, col, segments);
    }
};

template <>
struct Adapted<&Table::ImDrawList_AddText> {
    static void entry(v190::ImDrawList* list, const v190::ImVec2& pos, ImU32 col, const char* begin,
                      const char* end) {
        libraryList(list)->AddText(toLibrary(pos), col, begin, end);
    }
};

// 1.90's points are laid out as 1.86's: two floats each.
const ::ImVec2* libraryPoints(const v190::ImVec2* points) {
    static_assert(sizeof(::ImVec2) == sizeof(v190::ImVec2) && alignof(::ImVec2) == alignof(v190::ImVec2));
    return reinterpret_cast<const ::ImVec2*>(points);
}

template <>
struct Adapted<&Table::ImDrawList_AddPolyline> {
    static void entry(v190::ImDrawList* list, const v190::ImVec2* points, int count, ImU32 col,
                      v190::ImDrawFlags flags, float thickness) {
        libraryList(list)->AddPolyline(libraryPoints(points), count, col, flags, thickness);
    }
};

template <>
struct Adapted<&Table::ImDrawList_AddConvexPolyFilled> {
    static void entry(v190::ImDrawList* list, const v190::ImVec2* points, int count, ImU32 col) {
        libraryList(list)->AddConvexPolyFilled(libraryPoints(points), count, col);
    }
};

// 1.90's clipper lives in the add-on's storage and has a context pointer before 1.86's fields: the table
// keeps a 1.86 clipper of its own for it, in its internal data, and copies the fields out after each call.
::ImGuiListClipper* libraryClipper(v190::ImGuiListClipper* clipper) {
    return static_cast<::ImGuiListClipper*>(clipper->TempData);
}

void copyClipper(v190::ImGuiListClipper* clipper) {
    const ::ImGuiListClipper& from = *libraryClipper(clipper);
    clipper->DisplayStart = from.DisplayStart;
    clipper->DisplayEnd = from.DisplayEnd;
    clipper->ItemsCount = from.ItemsCount;
    clipper->ItemsHeight = from.ItemsHeight;
    clipper->StartPosY = from.StartPosY;
}

template <>
struct Adapted<&Table::ConstructImGuiListClipper> {
    static void entry(v190::ImGuiListClipper* clipper) {
        *clipper = v190::ImGuiListClipper{};
        clipper->Ctx = reinterpret_cast<v190::ImGuiContext*>(ImGui::GetCurrentContext());
        clipper->TempData = new ::ImGuiListClipper();
        copyClipper(clipper);
    }
};

template <>
struct Adapted<&Table::DestructImGuiListClipper> {
    static void entry(v190::ImGuiListClipper* clipper) {
        ::ImGuiListClipper* own = libraryClipper(clipper);
        own->End(); // 1.90's destructor ends the clipper; 1.86's asserts that it was ended
        delete own;
        clipper->TempData = nullptr;
    }
};

template <>
struct Adapted<&Table::ImGuiListClipper_Begin> {
    static void entry(v190::ImGuiListClipper* clipper, int items_count, float items_height) {
        libraryClipper(clipper)->Begin(items_count, items_height);
        copyClipper(clipper);
    }
};

template <>
struct Adapted<&Table::ImGuiListClipper_End> {
    static void entry(v190::ImGuiListClipper* clipper) {
        libraryClipper(clipper)->End();
        copyClipper(clipper);
    }
};

template <>
struct Adapted<&Table::ImGuiListClipper_Step> {
    static bool entry(v190::ImGuiListClipper* clipper) {
        const bool more = libraryClipper(clipper)->Step();
        copyClipper(clipper);
        return more;
    }
};

// 1.86 names it ForceDisplayRangeByIndices.
template <>
struct Adapted<&Table::ImGuiListClipper_IncludeItemsByIndex> {
    static void entry(v190::ImGuiListClipper* clipper, int item_begin, int item_end) {
        libraryClipper(clipper)->ForceDisplayRangeByIndices(item_begin, item_end);
    }
};

template <>
struct Adapted<&Table::GetIO> {
    static v190::ImGuiIO& entry() {
        const ::ImGuiIO& io = ImGui::GetIO();
        if (!adaptedThisFrame()) {
            copyIo(io, adaptedIo.fields);
            adaptedContext = ImGui::GetCurrentContext();
            adaptedFrame = ImGui::GetFrameCount();
        }
        return adaptedIo.fields;
    }
};

template <>
struct Adapted<&Table::Begin> {
    static bool entry(const char* name, bool* p_open, v190::ImGuiWindowFlags flags) {
        return ImGui::Begin(name, p_open, flagsFor186::window(flags));
    }
};

template <>
struct Adapted<&Table::BeginPopupModal> {
    static bool entry(const char* name, bool* p_open, v190::ImGuiWindowFlags flags) {
        return ImGui::BeginPopupModal(name, p_open, flagsFor186::window(flags));
    }
};

// 1.90's getter returns the item's text; 1.86's reports it through a pointer.
template <>
struct Adapted<&Table::Combo3> {
    struct Getter {
        const char* (*getter)(void* user_data, int idx);
        void* userData;
    };
    static bool item(void* data, int index, const char** text) {
        const Getter& getter = *static_cast<const Getter*>(data);
        *text = getter.getter(getter.userData, index);
        return *text != nullptr;
    }
    static bool entry(const char* label, int* current_item, const char* (*getter)(void* user_data, int idx),
                      void* user_data, int items_count, int popup_max_height_in_items) {
        Getter adapted{getter, user_data};
        return ImGui::Combo(label, current_item, &item, &adapted, items_count, popup_max_height_in_items);
    }
};

// 1.86's callback data has another layout than 1.90's, and this table does not translate it.
template <>
struct Adapted<&Table::InputText> {
    static bool entry(const char* label, char* buf, size_t buf_size, v190::ImGuiInputTextFlags flags,
                      v190::ImGuiInputTextCallback callback, void* user_data) {
        if (callback != nullptr) {
            std::fputs("the real ImGui table adapts no InputText callback\n", stderr);
            std::abort();
        }
        return ImGui::InputText(label, buf, buf_size, flags, nullptr, user_data);
    }
};

template <>
struct Adapted<&Table::CollapsingHeader> {
    static bool entry(const char* label, v190::ImGuiTreeNodeFlags flags) {
        return ImGui::CollapsingHeader(label, flagsFor186::treeNode(flags));
    }
};

template <>
struct Adapted<&Table::CollapsingHeader2> {
    static bool entry(const char* label, bool* p_visible, v190::ImGuiTreeNodeFlags flags) {
        return ImGui::CollapsingHeader(label, p_visible, flagsFor186::treeNode(flags));
    }
};

// The format and its arguments go on as they came, checked as a format where they came from.
template <>
struct Adapted<&Table::TextV> {
    SOLMARA_PRINTF_FORMAT(1, 0) static void entry(const char* fmt, va_list args) { ImGui::TextV(fmt, args); }
};

template <>
struct Adapted<&Table::SetTooltipV> {
    SOLMARA_PRINTF_FORMAT(1, 0) static void entry(const char* fmt, va_list args) {
        ImGui::SetTooltipV(fmt, args);
    }
};

// 1.86 asks for the backend's own key number, which its key map gives for the few keys it names; a key it
// does not name is never pressed.
template <>
struct Adapted<&Table::IsKeyPressed> {
    static bool entry(v190::ImGuiKey key, bool repeat) {
        namespace from = imgui190::key;
        constexpr std::pair<v190::ImGuiKey, ImGuiKey> named[] = {
            {from::enter, ImGuiKey_Enter}, {from::escape, ImGuiKey_Escape},
            {from::a, ImGuiKey_A},         {from::c, ImGuiKey_C},
            {from::v, ImGuiKey_V},         {from::x, ImGuiKey_X},
            {from::y, ImGuiKey_Y},         {from::z, ImGuiKey_Z}};
        for (const auto& [v190Key, libraryKey] : named) {
            if (v190Key == key) {
                const int index = ImGui::GetKeyIndex(libraryKey);
                return index >= 0 && index < IM_ARRAYSIZE(ImGuiIO::KeysDown) &&
                       ImGui::IsKeyPressed(index, repeat);
            }
        }
        return false;
    }
};

template <>
struct Adapted<&Table::IsItemHovered> {
    static bool entry(v190::ImGuiHoveredFlags flags) {
        return ImGui::IsItemHovered(flagsFor186::hovered(flags));
    }
};

// [SECTION] The table
template <auto Member, typename Call>
constexpr auto served() {
    if constexpr (requires { &Adapted<Member>::entry; }) {
        return &Adapted<Member>::entry;
    } else {
        using Entry = std::remove_cvref_t<decltype(std::declval<Table&>().*Member)>;
        return &Forwarded<Entry>::template entry<Call>;
    }
}

// Where an entry's function is found for Forwarded: Dear ImGui's own, and names for the member functions of
// the draw list and the list clipper, which are all Adapted and never called through here. Templates, so that
// a compiler that looks at the unused call early (clang) finds nothing to refuse before it would be
// instantiated.
namespace library {
using namespace ImGui;
template <typename... Arguments>
void ImDrawList_AddLine(Arguments...) = delete;
template <typename... Arguments>
void ImDrawList_AddTriangleFilled(Arguments...) = delete;
template <typename... Arguments>
void ImDrawList_AddCircle(Arguments...) = delete;
template <typename... Arguments>
void ImDrawList_AddCircleFilled(Arguments...) = delete;
template <typename... Arguments>
void ImDrawList_AddText(Arguments...) = delete;
template <typename... Arguments>
void ImDrawList_AddPolyline(Arguments...) = delete;
template <typename... Arguments>
void ImDrawList_AddConvexPolyFilled(Arguments...) = delete;
template <typename... Arguments>
void ConstructImGuiListClipper(Arguments...) = delete;
template <typename... Arguments>
void DestructImGuiListClipper(Arguments...) = delete;
template <typename... Arguments>
void ImGuiListClipper_Begin(Arguments...) = delete;
template <typename... Arguments>
void ImGuiListClipper_End(Arguments...) = delete;
template <typename... Arguments>
void ImGuiListClipper_Step(Arguments...) = delete;
template <typename... Arguments>
void ImGuiListClipper_IncludeItemsByIndex(Arguments...) = delete;
} // namespace library

Table makeTable() {
    Table table = trapImGuiTable();
#define SOLMARA_IMGUI_ENTRY(slot, member, function, result, parameters, arguments)                           \
    table.member =                                                                                           \
        served<&Table::member, decltype([](auto... values) { return library::function(values...); })>();
#include "host/imgui_table_entries.h"
    return table;
}

} // namespace

const host::ImGuiFunctionTable& realImGuiTable() noexcept {
    static const Table table = makeTable();
    return table;
}

void renderRealImGuiFrame() {
    if (adaptedThisFrame()) {
        ImGui::GetIO().MouseDrawCursor = adaptedIo.fields.MouseDrawCursor;
    }
    ImGui::Render();
}

} // namespace sandbox
