// What a user does in a headless world, each a few whole frames, as the replay's script and the tests ask
// for it.

#include "sandbox/standins/world/world.h"

#include "lights/markers/light_marker_drawing.h"
#include "lights/markers/light_markers.h"
#include "lights/markers/light_markers_overlay.h"
#include "lights/model/light_list.h"

#include <optional>
#include <utility>
#include <vector>

namespace sandbox {

namespace {

const char* const notHeadless = "the world draws in its user's frames, not headless";
const char* const stillHeld = "the mouse still holds a marker or a widget down: release comes first";
constexpr unsigned escapeKey = 0x1B;

} // namespace

// Turns a request left with the session into whole frames: the session carries it out while frames
// run, and clickPending() tells when it is done. The flag is read again after the loop because the
// request may be met in the very last of the 60 frames, which still counts as success. The extra
// frame is drawn only on success.
bool World::frameUntilClicked() {
    for (int i = 0; i < framesToReachAWidget && session_->clickPending(); ++i) {
        frame();
    }
    if (session_->clickPending()) {
        return false;
    }
    frame(); // what the click did shows in the next frame
    return true;
}

Result<> World::click(const WidgetName& widget) {
    if (!session_) {
        return failure(notHeadless);
    }
    if (session_->mouseHeld()) {
        return failure(stillHeld);
    }
    // This only leaves the request with the session; nothing reaches the add-on until frames run.
    // The other mouse verbs work in the same two steps.
    session_->click(widget.label, widget.occurrence);
    if (!frameUntilClicked()) {
        return failure("no widget \"" + widget.label + "\" to click");
    }
    return {};
}

Result<> World::hover(const WidgetName& widget) {
    if (!session_) {
        return failure(notHeadless);
    }
    if (session_->mouseHeld()) {
        return failure(stillHeld);
    }
    // A hover is waited for through the same pending flag as a click.
    session_->hover(widget.label, widget.occurrence);
    if (!frameUntilClicked()) {
        return failure("no widget \"" + widget.label + "\" to hover");
    }
    // Ten frames at 60 a second are about 0.17 seconds of the world's clock, on top of the frame
    // already drawn after the mouse arrived.
    wait(10); // a tooltip that waits for the mouse to rest shows
    return {};
}

Result<> World::close(const std::string& window) {
    if (!session_) {
        return failure(notHeadless);
    }
    if (session_->mouseHeld()) {
        return failure(stillHeld);
    }
    session_->clickCloseBox(window);
    if (!frameUntilClicked()) {
        return failure("no window \"" + window + "\" with a close box");
    }
    return {};
}

Result<> World::clickAt(ImVec2 place) {
    if (!session_) {
        return failure(notHeadless);
    }
    if (session_->mouseHeld()) {
        return failure(stillHeld);
    }
    session_->clickAt(place);
    if (!frameUntilClicked()) {
        return failure("the mouse never went down"); // a place is always there: this does not happen
    }
    return {};
}

Result<> World::drag(const WidgetName& widget, ImVec2 by, const WidgetDrag& manner) {
    if (!session_) {
        return failure(notHeadless);
    }
    if (session_->mouseHeld()) {
        return failure(stillHeld);
    }
    session_->drag(widget.label, by, widget.occurrence,
                   DragManner{manner.frames, false, false, manner.keepHolding});
    // The limit is the 60 frames for reaching the widget plus the drag's further steps: a drag
    // over 10 frames may take 69. A drag that keeps holding ends the wait through mouseHeld(), so
    // the check below must also accept a held mouse as success.
    for (int i = 0;
         i < framesToReachAWidget + manner.frames - 1 && session_->clickPending() && !session_->mouseHeld();
         ++i) {
        frame();
    }
    if (session_->clickPending() && !session_->mouseHeld()) {
        return failure("no widget \"" + widget.label + "\" to drag");
    }
    frame(); // what the drag did shows in the next frame
    return {};
}

Result<> World::dragMarker(const std::string& lightLabel, int occurrence, const MarkerDrag& drag) {
    if (!session_) {
        return failure(notHeadless);
    }
    if (session_->mouseHeld()) {
        return failure(stillHeld);
    }
    // The marker's place is worked out afresh from the camera tools' block, the display size and
    // the add-on's light list as they are now, before any frame of the drag runs. Without a view
    // the list of markers stays empty, and the verb fails below as it does for an unknown label.
    const ImVec2 display = session_->displaySize();
    const std::optional<SolmaraAddon::PictureView> view = SolmaraAddon::lightMarkersView(
        static_cast<const std::uint8_t*>(cameraTools_.block()), display.x, display.y);
    std::vector<SolmaraAddon::LightMarker> markers;
    if (view) {
        SolmaraAddon::describeLightMarkers(SolmaraAddon::lightList, *view, 0.0f, markers);
    }
    std::optional<SolmaraAddon::PicturePoint> grip;
    int seen = 0;
    for (const SolmaraAddon::LightMarker& marker : markers) {
        // The count goes up only where the label matches, and it starts at one: with the labels
        // "Lamp", "Light 2", "Lamp", occurrence 2 of "Lamp" is the third marker. An occurrence of
        // 0 matches nothing.
        if (marker.label == lightLabel && ++seen == occurrence) {
            grip = SolmaraAddon::markerGrip(marker);
            break;
        }
    }
    if (!grip) {
        return failure("no marker of a light \"" + lightLabel + "\" in the picture to drag");
    }
    // DragManner is filled by position, and its order is not that of MarkerDrag: escape and
    // keepHolding come before alt and ctrl. All of them are bools, so a swapped pair would still
    // compile.
    session_->dragAt(ImVec2(grip->x, grip->y), drag.by,
                     DragManner{drag.frames, drag.shift, drag.escape, drag.keepHolding, drag.alt, drag.ctrl});
    bool escaped = false;
    for (int i = 0;
         i < framesToReachAWidget + drag.frames + 2 && session_->clickPending() && !session_->mouseHeld();
         ++i) {
        // Esc must go down before the frame that is to see it, so the check stands ahead of
        // frame(). The flag keeps it to one press; the next pass takes the other branch and lets
        // the key up.
        if (drag.escape && session_->holdingAtDragEnd() && !escaped) {
            pressKey(escapeKey); // down in the frame held at the drag's end
            escaped = true;
        } else if (escaped) {
            setKeyHeld(escapeKey, false);
        }
        frame();
    }
    // The loop can end right after the frame that saw Esc go down, with no further pass to release
    // it. Without this the key would stay held into later verbs.
    setKeyHeld(escapeKey, false);
    if (session_->clickPending() && !session_->mouseHeld()) {
        return failure("the mouse never let go of the marker of \"" + lightLabel + "\""); // does not happen
    }
    frame(); // what the drag did shows in the next frame
    return {};
}

Result<> World::releaseMouse() {
    if (!session_) {
        return failure(notHeadless);
    }
    if (!session_->mouseHeld()) {
        return failure("the mouse holds no marker or widget down to let go of");
    }
    session_->releaseMouse();
    // There is no frame limit here, since no widget has to be found first.
    while (session_->clickPending()) {
        frame(); // one frame: the button goes up
    }
    frame(); // what letting go did shows in the next frame
    return {};
}

Result<> World::set(const WidgetName& widget, std::vector<std::string> values) {
    if (!session_) {
        return failure(notHeadless);
    }
    // Setting a value has its own pending flag and outcome, apart from those of clicks, and does
    // not refuse while the mouse is held.
    session_->setValue(widget.label, widget.occurrence, std::move(values));
    for (int i = 0; i < framesToReachAWidget && session_->settingPending(); ++i) {
        frame();
    }
    if (session_->settingPending()) {
        return failure("no widget \"" + widget.label + "\" to set");
    }
    // Reaching the widget does not mean that it took the values: the session's own reason is
    // passed on as it is, and no further frame is drawn.
    if (!session_->settingOutcome()) {
        return session_->settingOutcome();
    }
    frame();
    return {};
}

Result<> World::type(const WidgetName& field, const std::string& text) {
    if (!session_) {
        return failure(notHeadless);
    }
    // A successful click has already drawn the frame after it, so the field has had that frame
    // before the first character comes.
    if (Result<> clicked = click(field); !clicked) {
        return failure("no field \"" + field.label + "\" to type into");
    }
    typeKeys(text);
    return {};
}

void World::typeKeys(const std::string& text) {
    if (!session_) {
        return;
    }
    session_->typeText(text);
    // The length of the text decides how many frames this takes, so there is no limit as for
    // reaching a widget.
    while (session_->typingPending()) {
        frame();
    }
    frame(); // what the last key did shows in the next frame
}

void World::setClipboardText(const std::string& text) {
    if (session_) {
        session_->setClipboardText(text);
    }
}

// Ctrl+V takes three frames: one with both keys down, one with V up and Ctrl still down, one with
// both up. Without modifiers it takes the two frames of hold().
void World::press(unsigned keyCode, const std::vector<unsigned>& modifiers) {
    for (const unsigned modifier : modifiers) {
        setKeyHeld(modifier, true); // held, not pressed: a modifier of the chord
    }
    hold(keyCode, 1);
    for (const unsigned modifier : modifiers) {
        setKeyHeld(modifier, false);
    }
    if (!modifiers.empty()) {
        frame();
    }
}

// The key is pressed once, not again in each frame. The last frame lets the add-on see it up, so
// holding for 3 frames draws 4.
void World::hold(unsigned keyCode, int frames) {
    pressKey(keyCode);
    for (int i = 0; i < frames; ++i) {
        frame();
    }
    setKeyHeld(keyCode, false);
    frame();
}

void World::wait(int frames) {
    for (int i = 0; i < frames; ++i) {
        frame();
    }
}

void World::moveCamera(Vec3 stepEachFrame, float yawEachFrame, float pitchEachFrame, int frames) {
    for (int i = 0; i < frames; ++i) {
        // The pose is read back each time, so every step follows the direction the earlier turns
        // left: with a yaw of 0.1 over 3 frames, the steps go at 0, 0.1 and 0.2 from the start,
        // and the camera ends turned by 0.3. It is set before frame(), which publishes it to the
        // add-on in that same frame.
        setCameraPose(cameraPose().moved(stepEachFrame).turned(yawEachFrame, pitchEachFrame));
        frame();
    }
}

} // namespace sandbox
