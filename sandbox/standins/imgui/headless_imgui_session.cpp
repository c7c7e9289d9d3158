#include "sandbox/standins/imgui/headless_imgui_session.h"

#include "sandbox/standins/imgui/real_imgui_table.h"

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

namespace sandbox {

// The click being made, and where its target was last drawn.
struct HeadlessImGuiSession::Pointer {
    enum class Phase { Idle, Seeking, Hovering, Pressing, Dragging, Releasing };
    enum class Target { Widget, CloseBox };

    Phase phase = Phase::Idle;
    Target target = Target::Widget;
    std::string label;
    int occurrence = 1;
    ImVec2 dragBy{0, 0}; // (0, 0) for a click
    ImVec2 at{-1, -1};
    bool seen = false;                                   // drawn in this frame
    bool hovered = false;                                // and reported hovered by ImGui
    std::map<std::pair<Target, std::string>, int> drawn; // this frame's widgets and windows, by name

    void aim(Target kind, std::string name, int nth, ImVec2 by = ImVec2(0, 0)) {
        phase = Phase::Seeking;
        target = kind;
        label = std::move(name);
        occurrence = nth;
        dragBy = by;
    }

    bool drags() const { return dragBy.x != 0 || dragBy.y != 0; }

    void note(Target kind, const char* name, ImVec2 centre, bool isHovered) {
        const int nth = ++drawn[{kind, name}];
        // Once the button is down the mouse stays where it went down, whatever the widget does.
        if (phase == Phase::Idle || phase == Phase::Pressing || phase == Phase::Dragging || kind != target ||
            nth != occurrence || label != name) {
            return;
        }
        seen = true;
        at = centre;
        hovered = isHovered;
    }

    // The mouse for the coming frame.
    void feed(ImGuiIO& io) const {
        if (phase == Phase::Hovering || phase == Phase::Pressing) {
            io.MousePos = at;
        } else if (phase == Phase::Dragging) {
            io.MousePos = ImVec2(at.x + dragBy.x, at.y + dragBy.y);
        }
        io.MouseDown[ImGuiMouseButton_Left] = phase == Phase::Pressing || phase == Phase::Dragging;
    }

