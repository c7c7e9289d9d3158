/*
 * Draws one frame's reach outlines, working them out again only when their inputs changed. Cheap
 * checks come first and leave early when there is nothing to outline or no camera or view to
 * outline it with. The outlines and the inputs they were made from live on between frames and
 * belong together: one must not be renewed without the other.
 */
#include "lights/markers/reach_overlay.h"

#include "camera/game_camera.h"
#include "host/gui.h"
#include "lights/markers/light_markers_overlay.h"
#include "lights/markers/light_selection.h"
#include "lights/markers/reach_inputs.h"
#include "lights/markers/reach_outline_drawing.h"
#include "lights/markers/reach_outlines.h"
#include "lights/model/light_list.h"
#include "settings/published_picture_settings.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace SolmaraAddon {
namespace {

ReachOutlines outlines; // described again only when what they show changed
ReachInputs outlinesMadeFrom;
std::vector<gui::ImVec2> linePoints; // the run being handed to the host

} // namespace

void drawWhatLightsReach(const std::uint8_t* cameraToolsBlock) {
    const PictureSettings settings = pictureSettings.get();
    if (!settings.showLights || lightList.empty()) {
        return;
    }
    // With the setting off, only picked lights are outlined, so without one the frame ends before
    // the camera and the host are asked.
    if (!settings.showReach && std::none_of(lightList.begin(), lightList.end(), isPickedLight)) {
        return;
    }
    const Tavo::GameSpecific::Camera* camera = gameCamera.load(std::memory_order_acquire);
    if (camera == nullptr) {
        return;
    }
    const gui::ImGuiIO& io = gui::GetIO();
    const std::optional<PictureView> view =
        lightMarkersView(cameraToolsBlock, io.DisplaySize.x, io.DisplaySize.y);
    if (!view) {
        return;
    }
    // The check stores the new inputs as it compares, so the description has to follow directly. A
    // return between the two would leave old outlines on the picture until something else changed.
    if (outlinesMadeFrom.changed(lightList, *view, camera->coordinateFactor, settings.coneAngles,
                                 settings.showReach)) {
        describeReachOutlines(lightList, *view, camera->coordinateFactor, settings.coneAngles,
                              settings.showReach, outlines);
    }
    if (outlines.lights.empty()) {
        return;
    }
    drawReachOutlines(gui::GetBackgroundDrawList(), outlines, linePoints);
}

// Both are needed: with the outlines emptied but the inputs remembered, an unchanged scene would
// go on showing nothing.
void resetWhatLightsReachForTesting() noexcept {
    outlines.clear();
    outlinesMadeFrom.forget();
}

} // namespace SolmaraAddon
