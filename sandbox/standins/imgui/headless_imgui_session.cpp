#include "sandbox/standins/imgui/headless_imgui_session.h"

#include "sandbox/standins/imgui/real_imgui_table.h"

#include <cstdlib>
#include <utility>

namespace sandbox {

HeadlessImGuiSession::HeadlessImGuiSession(ImVec2 displaySize, float deltaTime)
    : context_(nullptr), previous_(ImGui::GetCurrentContext()), displaySize_(displaySize) {
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // a test leaves no imgui.ini or log behind
    io.LogFilename = nullptr;
    io.DisplaySize = displaySize;
    io.DeltaTime = deltaTime;
    io.UserData = this; // how the session's entries find it
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height); // NewFrame needs a built atlas, not a texture
}

HeadlessImGuiSession::~HeadlessImGuiSession() {
    ImGui::DestroyContext(context_);
    ImGui::SetCurrentContext(previous_);
}

void HeadlessImGuiSession::frame(const std::function<void()>& draw) {
    ImGui::SetCurrentContext(context_);
    pointer_.feed(ImGui::GetIO());
    finder_.nextFrame();
    drawingTexts_.clear();
    drawingButtons_.clear();
    ImGui::NewFrame();
    draw();
    renderRealImGuiFrame();
    pointer_.advance();
    texts_ = std::move(drawingTexts_);
    buttons_ = std::move(drawingButtons_);
    ++frames_;
}

bool HeadlessImGuiSession::frameUntilClicked(const std::function<void()>& draw, int maxFrames) {
    for (int drawn = 0; drawn < maxFrames && clickPending(); ++drawn) {
        frame(draw);
    }
    return !clickPending();
}

void HeadlessImGuiSession::click(std::string label, int occurrence) {
    pointer_.aim(WidgetFinder::Kind::widget, WidgetName{std::move(label), occurrence});
}

void HeadlessImGuiSession::drag(std::string label, ImVec2 by, int occurrence, DragManner manner) {
    pointer_.aim(WidgetFinder::Kind::widget, WidgetName{std::move(label), occurrence}, by, manner);
}

void HeadlessImGuiSession::clickCloseBox(std::string windowName) {
    pointer_.aim(WidgetFinder::Kind::closeBox, WidgetName{std::move(windowName), 1});
}

void HeadlessImGuiSession::clickAt(ImVec2 place) {
    pointer_.aimAt(place);
}

void HeadlessImGuiSession::dragAt(ImVec2 place, ImVec2 by, DragManner manner) {
    pointer_.aimAt(place, by, manner);
}

void HeadlessImGuiSession::setValue(std::string label, int occurrence, std::vector<std::string> values) {
    setting_ = Setting{WidgetName{std::move(label), occurrence}, std::move(values)};
    settingOutcome_ = {};
}

void exitAfter(const std::function<bool()>& session) {
    std::exit(session() ? 0 : 1);
}

} // namespace sandbox
