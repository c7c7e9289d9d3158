/*
 * Turns a script's settings into the options for a world, with the camera's angles changed from
 * degrees to radians: 90 becomes about 1.5708.
 */
#include "sandbox/app/world_options.h"

namespace sandbox::app {
namespace {

constexpr float degrees = 3.14159265f / 180.0f;

} // namespace

WorldOptions worldOptionsFrom(const ScriptSettings& settings) {
    WorldOptions options;
    options.cameraPose = ViewPose::looking(
        {settings.cameraPosition[0], settings.cameraPosition[1], settings.cameraPosition[2]},
        settings.cameraYawDegrees * degrees, settings.cameraPitchDegrees * degrees);
    if (settings.cameraToolsDelay) {
        options.cameraToolsDelay = *settings.cameraToolsDelay;
    } else {
        // An unset delay must overwrite whatever default a new WorldOptions holds, so it is
        // cleared here.
        options.cameraToolsDelay.reset();
    }
    options.leftOutSites = settings.leftOutSites;
    return options;
}

} // namespace sandbox::app
