#pragma once

// The lights as the user and the game see them, to compare before and after an undo: every listed record's
// identity, number, name, flags and the place beside the camera it follows at, and every byte of its
// component after the table pointer (aspects, position, orientation, world and the rest), in list order. The
// component's address is left out: a light made again lives in a new one.

#include "game/light_component.h"
#include "lights/model/light_list.h"
#include "sandbox/standins/game/stand_in_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace lights_testing {

struct ListedLightState {
    SolmaraAddon::LightId id = 0;
    std::int32_t number = 0;
    std::string name;
    bool stickToCamera = false;
    bool switchedOff = false;
    std::uint32_t savedIntensityBits = 0;
    bool followAtItsPlace = false;
    bool hasCameraRelativePose = false;
    std::array<std::uint64_t, 7> cameraRelativePoseBits{}; // offset x, y, z; orientation x, y, z, w
    bool switchedOffForALook = false;
    std::uint32_t savedIntensityBeforeALookBits = 0;
    std::array<std::uint8_t, sizeof(REDEngine::entLightComponent) - sizeof(void*)> bytes{};

    bool operator==(const ListedLightState&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ListedLightState& light) {
    out << "{id " << light.id << ", Light " << light.number << " \"" << light.name << "\""
        << (light.stickToCamera ? ", stuck" : "") << (light.followAtItsPlace ? ", at its place" : "")
        << (light.hasCameraRelativePose ? ", with a pose beside the camera" : "")
        << (light.switchedOff ? ", off" : "") << (light.switchedOffForALook ? ", off for a look" : "")
        << ", bytes";
    for (std::size_t i = 0; i < light.bytes.size(); ++i) {
        if (light.bytes[i] != 0) { // the bytes that are set, so that a difference can be found
            out << " " << std::hex << (i + sizeof(void*)) << "=" << int{light.bytes[i]} << std::dec;
        }
    }
    return out << "}";
}

using SceneState = std::vector<ListedLightState>;

inline SceneState sceneState() {
    SceneState scene;
    for (const SolmaraAddon::LightRecord& record : SolmaraAddon::lightList) {
        ListedLightState& light = scene.emplace_back();
        light.id = record.id;
        light.number = record.number;
        light.name = record.name;
        light.stickToCamera = record.stickToCamera;
        light.switchedOff = record.switchedOff;
        light.savedIntensityBits = std::bit_cast<std::uint32_t>(record.savedIntensity);
        light.followAtItsPlace = record.followAtItsPlace;
        light.hasCameraRelativePose = record.cameraRelativePose.has_value();
        if (const auto& pose = record.cameraRelativePose) {
            const double parts[] = {pose->offset[0],     pose->offset[1],     pose->offset[2],
                                    pose->orientation.x, pose->orientation.y, pose->orientation.z,
                                    pose->orientation.w};
            std::transform(std::begin(parts), std::end(parts), light.cameraRelativePoseBits.begin(),
                           [](double part) { return std::bit_cast<std::uint64_t>(part); });
        }
        light.switchedOffForALook = record.switchedOffForALook;
        light.savedIntensityBeforeALookBits = std::bit_cast<std::uint32_t>(record.savedIntensityBeforeALook);
        std::memcpy(light.bytes.data(),
                    reinterpret_cast<const unsigned char*>(record.component) + sizeof(void*),
                    light.bytes.size());
    }
    return scene;
}

// The game holds exactly the listed lights: none ended that the list still has, none left that it lost.
inline testing::AssertionResult gameHoldsExactlyTheListedLights(const sandbox::StandInGame& game) {
    std::vector<const void*> listed;
    for (const SolmaraAddon::LightRecord& record : SolmaraAddon::lightList) {
        listed.push_back(record.component);
    }
    std::vector<const void*> live = game.liveComponents();
    std::sort(listed.begin(), listed.end());
    std::sort(live.begin(), live.end());
    if (listed == live) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << listed.size() << " listed lights, " << live.size() << " live components, not the same";
}

} // namespace lights_testing