    void advance() {
        switch (phase) {
        case Phase::Seeking:
            phase = seen ? Phase::Hovering : Phase::Seeking;
            break;
        case Phase::Hovering:
            // The mouse stays on the target, followed if it moved, until ImGui sees it there.
            phase = seen && hovered ? Phase::Pressing : Phase::Hovering;
            break;
        case Phase::Pressing:
            phase = drags() ? Phase::Dragging : Phase::Releasing;
            break;
        case Phase::Dragging:
            phase = Phase::Releasing;
            break;
        case Phase::Releasing:
        case Phase::Idle:
            phase = Phase::Idle;
            break;
        }
        seen = hovered = false;
        drawn.clear();
    }
};

namespace {

HeadlessImGuiSession::Pointer* activePointer = nullptr;

ImVec2 itemCentre() {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    return ImVec2((min.x + max.x) / 2, (min.y + max.y) / 2);
}

void noteWidget(const char* label) {
    if (activePointer != nullptr) {
        activePointer->note(HeadlessImGuiSession::Pointer::Target::Widget, label, itemCentre(),
                            ImGui::IsItemHovered());
    }
}

// Where Dear ImGui 1.86 puts the close button: the title bar's right end, a square of the font size padded by
// the frame padding.
void noteCloseBox(const char* name, const bool* p_open) {
    if (activePointer == nullptr || p_open == nullptr) {
        return;
    }
    const ImGuiStyle& style = ImGui::GetStyle();
    const float button = ImGui::GetFontSize();
    const ImVec2 pos = ImGui::GetWindowPos();
    const ImVec2 centre(pos.x + ImGui::GetWindowWidth() - style.FramePadding.x - button / 2,
                        pos.y + style.FramePadding.y + button / 2);
    activePointer->note(HeadlessImGuiSession::Pointer::Target::CloseBox, name, centre,
                        ImGui::IsWindowHovered());
}

using Table = host::ImGuiFunctionTable;

// An entry of the real table, followed by a note of where its widget was drawn.
template <auto Member>
struct Located;

template <typename Result, typename... Args, Result (*Table::*Member)(const char*, Args...)>
struct Located<Member> {
    static Result call(const char* label, Args... args) {
        const Result result = (realImGuiTable().*Member)(label, args...);
        noteWidget(label);
        return result;
    }
};

bool beginLocated(const char* name, bool* p_open, host::imgui::ImGuiWindowFlags flags) {
    const bool result = realImGuiTable().Begin(name, p_open, flags);
    noteCloseBox(name, p_open); // Begin makes the window current whatever it returns
    return result;
}

bool beginPopupModalLocated(const char* name, bool* p_open, host::imgui::ImGuiWindowFlags flags) {
    const bool result = realImGuiTable().BeginPopupModal(name, p_open, flags);
    if (result) {
        noteCloseBox(name, p_open);
    }
    return result;
}

template <auto... Members>
void locate(Table& table) {
    ((table.*Members = &Located<Members>::call), ...);
}

Table locatingTable() {
    Table table = realImGuiTable();
    table.Begin = &beginLocated;
    table.BeginPopupModal = &beginPopupModalLocated;
    locate<&Table::Button, &Table::Checkbox, &Table::Combo, &Table::Combo2, &Table::Combo3, &Table::DragFloat,
           &Table::DragFloat3, &Table::DragInt, &Table::SliderFloat, &Table::InputText, &Table::InputFloat,
           &Table::InputFloat3, &Table::InputFloat4, &Table::ColorEdit3, &Table::ColorPicker3,
           &Table::CollapsingHeader, &Table::CollapsingHeader2>(table);
    return table;
}

const Table& locatingTableInstance() {
    static const Table table = locatingTable();
    return table;
}

} // namespace

HeadlessImGuiSession::HeadlessImGuiSession(ImVec2 displaySize, float deltaTime)
    : context_(nullptr), previous_(ImGui::GetCurrentContext()), pointer_(std::make_unique<Pointer>()) {
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // a test leaves no imgui.ini or log behind
    io.LogFilename = nullptr;
    io.DisplaySize = displaySize;
    io.DeltaTime = deltaTime;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height); // NewFrame needs a built atlas, not a texture
}

HeadlessImGuiSession::~HeadlessImGuiSession() {
    if (activePointer == pointer_.get()) {
        activePointer = nullptr;
    }
    ImGui::DestroyContext(context_);
    ImGui::SetCurrentContext(previous_);
}

const host::ImGuiFunctionTable& HeadlessImGuiSession::table() const noexcept {
    return locatingTableInstance();
}

void HeadlessImGuiSession::frame(const std::function<void()>& draw) {
    ImGui::SetCurrentContext(context_);
    activePointer = pointer_.get();
    pointer_->feed(ImGui::GetIO());
    ImGui::NewFrame();
    draw();
    renderRealImGuiFrame();
    pointer_->advance();
    ++frames_;
}

bool HeadlessImGuiSession::frameUntilClicked(const std::function<void()>& draw, int maxFrames) {
    for (int drawn = 0; drawn < maxFrames && clickPending(); ++drawn) {
        frame(draw);
    }
    return !clickPending();
}

void HeadlessImGuiSession::click(std::string label, int occurrence) {
    pointer_->aim(Pointer::Target::Widget, std::move(label), occurrence);
}

void HeadlessImGuiSession::drag(std::string label, ImVec2 by, int occurrence) {
    pointer_->aim(Pointer::Target::Widget, std::move(label), occurrence, by);
}

void HeadlessImGuiSession::clickCloseBox(std::string windowName) {
    pointer_->aim(Pointer::Target::CloseBox, std::move(windowName), 1);
}

bool HeadlessImGuiSession::clickPending() const noexcept {
    return pointer_->phase != Pointer::Phase::Idle;
}

int HeadlessImGuiSession::framesDrawn() const noexcept {
    return frames_;
}

void exitAfter(const std::function<bool()>& session) {
    std::exit(session() ? 0 : 1);
}

} // namespace sandbox
