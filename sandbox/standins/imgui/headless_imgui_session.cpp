/*
 * Runs Dear ImGui without a window or a graphics device, so that tests can draw an interface and
 * operate it. Requests such as click(), typeText() or turnWheelAt() only store what is wanted;
 * frame() feeds it into the context's IO before NewFrame, runs the caller's drawing and renders.
 * What was drawn is collected in drawingTexts_ and drawingButtons_ and handed over once the frame
 * is complete. A request may need several frames, which is what frameUntilClicked() is for.
 */
#include "sandbox/standins/imgui/headless_imgui_session.h"

#include "sandbox/standins/imgui/host_style.h"
#include "sandbox/standins/imgui/real_imgui_table.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace sandbox {
namespace {

// The Windows virtual-key codes of the keys Dear ImGui 1.86 names, as a Windows backend maps them.
void mapKeys(ImGuiIO& io) {
    constexpr std::pair<ImGuiKey, int> codes[] = {
        {ImGuiKey_Tab, 0x09},      {ImGuiKey_LeftArrow, 0x25}, {ImGuiKey_RightArrow, 0x27},
        {ImGuiKey_UpArrow, 0x26},  {ImGuiKey_DownArrow, 0x28}, {ImGuiKey_PageUp, 0x21},
        {ImGuiKey_PageDown, 0x22}, {ImGuiKey_Home, 0x24},      {ImGuiKey_End, 0x23},
        {ImGuiKey_Insert, 0x2D},   {ImGuiKey_Delete, 0x2E},    {ImGuiKey_Backspace, 0x08},
        {ImGuiKey_Space, 0x20},    {ImGuiKey_Enter, 0x0D},     {ImGuiKey_Escape, 0x1B},
        {ImGuiKey_A, 'A'},         {ImGuiKey_C, 'C'},          {ImGuiKey_V, 'V'},
        {ImGuiKey_X, 'X'},         {ImGuiKey_Y, 'Y'},          {ImGuiKey_Z, 'Z'}};
    for (const auto& [key, code] : codes) {
        io.KeyMap[key] = code;
    }
}

// The bytes of the UTF-8 character that begins with this byte (a stray continuation byte alone).
std::size_t characterLength(unsigned char lead) {
    // Example: 0xC3, the lead byte of a two-byte character, is below 0xE0 but not below 0xC0 and
    // gives 2; 'a' (0x61) gives 1.
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

} // namespace

HeadlessImGuiSession::HeadlessImGuiSession(ImVec2 displaySize, float deltaTime)
    : context_(nullptr), previous_(ImGui::GetCurrentContext()), displaySize_(displaySize) {
    context_ = ImGui::CreateContext();
    // CreateContext leaves an already current context in place, so the new one has to be selected
    // before its IO is set up.
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // a test leaves no imgui.ini or log behind
    io.LogFilename = nullptr;
    io.DisplaySize = displaySize;
    io.DeltaTime = deltaTime;
    io.UserData = this; // how the session's entries find it
    applyHostStyle(ImGui::GetStyle());
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height); // NewFrame needs a built atlas, not a texture
    mapKeys(io);
}

HeadlessImGuiSession::~HeadlessImGuiSession() {
    ImGui::DestroyContext(context_);
    // The context that was current at construction must still exist here, so nested sessions have
    // to end in reverse order.
    ImGui::SetCurrentContext(previous_);
}

// Leaves this session's context current when it returns.
void HeadlessImGuiSession::frame(const std::function<void()>& draw) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    std::copy(std::begin(keysDown_), std::end(keysDown_), io.KeysDown);
    // Either the general key code or that of the left or right key counts as the modifier.
    io.KeyCtrl = keysDown_[0x11] || keysDown_[0xA2] || keysDown_[0xA3];
    io.KeyShift = keysDown_[0x10] || keysDown_[0xA0] || keysDown_[0xA1];
    io.KeyAlt = keysDown_[0x12] || keysDown_[0xA4] || keysDown_[0xA5];
    if (typingPending()) {
        // One character goes in per frame. For "aé" the first frame sends 1 byte and the next
        // sends 2, which brings typedUpTo_ to 3; the min keeps a character cut off at the end
        // within the text.
        const std::size_t length = std::min(characterLength(static_cast<unsigned char>(typing_[typedUpTo_])),
                                            typing_.size() - typedUpTo_);
        io.AddInputCharactersUTF8(typing_.substr(typedUpTo_, length).c_str());
        typedUpTo_ += length;
    }
    pointer_.feed(io); // after the keyboard: a drag with Shift holds it whatever the keys say
    // Placed after the pointer's feed so that the wheel's position wins for this one frame.
    if (wheel_) {      // Dear ImGui clears the wheel at the end of the frame
        io.MousePos = wheel_->first;
        io.MouseWheel = wheel_->second;
        wheel_.reset();
    }
    finder_.nextFrame();
    drawingTexts_.clear();
    drawingButtons_.clear();
    ImGui::NewFrame();
    draw();
    renderRealImGuiFrame();
    pointer_.advance();
    // Until this point texts_ and buttons_ still hold the previous frame, so draw() can't see a
    // half-filled list through them.
    texts_ = std::move(drawingTexts_);
    buttons_ = std::move(drawingButtons_);
    ++frames_;
}

// Draws nothing and returns true when no click is pending; false means maxFrames ran out first.
bool HeadlessImGuiSession::frameUntilClicked(const std::function<void()>& draw, int maxFrames) {
    for (int drawn = 0; drawn < maxFrames && clickPending(); ++drawn) {
        frame(draw);
    }
    return !clickPending();
}

void HeadlessImGuiSession::turnWheelAt(ImVec2 place, float notches) {
    wheel_ = std::make_pair(place, notches);
}

void HeadlessImGuiSession::click(std::string label, int occurrence) {
    pointer_.aim(WidgetFinder::Kind::widget, WidgetName{std::move(label), occurrence});
}

void HeadlessImGuiSession::hover(std::string label, int occurrence) {
    pointer_.aimToHover(WidgetFinder::Kind::widget, WidgetName{std::move(label), occurrence});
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
    // Clears the earlier outcome so that it can't be taken for this request's.
    settingOutcome_ = {};
}

// Replaces text still being typed; the rest of it is dropped.
void HeadlessImGuiSession::typeText(const std::string& text) {
    typing_ = text;
    typedUpTo_ = 0;
}

void HeadlessImGuiSession::setClipboardText(const std::string& text) {
    // The clipboard call acts on the current context, so the session's own is selected for it and
    // the caller's put back.
    ImGuiContext* const current = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context_);
    ImGui::SetClipboardText(text.c_str());
    ImGui::SetCurrentContext(current);
}

// The key stays down over the following frames until it is released here; codes outside the array
// are ignored.
void HeadlessImGuiSession::setKeyDown(unsigned virtualKey, bool down) {
    if (virtualKey < std::size(keysDown_)) {
        keysDown_[virtualKey] = down;
    }
}

// Objects local to the session function are destroyed before std::exit runs, but those on the
// caller's stack are not.
void exitAfter(const std::function<bool()>& session) {
    std::exit(session() ? 0 : 1);
}

} // namespace sandbox
