// The host's ImGui function table for Dear ImGui 1.90.0 (version 19000): every entry the add-on uses, at
// its slot, with its 1.90 signature, and the entries between them as gaps by slot range. This list is the
// one place the layout is written; the table's declaration, the gui:: forwarders and the stand-in hosts'
// tables are all made from it. It has no include guard: whoever includes it defines
//
//   SOLMARA_IMGUI_ENTRY(slot, member, function, result, parameters, arguments)
//       member: the table's name for the entry (overloads numbered in declaration order: PushID2, ...);
//       function: Dear ImGui's name for it; parameters with SOLMARA_IMGUI_DEFAULT(value) where Dear ImGui
//       has a default argument; arguments: the parameters' names.
//   SOLMARA_IMGUI_GAP(first, last)            (optional) slots first to last, which the add-on never calls
//   SOLMARA_IMGUI_DEFAULT(value)              (optional) a default argument; nothing when not defined
//
// and the three are undefined again at the end. The types are named as in host/imgui_types.h, unqualified.

#ifndef SOLMARA_IMGUI_GAP
#define SOLMARA_IMGUI_GAP(first, last)
#endif
#ifndef SOLMARA_IMGUI_DEFAULT
// The empty fallback lets one parameter list serve two uses. A function pointer's type can't carry
// default arguments, so the table's declaration leaves this macro undefined and Begin's second
// parameter becomes plain "bool* p_open"; host/gui.h defines it as "= value" first, and the same
// text becomes "bool* p_open = nullptr". A default holding a comma, such as ImVec2(0, 0), still
// counts as one macro argument because its parentheses enclose the comma; a braced {0, 0} would be
// split in two. As the definition is dropped at the end of the list, an includer that wants
// defaults must define it before each include.
#define SOLMARA_IMGUI_DEFAULT(value)
#endif

// clang-format off
SOLMARA_IMGUI_ENTRY(0, GetIO, GetIO, ImGuiIO&, (), ())
SOLMARA_IMGUI_GAP(1, 2)
SOLMARA_IMGUI_ENTRY(3, Begin, Begin, bool,
    (const char* name, bool* p_open SOLMARA_IMGUI_DEFAULT(nullptr), ImGuiWindowFlags flags SOLMARA_IMGUI_DEFAULT(0)),
    (name, p_open, flags))
SOLMARA_IMGUI_ENTRY(4, End, End, void, (), ())
SOLMARA_IMGUI_GAP(5, 11)
SOLMARA_IMGUI_ENTRY(12, GetWindowDrawList, GetWindowDrawList, ImDrawList*, (), ())
SOLMARA_IMGUI_GAP(13, 15)
SOLMARA_IMGUI_ENTRY(16, GetWindowWidth, GetWindowWidth, float, (), ())
SOLMARA_IMGUI_ENTRY(17, GetWindowHeight, GetWindowHeight, float, (), ())
SOLMARA_IMGUI_ENTRY(18, SetNextWindowPos, SetNextWindowPos, void,
    (const ImVec2& pos, ImGuiCond cond SOLMARA_IMGUI_DEFAULT(0), const ImVec2& pivot SOLMARA_IMGUI_DEFAULT(ImVec2(0, 0))),
    (pos, cond, pivot))
SOLMARA_IMGUI_ENTRY(19, SetNextWindowSize, SetNextWindowSize, void,
    (const ImVec2& size, ImGuiCond cond SOLMARA_IMGUI_DEFAULT(0)),
    (size, cond))
