// What a user does in a headless world, each a few whole frames, as the replay's script and the tests ask
// for it.

#include "sandbox/standins/world/world.h"

#include <utility>

namespace sandbox {

namespace {

const char* const notHeadless = "the world draws in its user's frames, not headless";

} // namespace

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
    session_->hover(widget.label, widget.occurrence);
    if (!frameUntilClicked()) {
        return failure("no widget \"" + widget.label + "\" to hover");
    }
    wait(10); // a tooltip that waits for the mouse to rest shows
    return {};
}

Result<> World::close(const std::string& window) {
    if (!session_) {
        return failure(notHeadless);
    }
    session_->clickCloseBox(window);
    if (!frameUntilClicked()) {
        return failure("no window \"" + window + "\" with a close box");
    }
    return {};
}

Result<> World::drag(const WidgetName& widget, ImVec2 by) {
    if (!session_) {
        return failure(notHeadless);
    }
    session_->drag(widget.label, by, widget.occurrence);
    if (!frameUntilClicked()) {
        return failure("no widget \"" + widget.label + "\" to drag");
    }
    return {};
}

Result<> World::set(const WidgetName& widget, std::vector<std::string> values) {
    if (!session_) {
        return failure(notHeadless);
    }
    session_->setValue(widget.label, widget.occurrence, std::move(values));
    for (int i = 0; i < framesToReachAWidget && session_->settingPending(); ++i) {
        frame();
    }
    if (session_->settingPending()) {
        return failure("no widget \"" + widget.label + "\" to set");
    }
    if (!session_->settingOutcome()) {
        return session_->settingOutcome();
    }
    frame();
    return {};
}

Result<> World::type(const WidgetName& field, const std::string& text) {
    return set(field, {text});
}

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
        setCameraPose(cameraPose().moved(stepEachFrame).turned(yawEachFrame, pitchEachFrame));
        frame();
    }
}

} // namespace sandbox
