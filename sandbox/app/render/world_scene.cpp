/*
 * Builds the one fixed scene that the replay draws, by hand-placed numbers, with z up and
 * everything standing on z = 0.
 */
#include "sandbox/app/render/world_scene.h"

namespace sandbox::app {

WorldScene defaultWorld() {
    WorldScene world;
    world.floorHalfSize = 16.0f;
    const Vec3 plaster{0.72f, 0.70f, 0.66f};
    // Lowest corner, highest corner, albedo; the list has to stay within maxBoxes to be drawn
    // whole.
    world.boxes = {
        {{-16.0f, 12.0f, 0.0f}, {16.0f, 12.6f, 5.0f}, plaster},            // the back wall
        {{-4.2f, 2.5f, 0.0f}, {-2.6f, 4.1f, 1.6f}, {0.80f, 0.78f, 0.74f}}, // a crate
        {{2.2f, 4.5f, 0.0f}, {4.6f, 5.7f, 1.0f}, {0.62f, 0.66f, 0.70f}},   // a long low box
        {{-0.6f, 8.0f, 0.0f}, {0.6f, 9.2f, 2.6f}, {0.76f, 0.74f, 0.70f}},  // a tall block
        {{5.5f, -1.5f, 0.0f}, {6.5f, -0.5f, 0.5f}, {0.70f, 0.70f, 0.70f}}, // a step
    };
    // x, y, radius, height, albedo, within maxColumns.
    world.columns = {
        {-6.0f, 7.0f, 0.4f, 4.5f, plaster},
        {6.0f, 7.0f, 0.4f, 4.5f, plaster},
        {-6.0f, 0.5f, 0.4f, 4.5f, plaster},
        {1.8f, 1.2f, 0.3f, 3.0f, {0.66f, 0.64f, 0.62f}},
    };
    return world;
}

} // namespace sandbox::app