SOLMARA_IMGUI_GAP(20, 24)
SOLMARA_IMGUI_ENTRY(25, SetNextWindowBgAlpha, SetNextWindowBgAlpha, void, (float alpha), (alpha))
SOLMARA_IMGUI_GAP(26, 39)
SOLMARA_IMGUI_ENTRY(40, GetScrollY, GetScrollY, float, (), ())
SOLMARA_IMGUI_GAP(41, 50)
SOLMARA_IMGUI_ENTRY(51, PushStyleColor, PushStyleColor, void, (ImGuiCol idx, ImU32 col), (idx, col))
SOLMARA_IMGUI_GAP(52, 52)
SOLMARA_IMGUI_ENTRY(53, PopStyleColor, PopStyleColor, void, (int count SOLMARA_IMGUI_DEFAULT(1)), (count))
SOLMARA_IMGUI_GAP(54, 60)
SOLMARA_IMGUI_ENTRY(61, PushItemWidth, PushItemWidth, void, (float item_width), (item_width))
SOLMARA_IMGUI_ENTRY(62, PopItemWidth, PopItemWidth, void, (), ())
SOLMARA_IMGUI_GAP(63, 74)
SOLMARA_IMGUI_ENTRY(75, SetCursorScreenPos, SetCursorScreenPos, void, (const ImVec2& pos), (pos))
SOLMARA_IMGUI_GAP(76, 76)
SOLMARA_IMGUI_ENTRY(77, GetCursorPosX, GetCursorPosX, float, (), ())
SOLMARA_IMGUI_ENTRY(78, GetCursorPosY, GetCursorPosY, float, (), ())
SOLMARA_IMGUI_ENTRY(79, SetCursorPos, SetCursorPos, void, (const ImVec2& local_pos), (local_pos))
SOLMARA_IMGUI_GAP(80, 82)
SOLMARA_IMGUI_ENTRY(83, Separator, Separator, void, (), ())
SOLMARA_IMGUI_ENTRY(84, SameLine, SameLine, void,
    (float offset_from_start_x SOLMARA_IMGUI_DEFAULT(0.0f), float spacing SOLMARA_IMGUI_DEFAULT(-1.0f)),
    (offset_from_start_x, spacing))
SOLMARA_IMGUI_ENTRY(85, NewLine, NewLine, void, (), ())
SOLMARA_IMGUI_ENTRY(86, Spacing, Spacing, void, (), ())
SOLMARA_IMGUI_GAP(87, 91)
SOLMARA_IMGUI_ENTRY(92, AlignTextToFramePadding, AlignTextToFramePadding, void, (), ())
SOLMARA_IMGUI_GAP(93, 93)
SOLMARA_IMGUI_ENTRY(94, GetTextLineHeightWithSpacing, GetTextLineHeightWithSpacing, float, (), ())
SOLMARA_IMGUI_GAP(95, 96)
SOLMARA_IMGUI_ENTRY(97, PushID, PushID, void, (const char* str_id), (str_id))
SOLMARA_IMGUI_ENTRY(98, PushID2, PushID, void,
    (const char* str_id_begin, const char* str_id_end),
    (str_id_begin, str_id_end))
SOLMARA_IMGUI_ENTRY(99, PushID3, PushID, void, (const void* ptr_id), (ptr_id))
SOLMARA_IMGUI_ENTRY(100, PushID4, PushID, void, (int int_id), (int_id))
SOLMARA_IMGUI_ENTRY(101, PopID, PopID, void, (), ())
SOLMARA_IMGUI_GAP(102, 104)
SOLMARA_IMGUI_ENTRY(105, TextUnformatted, TextUnformatted, void,
    (const char* text, const char* text_end SOLMARA_IMGUI_DEFAULT(nullptr)),
    (text, text_end))
SOLMARA_IMGUI_ENTRY(106, TextV, TextV, void, (const char* fmt, va_list args), (fmt, args))
SOLMARA_IMGUI_GAP(107, 112)
SOLMARA_IMGUI_ENTRY(113, Button, Button, bool,
    (const char* label, const ImVec2& size SOLMARA_IMGUI_DEFAULT(ImVec2(0, 0))),
    (label, size))
SOLMARA_IMGUI_GAP(114, 114)
SOLMARA_IMGUI_ENTRY(115, InvisibleButton, InvisibleButton, bool,
    (const char* str_id, const ImVec2& size, ImGuiButtonFlags flags SOLMARA_IMGUI_DEFAULT(0)),
    (str_id, size, flags))
SOLMARA_IMGUI_GAP(116, 116)
SOLMARA_IMGUI_ENTRY(117, Checkbox, Checkbox, bool, (const char* label, bool* v), (label, v))
SOLMARA_IMGUI_GAP(118, 127)
SOLMARA_IMGUI_ENTRY(128, Combo, Combo, bool,
    (const char* label, int* current_item, const char* const items[], int items_count,
     int popup_max_height_in_items SOLMARA_IMGUI_DEFAULT(-1)),
    (label, current_item, items, items_count, popup_max_height_in_items))
SOLMARA_IMGUI_ENTRY(129, Combo2, Combo, bool,
    (const char* label, int* current_item, const char* items_separated_by_zeros,
     int popup_max_height_in_items SOLMARA_IMGUI_DEFAULT(-1)),
    (label, current_item, items_separated_by_zeros, popup_max_height_in_items))
