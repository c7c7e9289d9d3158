/*
 * Submits one frame of plain Dear ImGui widgets: a window listing lights, one open editor and
 * markers over the whole display. drawFloorFrame is the way in: markers go first into a window of
 * their own, then the list window opens and a clipper picks the rows to draw. The editor is a
 * second window, begun inside the row loop right after row 0. Its values live in one object that
 * lasts between frames, while the rows and the header use locals that start afresh each frame.
 * Button presses are ignored.
 */
#include "imgui_floor.h"

#include "lights/markers/marker_shapes.h"

#include <array>
#include <cstdio>

namespace frame_cost {
namespace {

// Dear ImGui edits values through pointers, so the editor's state has to outlive the frame.
// Several widgets share a field (`value`, `scale`, `flag`, `on`, `angle`), so editing one of them
// changes what the others show.
struct EditorValues {
    char name[257] = "";
    bool stick = false, follow = false, flag = false, on = true;
    // `preset` and `softness` are indices into the lists in drawEditor: 4 selects "Overcast 6500
    // K", in step with the temperature of 6500, and 2 selects "Default".
    int type = 0, preset = 4, scale = 255, falloff = 0, bias = 0, softness = 2;
    float position[3] = {1, -2, 3};
    float angle = 0.0f, temperature = 6500, intensity = 100, value = 5;
    float color[3] = {1, 1, 1};
} editor;

void section(const char* title) {
    ImGui::NewLine();
    ImGui::TextUnformatted(title);
    ImGui::Separator();
}

void drawEditor() {
    // Begin's result is not looked at, so the widgets are submitted even when the window is
    // collapsed; End is due in either case.
    ImGui::Begin("Edit light 1##", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
    EditorValues& e = editor;
    ImGui::InputText("Name", e.name, sizeof e.name);
    ImGui::Checkbox("Stick light to camera", &e.stick);
    ImGui::SameLine();
    ImGui::Checkbox("Follow at its place", &e.follow);
    ImGui::Separator();
    const char* types[] = {"Point", "Spot", "Area"};
    ImGui::Combo("Type", &e.type, types, 3);
    section("Position");
    // A minimum equal to the maximum, here 0 and 0, means no limits to Dear ImGui, so positions
    // may go negative.
    ImGui::DragFloat3("X, Y, Z", e.position, 0.01f, 0, 0, "%.3f");
    // Asks about the item just submitted, the position drag. The answer is dropped; the query is
    // made for its cost alone.
    static_cast<void>(ImGui::IsItemHovered());
    section("Orientation");
    for (const char* label : {"Pitch", "Yaw", "Roll"}) {
        ImGui::SliderFloat(label, &e.angle, 0.0f, 6.2831855f, "%.3f");
    }
    section("Color and light aspects");
    ImGui::ColorPicker3("Color", e.color);
    ImGui::DragFloat("Auto-hide distance", &e.value, 0.1f, 0, 500, "%.1f");
    ImGui::DragFloat("Temperature", &e.temperature, 1, 0, 25000, "%.0f");
    const char* presets[] = {"Candle 1900 K",   "Household lamp 2700 K", "Tungsten 3200 K", "Daylight 5600 K",
                             "Overcast 6500 K", "Shade 7500 K",          "Blue hour 9000 K"};
    ImGui::Combo("Preset", &e.preset, presets, 7);
    ImGui::DragFloat("Intensity", &e.intensity, 1, 0, 100000, "%.3f");
    ImGui::DragFloat("Raytracing intensity scale", &e.value, 0.1f, 0, 20, "%.3f");
    ImGui::DragFloat("Radius", &e.value, 0.1f, 0, 20, "%.3f");
    ImGui::DragInt("Global illumination scale", &e.scale, 1, 0, 255, "%d");
    ImGui::Checkbox("Override global illumination scale for Path Tracing", &e.flag);
    for (const char* label : {"Env probes scale", "Scene Specular scale", "Volumetric fog scale"}) {
        ImGui::DragInt(label, &e.scale, 1, 0, 255, "%d");
    }
    const char* falloffs[] = {"Inverse squared", "None"};
    ImGui::Combo("Light intensity falloff", &e.falloff, falloffs, 2);
    ImGui::DragInt("Roughness bias", &e.bias, 1, -127, 127, "%d");
    ImGui::NewLine();
    section("Shadow settings");
    ImGui::DragFloat("Fade distance", &e.value, 1, 0, 1000, "%.3f");
    ImGui::DragFloat("Fade range", &e.value, 1, 0, 1000, "%.3f");
    const char* modes[] = {"Extra Soft", "Soft", "Default", "Sharp", "Extra Sharp"};
    ImGui::Combo("Softness mode", &e.softness, modes, 5);
    ImGui::Checkbox("Enable local shadows", &e.flag);
    ImGui::Checkbox("Use contact shadows", &e.flag);
    ImGui::DragFloat("Raytracing radius (PCSS emu)", &e.value, 0.001f, 0, 1, "%.3f");
    section("Toggles");
    for (const char* label : {"Use in transparents", "Use in particles", "Scene diffuse", "Directional",
                              "Clamp attenuation", "Allow distant light"}) {
        ImGui::Checkbox(label, &e.on);
    }
    ImGui::End();
}

// The button and checkbox labels are the same in every row. PushID with the row number keeps their
// IDs apart, and PopID must balance it before the next row or the editor is drawn.
void drawRow(int row) {
    ImGui::PushID(row);
    ImGui::AlignTextToFramePadding();
    ImGui::Button("X");
    ImGui::SameLine();
    char label[24];
    std::snprintf(label, sizeof label, "Light %d", row + 1);
    ImGui::TextUnformatted(label);
    ImGui::SameLine();
    float color[3] = {1, 1, 1};
    ImGui::ColorEdit3("Color of Light ##", color, ImGuiColorEditFlags_NoInputs | ImGuiColorEditFlags_NoLabel);
    ImGui::SameLine();
    ImGui::Button("Edit");
    ImGui::SameLine();
    ImGui::Button("Toggle on/off");
    ImGui::SameLine();
    ImGui::Button("Copy");
    ImGui::SameLine();
    bool stuck = false;
    ImGui::Checkbox("Stick light to camera", &stuck);
    ImGui::PopID();
}

void drawMarkers(const std::vector<FloorMarker>& markers) {
    // Both shapes are built on the first call and reused, so later frames pay only for placing
    // them.
    static const SolmaraAddon::MarkerCircle rim(7.5f);
    static const SolmaraAddon::MarkerCircle disc(6.0f);
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("##floor markers", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoInputs |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoSavedSettings);
    ImDrawList* list = ImGui::GetWindowDrawList();
    // One buffer serves both shapes of every marker: AddConvexPolyFilled turns the points into
    // vertices before it returns, so they may be overwritten at once.
    std::array<gui::ImVec2, SolmaraAddon::maxMarkerShapeSides> points;
    int number = 0;
    for (const FloorMarker& marker : markers) {
        const gui::ImVec2 centre(marker.centre.x, marker.centre.y);
        rim.placeAround(centre, points.data());
        // The rim is drawn before the disc, which then covers its middle. The cast relies on
        // gui::ImVec2 and ImVec2 having the same layout.
        list->AddConvexPolyFilled(reinterpret_cast<const ImVec2*>(points.data()),
                                  static_cast<int>(rim.sides()), 0xB4000000u);
        disc.placeAround(centre, points.data());
        list->AddConvexPolyFilled(reinterpret_cast<const ImVec2*>(points.data()),
                                  static_cast<int>(disc.sides()), marker.color);
        char label[24];
        // The longest label, "Light " with ten digits, is 16 characters and fits, so `length` is
        // the true end of the text and AddText need not look for it.
        const int length = std::snprintf(label, sizeof label, "Light %d", ++number);
        // A marker centred at (100, 50) gets its text at (112, 42.5) and the shadow at (113,
        // 43.5), drawn first so that the white text lies over it.
        const ImVec2 at(marker.centre.x + 12.0f, marker.centre.y - 7.5f);
        list->AddText(ImVec2(at.x + 1.0f, at.y + 1.0f), 0xC8000000u, label, label + length);
        list->AddText(at, 0xFFFFFFFFu, label, label + length);
    }
    ImGui::End();
}

} // namespace

void drawFloorFrame(int lights, const std::vector<FloorMarker>& markers) {
    if (!markers.empty()) {
        drawMarkers(markers);
    }
    ImGui::SetNextWindowSize(ImVec2(700, 300), ImGuiCond_Once);
    ImGui::Begin("Solmara Reshade Addon. By Pella & Dorvik.");
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("List of lights    ");
    for (const char* button : {"Create light", "Lights off"}) {
        ImGui::SameLine();
        ImGui::Button(button);
    }
    ImGui::SameLine();
    // Ticked exactly when there are markers to draw; a click changes this local only and is gone
    // in the next frame.
    bool show = !markers.empty();
    ImGui::Checkbox("Show lights in the picture", &show);
    for (const char* button : {"Undo", "Redo"}) {
        ImGui::SameLine();
        ImGui::Button(button);
    }
    ImGui::Separator();
    ImGuiListClipper rows;
    // No row height is given, so the clipper measures it from row 0, submitted first, and then
    // steps to the rows in view. With no lights the loop draws nothing.
    rows.Begin(lights);
    while (rows.Step()) {
        for (int row = rows.DisplayStart; row < rows.DisplayEnd; ++row) {
            drawRow(row);
            if (row == 0) {
                drawEditor(); // the open editor, in its light's turn
            }
        }
    }
    if (lights > 0) {
        ImGui::Separator();
        ImGui::Button("Clear light list");
    }
    ImGui::End();
}

} // namespace frame_cost
