#pragma once

// Thin forwarders to the host's ImGui function table, with Dear ImGui's default arguments. The add-on draws
// only through these, never through ImGui:: directly, so that it and a real Dear ImGui can share a process.

#include "host/imgui_function_table.h"

namespace gui {

// The table the host handed out at attach; every forwarder below goes through it. The host calls the add-on's
// drawing callbacks only after attach has set it.
void setFunctionTable(const host::ImGuiFunctionTable* table) noexcept;
const host::ImGuiFunctionTable& functionTable() noexcept;

inline ImGuiIO& GetIO() {
    return functionTable().GetIO();
}
inline double GetTime() {
    return functionTable().GetTime();
}

inline bool Begin(const char* name, bool* p_open = nullptr, ImGuiWindowFlags flags = 0) {
    return functionTable().Begin(name, p_open, flags);
}
inline void End() {
    functionTable().End();
}
inline void SetNextWindowPos(const ImVec2& pos, ImGuiCond cond = 0, const ImVec2& pivot = ImVec2(0, 0)) {
    functionTable().SetNextWindowPos(pos, cond, pivot);
}
inline void SetNextWindowSize(const ImVec2& size, ImGuiCond cond = 0) {
    functionTable().SetNextWindowSize(size, cond);
}
inline void SetNextWindowBgAlpha(float alpha) {
    functionTable().SetNextWindowBgAlpha(alpha);
}
inline float GetWindowWidth() {
    return functionTable().GetWindowWidth();
}

inline void PushItemWidth(float item_width) {
    functionTable().PushItemWidth(item_width);
}
inline void PopItemWidth() {
    functionTable().PopItemWidth();
}
inline void PushID(const char* str_id) {
    functionTable().PushID_Str(str_id);
}
inline void PushID(const char* str_id_begin, const char* str_id_end) {
    functionTable().PushID_StrRange(str_id_begin, str_id_end);
}
inline void PushID(const void* ptr_id) {
    functionTable().PushID_Ptr(ptr_id);
}
inline void PushID(int int_id) {
    functionTable().PushID_Int(int_id);
}
inline void PopID() {
    functionTable().PopID();
}

inline void Separator() {
    functionTable().Separator();
}
inline void SameLine(float offset_from_start_x = 0.0f, float spacing = -1.0f) {
    functionTable().SameLine(offset_from_start_x, spacing);
}
inline void NewLine() {
    functionTable().NewLine();
}
inline void Spacing() {
    functionTable().Spacing();
}
inline void AlignTextToFramePadding() {
    functionTable().AlignTextToFramePadding();
}

// The format and its arguments reach the host unchanged, as a direct call of ImGui::Text would pass them.
template <typename... Args>
void Text(const char* fmt, Args... args) {
    functionTable().Text(fmt, args...);
}
template <typename... Args>
void SetTooltip(const char* fmt, Args... args) {
    functionTable().SetTooltip(fmt, args...);
}

inline bool Button(const char* label, const ImVec2& size = ImVec2(0, 0)) {
    return functionTable().Button(label, size);
}
inline bool Checkbox(const char* label, bool* v) {
    return functionTable().Checkbox(label, v);
}
inline bool Combo(const char* label, int* current_item, const char* const items[], int items_count,
                  int popup_max_height_in_items = -1) {
    return functionTable().Combo_Array(label, current_item, items, items_count, popup_max_height_in_items);
}
inline bool Combo(const char* label, int* current_item, const char* items_separated_by_zeros,
                  int popup_max_height_in_items = -1) {
    return functionTable().Combo_ZeroSeparated(label, current_item, items_separated_by_zeros,
                                               popup_max_height_in_items);
}
inline bool DragFloat(const char* label, float* v, float v_speed = 1.0f, float v_min = 0.0f,
                      float v_max = 0.0f, const char* format = "%.3f", ImGuiSliderFlags flags = 0) {
    return functionTable().DragFloat(label, v, v_speed, v_min, v_max, format, flags);
}
inline bool DragFloat3(const char* label, float v[3], float v_speed = 1.0f, float v_min = 0.0f,
                       float v_max = 0.0f, const char* format = "%.3f", ImGuiSliderFlags flags = 0) {
    return functionTable().DragFloat3(label, v, v_speed, v_min, v_max, format, flags);
}
inline bool DragInt(const char* label, int* v, float v_speed = 1.0f, int v_min = 0, int v_max = 0,
                    const char* format = "%d", ImGuiSliderFlags flags = 0) {
    return functionTable().DragInt(label, v, v_speed, v_min, v_max, format, flags);
}
inline bool SliderFloat(const char* label, float* v, float v_min, float v_max, const char* format = "%.3f",
                        ImGuiSliderFlags flags = 0) {
    return functionTable().SliderFloat(label, v, v_min, v_max, format, flags);
}
inline bool InputText(const char* label, char* buf, size_t buf_size, ImGuiInputTextFlags flags = 0,
                      ImGuiInputTextCallback callback = nullptr, void* user_data = nullptr) {
    return functionTable().InputText(label, buf, buf_size, flags, callback, user_data);
}
inline bool InputFloat(const char* label, float* v, float step = 0.0f, float step_fast = 0.0f,
                       const char* format = "%.3f", ImGuiInputTextFlags flags = 0) {
    return functionTable().InputFloat(label, v, step, step_fast, format, flags);
}
inline bool InputFloat3(const char* label, float v[3], const char* format = "%.3f",
                        ImGuiInputTextFlags flags = 0) {
    return functionTable().InputFloat3(label, v, format, flags);
}
inline bool InputFloat4(const char* label, float v[4], const char* format = "%.3f",
                        ImGuiInputTextFlags flags = 0) {
    return functionTable().InputFloat4(label, v, format, flags);
}
inline bool ColorEdit3(const char* label, float col[3], ImGuiColorEditFlags flags = 0) {
    return functionTable().ColorEdit3(label, col, flags);
}
inline bool ColorPicker3(const char* label, float col[3], ImGuiColorEditFlags flags = 0) {
    return functionTable().ColorPicker3(label, col, flags);
}
inline bool CollapsingHeader(const char* label, ImGuiTreeNodeFlags flags = 0) {
    return functionTable().CollapsingHeader(label, flags);
}
inline bool CollapsingHeader(const char* label, bool* p_visible, ImGuiTreeNodeFlags flags = 0) {
    return functionTable().CollapsingHeader_Visible(label, p_visible, flags);
}

inline bool IsItemHovered(ImGuiHoveredFlags flags = 0) {
    return functionTable().IsItemHovered(flags);
}
inline bool IsItemClicked(ImGuiMouseButton mouse_button = 0) {
    return functionTable().IsItemClicked(mouse_button);
}

inline void OpenPopup(const char* str_id, ImGuiPopupFlags popup_flags = 0) {
    functionTable().OpenPopup(str_id, popup_flags);
}
inline void OpenPopup(ImGuiID id, ImGuiPopupFlags popup_flags = 0) {
    functionTable().OpenPopup_ID(id, popup_flags);
}
inline bool BeginPopupModal(const char* name, bool* p_open = nullptr, ImGuiWindowFlags flags = 0) {
    return functionTable().BeginPopupModal(name, p_open, flags);
}
inline void EndPopup() {
    functionTable().EndPopup();
}
inline void CloseCurrentPopup() {
    functionTable().CloseCurrentPopup();
}
inline void SetItemDefaultFocus() {
    functionTable().SetItemDefaultFocus();
}

} // namespace gui