SOLMARA_IMGUI_ENTRY(130, Combo3, Combo, bool,
    (const char* label, int* current_item, const char* (*getter)(void* user_data, int idx), void* user_data,
     int items_count, int popup_max_height_in_items SOLMARA_IMGUI_DEFAULT(-1)),
    (label, current_item, getter, user_data, items_count, popup_max_height_in_items))
SOLMARA_IMGUI_ENTRY(131, DragFloat, DragFloat, bool,
    (const char* label, float* v, float v_speed SOLMARA_IMGUI_DEFAULT(1.0f), float v_min SOLMARA_IMGUI_DEFAULT(0.0f),
     float v_max SOLMARA_IMGUI_DEFAULT(0.0f), const char* format SOLMARA_IMGUI_DEFAULT("%.3f"),
     ImGuiSliderFlags flags SOLMARA_IMGUI_DEFAULT(0)),
    (label, v, v_speed, v_min, v_max, format, flags))
SOLMARA_IMGUI_GAP(132, 132)
SOLMARA_IMGUI_ENTRY(133, DragFloat3, DragFloat3, bool,
    (const char* label, float v[3], float v_speed SOLMARA_IMGUI_DEFAULT(1.0f), float v_min SOLMARA_IMGUI_DEFAULT(0.0f),
     float v_max SOLMARA_IMGUI_DEFAULT(0.0f), const char* format SOLMARA_IMGUI_DEFAULT("%.3f"),
     ImGuiSliderFlags flags SOLMARA_IMGUI_DEFAULT(0)),
    (label, v, v_speed, v_min, v_max, format, flags))
SOLMARA_IMGUI_GAP(134, 135)
SOLMARA_IMGUI_ENTRY(136, DragInt, DragInt, bool,
    (const char* label, int* v, float v_speed SOLMARA_IMGUI_DEFAULT(1.0f), int v_min SOLMARA_IMGUI_DEFAULT(0),
     int v_max SOLMARA_IMGUI_DEFAULT(0), const char* format SOLMARA_IMGUI_DEFAULT("%d"),
     ImGuiSliderFlags flags SOLMARA_IMGUI_DEFAULT(0)),
    (label, v, v_speed, v_min, v_max, format, flags))
SOLMARA_IMGUI_GAP(137, 142)
SOLMARA_IMGUI_ENTRY(143, SliderFloat, SliderFloat, bool,
    (const char* label, float* v, float v_min, float v_max, const char* format SOLMARA_IMGUI_DEFAULT("%.3f"),
     ImGuiSliderFlags flags SOLMARA_IMGUI_DEFAULT(0)),
    (label, v, v_min, v_max, format, flags))
SOLMARA_IMGUI_GAP(144, 156)
SOLMARA_IMGUI_ENTRY(157, InputText, InputText, bool,
    (const char* label, char* buf, size_t buf_size, ImGuiInputTextFlags flags SOLMARA_IMGUI_DEFAULT(0),
     ImGuiInputTextCallback callback SOLMARA_IMGUI_DEFAULT(nullptr), void* user_data SOLMARA_IMGUI_DEFAULT(nullptr)),
    (label, buf, buf_size, flags, callback, user_data))
SOLMARA_IMGUI_GAP(158, 159)
SOLMARA_IMGUI_ENTRY(160, InputFloat, InputFloat, bool,
    (const char* label, float* v, float step SOLMARA_IMGUI_DEFAULT(0.0f), float step_fast SOLMARA_IMGUI_DEFAULT(0.0f),
     const char* format SOLMARA_IMGUI_DEFAULT("%.3f"), ImGuiInputTextFlags flags SOLMARA_IMGUI_DEFAULT(0)),
    (label, v, step, step_fast, format, flags))
SOLMARA_IMGUI_GAP(161, 161)
SOLMARA_IMGUI_ENTRY(162, InputFloat3, InputFloat3, bool,
    (const char* label, float v[3], const char* format SOLMARA_IMGUI_DEFAULT("%.3f"),
     ImGuiInputTextFlags flags SOLMARA_IMGUI_DEFAULT(0)),
    (label, v, format, flags))
SOLMARA_IMGUI_ENTRY(163, InputFloat4, InputFloat4, bool,
    (const char* label, float v[4], const char* format SOLMARA_IMGUI_DEFAULT("%.3f"),
     ImGuiInputTextFlags flags SOLMARA_IMGUI_DEFAULT(0)),
    (label, v, format, flags))
