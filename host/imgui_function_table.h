#pragma once

// The host's Dear ImGui function table, as this add-on declares it for itself: one function pointer per
// ImGui function that the add-on draws with, each typed with that function's signature from <imgui.h>.
// Overloads carry a suffix. The add-on calls these only through the forwarders of host/gui.h.

#include <imgui.h>

#include <cstddef>

namespace host {

// The version of the table that the add-on asks the host for.
inline constexpr unsigned int imguiTableVersion = 19000;

struct ImGuiFunctionTable {
    ImGuiIO& (*GetIO)();
    double (*GetTime)();

    bool (*Begin)(const char* name, bool* p_open, ImGuiWindowFlags flags);
    void (*End)();
    void (*SetNextWindowPos)(const ImVec2& pos, ImGuiCond cond, const ImVec2& pivot);
    void (*SetNextWindowSize)(const ImVec2& size, ImGuiCond cond);
    void (*SetNextWindowBgAlpha)(float alpha);
    float (*GetWindowWidth)();

    void (*PushItemWidth)(float item_width);
    void (*PopItemWidth)();
    void (*PushID_Str)(const char* str_id);
    void (*PushID_StrRange)(const char* str_id_begin, const char* str_id_end);
    void (*PushID_Ptr)(const void* ptr_id);
    void (*PushID_Int)(int int_id);
    void (*PopID)();

    void (*Separator)();
    void (*SameLine)(float offset_from_start_x, float spacing);
    void (*NewLine)();
    void (*Spacing)();
    void (*AlignTextToFramePadding)();

    void (*Text)(const char* fmt, ...);
    void (*SetTooltip)(const char* fmt, ...);

    bool (*Button)(const char* label, const ImVec2& size);
    bool (*Checkbox)(const char* label, bool* v);
    bool (*Combo_Array)(const char* label, int* current_item, const char* const items[], int items_count,
                        int popup_max_height_in_items);
    bool (*Combo_ZeroSeparated)(const char* label, int* current_item, const char* items_separated_by_zeros,
                                int popup_max_height_in_items);
    bool (*Combo_Getter)(const char* label, int* current_item,
                         bool (*items_getter)(void* data, int idx, const char** out_text), void* data,
                         int items_count, int popup_max_height_in_items);
    bool (*DragFloat)(const char* label, float* v, float v_speed, float v_min, float v_max,
                      const char* format, ImGuiSliderFlags flags);
    bool (*DragFloat3)(const char* label, float v[3], float v_speed, float v_min, float v_max,
                       const char* format, ImGuiSliderFlags flags);
    bool (*DragInt)(const char* label, int* v, float v_speed, int v_min, int v_max, const char* format,
                    ImGuiSliderFlags flags);
    bool (*SliderFloat)(const char* label, float* v, float v_min, float v_max, const char* format,
                        ImGuiSliderFlags flags);
    bool (*InputText)(const char* label, char* buf, size_t buf_size, ImGuiInputTextFlags flags,
                      ImGuiInputTextCallback callback, void* user_data);
    bool (*InputFloat)(const char* label, float* v, float step, float step_fast, const char* format,
                       ImGuiInputTextFlags flags);
    bool (*InputFloat3)(const char* label, float v[3], const char* format, ImGuiInputTextFlags flags);
    bool (*InputFloat4)(const char* label, float v[4], const char* format, ImGuiInputTextFlags flags);
    bool (*ColorEdit3)(const char* label, float col[3], ImGuiColorEditFlags flags);
    bool (*ColorPicker3)(const char* label, float col[3], ImGuiColorEditFlags flags);
    bool (*CollapsingHeader)(const char* label, ImGuiTreeNodeFlags flags);
    bool (*CollapsingHeader_Visible)(const char* label, bool* p_visible, ImGuiTreeNodeFlags flags);

    bool (*IsItemHovered)(ImGuiHoveredFlags flags);
    bool (*IsItemClicked)(ImGuiMouseButton mouse_button);

    void (*OpenPopup)(const char* str_id, ImGuiPopupFlags popup_flags);
    void (*OpenPopup_ID)(ImGuiID id, ImGuiPopupFlags popup_flags);
    bool (*BeginPopupModal)(const char* name, bool* p_open, ImGuiWindowFlags flags);
    void (*EndPopup)();
    void (*CloseCurrentPopup)();
    void (*SetItemDefaultFocus)();
};

static_assert(sizeof(ImGuiFunctionTable) == 47 * sizeof(void*), "one pointer per function, no padding");
static_assert(offsetof(ImGuiFunctionTable, GetIO) == 0);

} // namespace host
