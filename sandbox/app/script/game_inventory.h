#pragma once

// What the add-on did to the game, as the stand-in game saw it: the live light components with their
// fields, and the calls the add-on made. Lights are named by number in the order they were first seen, as
// their addresses mean nothing to a reader.

#include "game/light_component.h"
#include "sandbox/standins/game/game_call.h"

#include <map>
#include <string>
#include <vector>

namespace sandbox::app {

class LightNames {
public:
    int numberOf(const void* component);

private:
    std::map<const void*, int> numbers_;
};

struct LightState {
    int number = 0; // LightNames'
    REDEngine::entLightComponent fields{};
};

// The components the game holds alive now, in construction order.
std::vector<LightState> takeInventory(LightNames& names);

// "point light 1 at (-2.00, 0.00, 1.50), colour 255 0 0, intensity 100.0, radius 5.00"
std::string describeBriefly(const LightState& light, float coordinateFactor);
// Every field the add-on edits, one "name: value" a line, indented.
std::string describeFully(const LightState& light, float coordinateFactor);
// The calls in order, repeated groups counted: "construct light 1, (get type registry + find class) x30".
std::string describeCalls(const std::vector<GameCall>& calls, LightNames& names);

} // namespace sandbox::app
