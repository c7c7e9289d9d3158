#include "sandbox/app/script/game_inventory.h"

#include "sandbox/standins/game/stand_in_game.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace sandbox::app {
namespace {

const char* typeName(std::int32_t type) {
    switch (type) {
    case 0:
        return "point";
    case 1:
        return "spot";
    case 2:
        return "area";
    default:
        return "unknown-type";
    }
}

// The attribute lets the compiler check the arguments against the pattern, where 1 is the
// pattern's place and 2 that of the first value.
__attribute__((format(printf, 1, 2))) std::string format(const char* pattern, ...) {
    // Longer text is cut to 255 characters and stays null-terminated, so text of unbounded length
    // is better appended outside this function.
    char buffer[256];
    va_list values;
    va_start(values, pattern);
    std::vsnprintf(buffer, sizeof buffer, pattern, values);
    va_end(values);
    return buffer;
}

// The product is taken in double, which holds every 32-bit integer exactly; a float would round
// large coordinates. With a factor of 0.001, 1500 becomes 1.5.
double world(std::int32_t fixedPoint, float factor) {
    return static_cast<double>(fixedPoint) * static_cast<double>(factor);
}

std::string callName(const GameCall& call) {
    switch (call.kind) {
    case GameCallKind::getTypeRegistry:
        return "get type registry";
    case GameCallKind::findClass:
        return "find class";
    case GameCallKind::construct:
        return "construct";
    case GameCallKind::destroy:
        return "destroy";
    case GameCallKind::update:
        return "update";
    case GameCallKind::setIntensity:
        return "set intensity " + format("%.1f", static_cast<double>(call.intensity));
    case GameCallKind::unexpectedSlot:
        return "unexpected slot " + std::to_string(call.slot);
    }
    // Reached when the kind holds a value outside the cases above.
    return "unknown call";
}

} // namespace

// Numbers start at 1 and follow the map's size. Entries are not removed, so a number is not given
// to a second address, and an address keeps its number after its component is gone.
int LightNames::numberOf(const void* component) {
    const auto found = numbers_.find(component);
    if (found != numbers_.end()) {
        return found->second;
    }
    const int number = static_cast<int>(numbers_.size()) + 1;
    numbers_.emplace(component, number);
    return number;
}

std::vector<LightState> takeInventory(LightNames& names) {
    std::vector<LightState> lights;
    for (const void* component : StandInGame::instance().liveComponents()) {
        LightState light;
        light.number = names.numberOf(component);
        // Copies the raw bytes, so the component has to be at least as large as entLightComponent
        // and laid out like it. The snapshot then stays as it was when the game changes or
        // destroys the light; its pointers are compared with null here, not followed.
        std::memcpy(&light.fields, component, sizeof light.fields);
        lights.push_back(light);
    }
    return lights;
}

// The ending for a light without a world is added after formatting, outside the buffer's limit.
std::string describeBriefly(const LightState& light, float factor) {
    const REDEngine::entLightComponent& f = light.fields;
    return format("%s light %d at (%.2f, %.2f, %.2f), colour %u %u %u, intensity %.1f, radius %.2f",
                  typeName(f.lightType), light.number, world(f.position[0], factor),
                  world(f.position[1], factor), world(f.position[2], factor), unsigned{f.color[0]},
                  unsigned{f.color[1]}, unsigned{f.color[2]}, static_cast<double>(f.intensity),
                  static_cast<double>(f.radius)) +
           (f.world == nullptr ? ", in no world yet" : "");
}

