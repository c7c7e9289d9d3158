#pragma once

// The stand-in game's world as the sandbox draws it: a floor, a wall, a few boxes and columns. Simple, but
// enough surfaces at different heights and angles to see a light's colour, reach and falloff.

#include "sandbox/standins/world/vector_math.h"

#include <vector>

namespace sandbox::app {

struct Box {
    Vec3 min;
    Vec3 max;
    Vec3 albedo;
};

// A round column standing on the floor.
struct Column {
    float x = 0;
    float y = 0;
    float radius = 0;
    float height = 0;
    Vec3 albedo;
};

struct WorldScene {
    float floorHalfSize = 0; // the floor is the square of this half size around the origin at z = 0
    std::vector<Box> boxes;
    std::vector<Column> columns;
};

WorldScene defaultWorld();

} // namespace sandbox::app