SOLMARA_IMGUI_GAP(164, 170)
SOLMARA_IMGUI_ENTRY(171, ColorEdit3, ColorEdit3, bool,
    (const char* label, float col[3], ImGuiColorEditFlags flags SOLMARA_IMGUI_DEFAULT(0)),
    (label, col, flags))
SOLMARA_IMGUI_GAP(172, 172)
SOLMARA_IMGUI_ENTRY(173, ColorPicker3, ColorPicker3, bool,
    (const char* label, float col[3], ImGuiColorEditFlags flags SOLMARA_IMGUI_DEFAULT(0)),
    (label, col, flags))
SOLMARA_IMGUI_GAP(174, 186)
SOLMARA_IMGUI_ENTRY(187, CollapsingHeader, CollapsingHeader, bool,
    (const char* label, ImGuiTreeNodeFlags flags SOLMARA_IMGUI_DEFAULT(0)),
    (label, flags))
SOLMARA_IMGUI_ENTRY(188, CollapsingHeader2, CollapsingHeader, bool,
    (const char* label, bool* p_visible, ImGuiTreeNodeFlags flags SOLMARA_IMGUI_DEFAULT(0)),
    (label, p_visible, flags))
SOLMARA_IMGUI_GAP(189, 213)
SOLMARA_IMGUI_ENTRY(214, SetTooltipV, SetTooltipV, void, (const char* fmt, va_list args), (fmt, args))
SOLMARA_IMGUI_GAP(215, 217)
SOLMARA_IMGUI_ENTRY(218, BeginPopupModal, BeginPopupModal, bool,
    (const char* name, bool* p_open SOLMARA_IMGUI_DEFAULT(nullptr), ImGuiWindowFlags flags SOLMARA_IMGUI_DEFAULT(0)),
    (name, p_open, flags))
SOLMARA_IMGUI_ENTRY(219, EndPopup, EndPopup, void, (), ())
SOLMARA_IMGUI_ENTRY(220, OpenPopup, OpenPopup, void,
    (const char* str_id, ImGuiPopupFlags popup_flags SOLMARA_IMGUI_DEFAULT(0)),
    (str_id, popup_flags))
SOLMARA_IMGUI_ENTRY(221, OpenPopup2, OpenPopup, void,
    (ImGuiID id, ImGuiPopupFlags popup_flags SOLMARA_IMGUI_DEFAULT(0)),
    (id, popup_flags))
SOLMARA_IMGUI_GAP(222, 222)
SOLMARA_IMGUI_ENTRY(223, CloseCurrentPopup, CloseCurrentPopup, void, (), ())
SOLMARA_IMGUI_GAP(224, 271)
SOLMARA_IMGUI_ENTRY(272, BeginDisabled, BeginDisabled, void, (bool disabled SOLMARA_IMGUI_DEFAULT(true)), (disabled))
SOLMARA_IMGUI_ENTRY(273, EndDisabled, EndDisabled, void, (), ())
SOLMARA_IMGUI_GAP(274, 275)
SOLMARA_IMGUI_ENTRY(276, SetItemDefaultFocus, SetItemDefaultFocus, void, (), ())
SOLMARA_IMGUI_GAP(277, 278)
SOLMARA_IMGUI_ENTRY(279, IsItemHovered, IsItemHovered, bool,
    (ImGuiHoveredFlags flags SOLMARA_IMGUI_DEFAULT(0)),
    (flags))
SOLMARA_IMGUI_ENTRY(280, IsItemActive, IsItemActive, bool, (), ())
SOLMARA_IMGUI_GAP(281, 281)
SOLMARA_IMGUI_ENTRY(282, IsItemClicked, IsItemClicked, bool,
    (ImGuiMouseButton mouse_button SOLMARA_IMGUI_DEFAULT(0)),
    (mouse_button))
SOLMARA_IMGUI_GAP(283, 286)
SOLMARA_IMGUI_ENTRY(287, IsItemDeactivatedAfterEdit, IsItemDeactivatedAfterEdit, bool, (), ())
SOLMARA_IMGUI_GAP(288, 295)
SOLMARA_IMGUI_ENTRY(296, GetBackgroundDrawList, GetBackgroundDrawList, ImDrawList*, (), ())
SOLMARA_IMGUI_GAP(297, 301)
SOLMARA_IMGUI_ENTRY(302, GetTime, GetTime, double, (), ())
SOLMARA_IMGUI_GAP(303, 313)
SOLMARA_IMGUI_ENTRY(314, IsKeyPressed, IsKeyPressed, bool,
    (ImGuiKey key, bool repeat SOLMARA_IMGUI_DEFAULT(true)),
    (key, repeat))