std::string describeFully(const LightState& light, float factor) {
    const REDEngine::entLightComponent& f = light.fields;
    const auto d = [](float value) { return static_cast<double>(value); };
    std::string text = "    light " + std::to_string(light.number) + "\n";
    const auto line = [&](const std::string& entry) { text += "      " + entry + "\n"; };
    line(format("type: %s (%d)", typeName(f.lightType), f.lightType));
    line(format("world: %s", f.world != nullptr ? "set" : "none"));
    // The raw integers stand beside the converted position, so a wrong factor can be told from a
    // wrong write.
    line(format("position: %.3f, %.3f, %.3f (fixed point %d, %d, %d)", world(f.position[0], factor),
                world(f.position[1], factor), world(f.position[2], factor), f.position[0], f.position[1],
                f.position[2]));
    line(format("orientation: %.4f, %.4f, %.4f, %.4f", d(f.orientation[0]), d(f.orientation[1]),
                d(f.orientation[2]), d(f.orientation[3])));
    line(format("colour: %u, %u, %u, %u", unsigned{f.color[0]}, unsigned{f.color[1]}, unsigned{f.color[2]},
                unsigned{f.color[3]}));
    line(format("intensity: %.3f", d(f.intensity)));
    line(format("radius: %.3f", d(f.radius)));
    line(format("temperature: %.0f", d(f.temperature)));
    line(format("auto-hide distance: %.1f", d(f.autoHideDistance)));
    line(format("falloff: %s", f.intensityFalloff == 0 ? "inverse squared" : "none"));
    line(format("inner angle: %.3f, outer angle: %.3f", d(f.innerAngle), d(f.outerAngle)));
    line(format("softness: %.1f, shadow angle: %.3f, shadow radius: %.3f", d(f.softness), d(f.shadowAngle),
                d(f.shadowRadius)));
    line(format("shape: %s, source radius: %.2f, capsule length: %.2f", f.shape == 1 ? "capsule" : "sphere",
                d(f.sourceRadius), d(f.capsuleLength)));
    line(format("area rectangle: %.3f x %.3f, two sided: %s, spotlight capsule: %s", d(f.areaRectangleSideA),
                d(f.areaRectangleSideB), f.twoSided ? "yes" : "no", f.spotlightCapsule ? "yes" : "no"));
    line(format("scales: global illumination %u, env probes %u, scene specular %u, volumetric fog %u",
                unsigned{f.globalIlluminationScale}, unsigned{f.envProbesScale},
                unsigned{f.sceneSpecularScale}, unsigned{f.volumetricFogScale}));
    line(format("shadows: local %s, contact %u, softness mode %d, fade %.1f / %.1f",
                f.enableLocalShadows ? "on" : "off", unsigned{f.useContactShadows}, f.softnessMode,
                d(f.fadeDistance), d(f.fadeRange)));
    return text;
}

// Works from the front: at each position it picks the group length from 1 to 8 whose repeats cover
// the most calls, writes that group once and goes on behind the last repeat. The calls A B A B A
// give "(A + B) x2, A".
std::string describeCalls(const std::vector<GameCall>& calls, LightNames& names) {
    // The component is part of the comparison, so updates of two different lights do not merge
    // into a run of one call; they can still repeat together as a pair.
    const auto same = [](const GameCall& a, const GameCall& b) {
        return a.kind == b.kind && a.component == b.component && a.slot == b.slot &&
               a.intensity == b.intensity && a.accepted == b.accepted;
    };
    // Naming a call may give its light a new number. Repeats hold the same components as the group
    // that is written, so numbers still follow the order of the calls.
    const auto name = [&](const GameCall& call) {
        std::string entry = callName(call);
        if (call.component != nullptr) {
            entry += " light " + std::to_string(names.numberOf(call.component));
        }
        return call.accepted ? entry : entry + " (refused)";
    };
    // Calls come in runs that repeat every frame (a lookup pair, one update per stuck light): the shortest
    // group of up to eight calls that repeats is written once, with its count.
    std::string text;
    std::size_t at = 0;
    while (at < calls.size()) {
        std::size_t bestLength = 1;
        std::size_t bestRepeats = 1;
        for (std::size_t length = 1; length <= 8 && at + length <= calls.size(); ++length) {
            std::size_t repeats = 1;
            // A further repeat has to fit whole: with 5 calls left and a length of 2, a second
            // group needs 4 calls and is compared, a third would need 6 and is not.
            while (at + (repeats + 1) * length <= calls.size()) {
                bool repeated = true;
                for (std::size_t i = 0; i < length && repeated; ++i) {
                    repeated = same(calls[at + i], calls[at + repeats * length + i]);
                }
                if (!repeated) {
                    break;
                }
                ++repeats;
            }
            // The comparison is strict, so a tie stays with the shorter group: A A A A is covered
            // by 1 x 4 and by 2 x 2, and is written as "A x4".
            if (repeats > 1 && repeats * length > bestRepeats * bestLength) {
                bestLength = length;
                bestRepeats = repeats;
            }
        }
        std::string group;
        for (std::size_t i = 0; i < bestLength; ++i) {
            group += (i == 0 ? "" : " + ") + name(calls[at + i]);
        }
        if (bestRepeats > 1) {
            group = (bestLength > 1 ? "(" + group + ")" : group) + " x" + std::to_string(bestRepeats);
        }
        text += (text.empty() ? "" : ", ") + group;
        // Both factors are at least 1, so the loop moves on even when nothing repeats.
        at += bestLength * bestRepeats;
    }
    return text.empty() ? "none" : text;
}

} // namespace sandbox::app
