/*
 * Fills a function table with the addresses of Dear ImGui's own functions and serves that one
 * constant table to every caller. makeTable runs during compilation, with overload settling which
 * function is meant where ImGui gives several the same name. The table holds no state of its own,
 * so a call through it does what a direct call would.
 */
#include "sandbox/host/real_imgui_table.h"

namespace sandbox {
namespace {

// Picks the overload of an ImGui function whose signature is the one of the table's member.
template <typename Member>
constexpr Member overload(Member function) noexcept {
    // The work is done by the parameter's type: callers name Member explicitly, so the compiler
    // must pick the overload of exactly that signature, and refuses to build when there is none.
    return function;
}

using Table = host::ImGuiFunctionTable;

constexpr Table makeTable() noexcept {
    // An object built at compile time may not hold indeterminate values, so the braces give each
    // member one before the assignments.
    Table table{};
    table.GetIO = &ImGui::GetIO;
    table.GetTime = &ImGui::GetTime;
    table.Begin = &ImGui::Begin;
    table.End = &ImGui::End;
    table.SetNextWindowPos = &ImGui::SetNextWindowPos;
    table.SetNextWindowSize = &ImGui::SetNextWindowSize;
    table.SetNextWindowBgAlpha = &ImGui::SetNextWindowBgAlpha;
    table.GetWindowWidth = &ImGui::GetWindowWidth;
    table.PushItemWidth = &ImGui::PushItemWidth;
    table.PopItemWidth = &ImGui::PopItemWidth;
    // PushID has four overloads, and each needs a member of its own, since a function pointer has
    // one fixed signature.
    table.PushID_Str = overload<decltype(Table::PushID_Str)>(&ImGui::PushID);
    table.PushID_StrRange = overload<decltype(Table::PushID_StrRange)>(&ImGui::PushID);
    table.PushID_Ptr = overload<decltype(Table::PushID_Ptr)>(&ImGui::PushID);
    table.PushID_Int = overload<decltype(Table::PushID_Int)>(&ImGui::PushID);
    table.PopID = &ImGui::PopID;
    table.Separator = &ImGui::Separator;
    table.SameLine = &ImGui::SameLine;
    table.NewLine = &ImGui::NewLine;
    table.Spacing = &ImGui::Spacing;
    table.AlignTextToFramePadding = &ImGui::AlignTextToFramePadding;
    table.Text = &ImGui::Text;
    table.SetTooltip = &ImGui::SetTooltip;
    table.Button = &ImGui::Button;
    table.Checkbox = overload<decltype(Table::Checkbox)>(&ImGui::Checkbox);
    table.Combo_Array = overload<decltype(Table::Combo_Array)>(&ImGui::Combo);
    table.Combo_ZeroSeparated = overload<decltype(Table::Combo_ZeroSeparated)>(&ImGui::Combo);
    table.Combo_Getter = overload<decltype(Table::Combo_Getter)>(&ImGui::Combo);
    table.DragFloat = &ImGui::DragFloat;
    table.DragFloat3 = &ImGui::DragFloat3;
    table.DragInt = &ImGui::DragInt;
    table.SliderFloat = &ImGui::SliderFloat;
    table.InputText = &ImGui::InputText;
    table.InputFloat = &ImGui::InputFloat;
    table.InputFloat3 = &ImGui::InputFloat3;
    table.InputFloat4 = &ImGui::InputFloat4;
    table.ColorEdit3 = &ImGui::ColorEdit3;
    table.ColorPicker3 = &ImGui::ColorPicker3;
    table.CollapsingHeader = overload<decltype(Table::CollapsingHeader)>(&ImGui::CollapsingHeader);
    table.CollapsingHeader_Visible =
        overload<decltype(Table::CollapsingHeader_Visible)>(&ImGui::CollapsingHeader);
    table.IsItemHovered = &ImGui::IsItemHovered;
    table.IsItemClicked = &ImGui::IsItemClicked;
    table.OpenPopup = overload<decltype(Table::OpenPopup)>(&ImGui::OpenPopup);
    table.OpenPopup_ID = overload<decltype(Table::OpenPopup_ID)>(&ImGui::OpenPopup);
    table.BeginPopupModal = &ImGui::BeginPopupModal;
    table.EndPopup = &ImGui::EndPopup;
    table.CloseCurrentPopup = &ImGui::CloseCurrentPopup;
    table.SetItemDefaultFocus = &ImGui::SetItemDefaultFocus;
    return table;
}

// Being constexpr, the table is ready before any dynamic initialisation, so a static object's
// constructor elsewhere can already use it.
constexpr Table table = makeTable();

} // namespace

const host::ImGuiFunctionTable& realImGuiTable() noexcept {
    return table;
}

} // namespace sandbox