SOLMARA_IMGUI_GAP(315, 333)
SOLMARA_IMGUI_ENTRY(334, SetMouseCursor, SetMouseCursor, void, (ImGuiMouseCursor cursor_type), (cursor_type))
SOLMARA_IMGUI_GAP(335, 355)
// The member functions of the list clipper and the draw list: the object first, and no default arguments
// (the host's table has none).
SOLMARA_IMGUI_ENTRY(356, ConstructImGuiListClipper, ConstructImGuiListClipper, void,
    (ImGuiListClipper* _this), (_this))
SOLMARA_IMGUI_ENTRY(357, DestructImGuiListClipper, DestructImGuiListClipper, void,
    (ImGuiListClipper* _this), (_this))
SOLMARA_IMGUI_ENTRY(358, ImGuiListClipper_Begin, ImGuiListClipper_Begin, void,
    (ImGuiListClipper* _this, int items_count, float items_height),
    (_this, items_count, items_height))
SOLMARA_IMGUI_ENTRY(359, ImGuiListClipper_End, ImGuiListClipper_End, void,
    (ImGuiListClipper* _this), (_this))
SOLMARA_IMGUI_ENTRY(360, ImGuiListClipper_Step, ImGuiListClipper_Step, bool,
    (ImGuiListClipper* _this), (_this))
SOLMARA_IMGUI_ENTRY(361, ImGuiListClipper_IncludeItemsByIndex, ImGuiListClipper_IncludeItemsByIndex, void,
    (ImGuiListClipper* _this, int item_begin, int item_end),
    (_this, item_begin, item_end))
SOLMARA_IMGUI_GAP(362, 366)
SOLMARA_IMGUI_ENTRY(367, ImDrawList_AddLine, ImDrawList_AddLine, void,
    (ImDrawList* _this, const ImVec2& p1, const ImVec2& p2, ImU32 col, float thickness),
    (_this, p1, p2, col, thickness))
SOLMARA_IMGUI_GAP(368, 373)
SOLMARA_IMGUI_ENTRY(374, ImDrawList_AddTriangleFilled, ImDrawList_AddTriangleFilled, void,
    (ImDrawList* _this, const ImVec2& p1, const ImVec2& p2, const ImVec2& p3, ImU32 col),
    (_this, p1, p2, p3, col))
SOLMARA_IMGUI_ENTRY(375, ImDrawList_AddCircle, ImDrawList_AddCircle, void,
    (ImDrawList* _this, const ImVec2& center, float radius, ImU32 col, int num_segments, float thickness),
    (_this, center, radius, col, num_segments, thickness))
SOLMARA_IMGUI_ENTRY(376, ImDrawList_AddCircleFilled, ImDrawList_AddCircleFilled, void,
    (ImDrawList* _this, const ImVec2& center, float radius, ImU32 col, int num_segments),
    (_this, center, radius, col, num_segments))
SOLMARA_IMGUI_GAP(377, 380)
SOLMARA_IMGUI_ENTRY(381, ImDrawList_AddText, ImDrawList_AddText, void,
    (ImDrawList* _this, const ImVec2& pos, ImU32 col, const char* text_begin, const char* text_end),
    (_this, pos, col, text_begin, text_end))
SOLMARA_IMGUI_GAP(382, 382)
SOLMARA_IMGUI_ENTRY(383, ImDrawList_AddPolyline, ImDrawList_AddPolyline, void,
    (ImDrawList* _this, const ImVec2* points, int num_points, ImU32 col, ImDrawFlags flags, float thickness),
    (_this, points, num_points, col, flags, thickness))
SOLMARA_IMGUI_ENTRY(384, ImDrawList_AddConvexPolyFilled, ImDrawList_AddConvexPolyFilled, void,
    (ImDrawList* _this, const ImVec2* points, int num_points, ImU32 col),
    (_this, points, num_points, col))
SOLMARA_IMGUI_GAP(385, 411)
// clang-format on

#undef SOLMARA_IMGUI_ENTRY
#undef SOLMARA_IMGUI_GAP
#undef SOLMARA_IMGUI_DEFAULT
