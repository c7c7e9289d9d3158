// Loading any file as a light set: it never fails, every message is the add-on's, it makes at most 256
// lights, and the lights it made, saved and loaded again, come back byte for byte with nothing left unread
// or clamped. A file the add-on saved also loads whole: it fits the size a set may have, and the reader
// meets no line it cannot take as written (no line too long, no repeated section or key, nothing dropped).
// Each input runs in a folder in memory and leaves nothing behind (fuzz_files.h), so that it waits for no
// disk and makes libFuzzer look for no leak.
//
// The light class here is a minimal one, much lighter than the stand-in game: it constructs the game's
// defaults and frees a light when it is destroyed, so that each input leaves no memory behind.

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_files.h"
#include "game/light_component.h"
#include "lights/history/light_history.h"
#include "lights/model/light_list.h"
#include "lights/model/light_operations.h"
#include "lightsets/light_sets.h"
#include "lightsets/set_reading_report.h"
#include "lightsets/set_state_keys.h"
#include "sandbox/standins/game/minimal_light_class.h"
#include "settings/data_file.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

std::vector<unsigned char> lightBytes() {
    std::vector<unsigned char> bytes;
    for (const SolmaraAddon::LightRecord& record : SolmaraAddon::lightList) {
        const auto* component = reinterpret_cast<const unsigned char*>(record.component);
        bytes.insert(bytes.end(), component + offsetof(REDEngine::entLightComponent, position),
                     component + REDEngine::lightAspectsEnd);
        // Every field of its state that a set holds, from the sets' own list: a name read comes back as read.
        for (const SolmaraAddon::SetStateKey& key : SolmaraAddon::setStateKeys) {
            std::visit(
                [&](auto member) {
                    const auto& field = record.state().*member;
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, std::string>) {
                        bytes.insert(bytes.end(), field.begin(), field.end());
                        bytes.push_back(0);
                    } else {
                        const auto* raw = reinterpret_cast<const unsigned char*>(&field);
                        bytes.insert(bytes.end(), raw, raw + sizeof field);
                    }
                },
                key.field);
        }
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::silenceStandardOutput();
    sandbox::installMinimalLightClass();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::InPrivateDirectory here; // the sets' folder lies in the working directory
    std::filesystem::create_directories(SolmaraAddon::lightSetFolder);
    FUZZ_CHECK(fuzzing::writeFileBytes(SolmaraAddon::lightSetPath("fuzz").c_str(), data, size));

    const std::vector<std::string> messages = SolmaraAddon::loadLightSet("fuzz");
    FUZZ_CHECK(!messages.empty());
    for (const std::string& message : messages) {
        FUZZ_CHECK(message.starts_with("Solmara Addon: "));
    }
    FUZZ_CHECK(SolmaraAddon::lightList.size() <= SolmaraAddon::maxLightsPerLoad);

    if (!SolmaraAddon::lightList.empty()) {
        const std::vector<unsigned char> loaded = lightBytes();
        const std::size_t lights = SolmaraAddon::lightList.size();
        FUZZ_CHECK(SolmaraAddon::saveLightSet("again").size() == 1);
        SolmaraAddon::clearLights();
        // Read once, as a player's load reads it: a set larger than a set may be is refused, and a line the
        // reader cannot take as written (too long, a repeated section or key, one dropped) is named in a
        // message of its own, as is a value not taken. So this one message alone says it loaded whole.
        const std::vector<std::string> reloaded = SolmaraAddon::loadLightSet("again");
        FUZZ_CHECK(reloaded.size() == 1);
        FUZZ_CHECK(reloaded[0] == "Solmara Addon: Loaded " +
                                      SolmaraAddon::counted(lights, "light", "lights") + " from again.");
        FUZZ_CHECK(lightBytes() == loaded);
    }

    SolmaraAddon::clearLights();
    // Each load is a step of the history, kept for undo: forgotten, so that an input leaves nothing behind.
    // Memory that outlives an input makes libFuzzer look for a leak after it, through the whole heap.
    SolmaraAddon::lightHistory.forget();
    std::filesystem::remove_all(SolmaraAddon::lightSetFolder);
    return 0;
}
