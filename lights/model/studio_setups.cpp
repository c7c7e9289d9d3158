#include "lights/model/studio_setups.h"

#include "lights/model/light_editor_fields.h"

#include <array>

namespace SolmaraAddon {
namespace {

constexpr std::int32_t spot = spotLightType;
constexpr float daylight = 5600.0f; // studio flash and daylight lamps
constexpr float tungsten = 3200.0f; // the hot lights of the classic studio portrait

// Film and studio lighting's basic plan: the key at 45 degrees to the camera axis and above the eyes, a
// fill on the other side near the lens's height one stop under it (a 3:1 lighting ratio, the usual one of a
// portrait), and a back light high behind the subject, opposite the key, a little under the key, to part the
// subject from the background.
constexpr SetupLight threePoint[] = {
    {"Key light", spot, -45.0, 35.0, 2.0, 1.0f, daylight},
    {"Fill light", spot, 45.0, 10.0, 2.5, 0.5f, daylight},
    {"Back light", spot, 150.0, 50.0, 1.5, 0.75f, daylight},
};

// The key at 45 degrees to the side and 45 above, high enough to leave the small lit triangle under the eye
// on the far cheek; a weak fill from the other side two stops under (a 5:1 ratio), for the painter's deep
// shadows; the warm tungsten of the classic studio.
constexpr SetupLight rembrandt[] = {
    {"Key light", spot, -45.0, 45.0, 1.8, 1.0f, tungsten},
    {"Fill light", spot, 30.0, 0.0, 2.5, 0.25f, tungsten},
};

// The key square to the side at eye height, lighting exactly one half of the face; a trace of fill from
// the other side three stops under, so that the dark half keeps some detail.
constexpr SetupLight split[] = {
    {"Key light", spot, -90.0, 10.0, 1.5, 1.0f, daylight},
    {"Fill light", spot, 90.0, 0.0, 3.0, 0.125f, daylight},
};

// Paramount or butterfly lighting: the key on the camera's axis, high above the lens, casting the small
// butterfly of shadow under the nose; a fill from below, as a reflector under the chin gives it, a stop and a
// half under (the clamshell); a hair light high behind, a stop under.
constexpr SetupLight butterfly[] = {
    {"Key light", spot, 0.0, 45.0, 1.5, 1.0f, daylight},
    {"Fill light", spot, 0.0, -20.0, 1.2, 0.35f, daylight},
    {"Hair light", spot, 180.0, 60.0, 1.5, 0.5f, daylight},
};

// Two rim lights (kickers) behind the subject on either side, a little above it and of equal power: they draw
// its outline and leave its front dark, as for a silhouette or a moody low-key portrait.
constexpr SetupLight rimPair[] = {
    {"Rim left", spot, -135.0, 20.0, 1.5, 1.0f, daylight},
    {"Rim right", spot, 135.0, 20.0, 1.5, 1.0f, daylight},
};

// The beauty photographer's clamshell: a key high on the camera's axis and a fill from below a stop under
// it, the two halves of the shell; two kickers behind on either side, a little under the key, to draw the
// cheeks' and the hair's edges; and a hair light high behind, a stop under. Five lights.
constexpr SetupLight clamshellBeauty[] = {
    {"Key light", spot, 0.0, 40.0, 1.3, 1.0f, daylight},
    {"Fill light", spot, 0.0, -25.0, 1.1, 0.5f, daylight},
    {"Kicker left", spot, -135.0, 15.0, 1.8, 0.75f, daylight},
    {"Kicker right", spot, 135.0, 15.0, 1.8, 0.75f, daylight},
    {"Hair light", spot, 180.0, 65.0, 1.5, 0.5f, daylight},
};

constexpr StudioSetup setups[] = {
    {"Three-point", threePoint}, {"Rembrandt", rembrandt}, {"Split", split},
    {"Butterfly", butterfly},    {"Rim pair", rimPair},    {"Clamshell beauty", clamshellBeauty},
};

constexpr std::array<const char*, std::size(setups)> names = [] {
    std::array<const char*, std::size(setups)> listed{};
    for (std::size_t i = 0; i < listed.size(); ++i) {
        listed[i] = setups[i].name;
    }
    return listed;
}();

} // namespace

std::span<const StudioSetup> studioSetups() noexcept {
    return setups;
}

std::span<const char* const> studioSetupNames() noexcept {
    return names;
}

} // namespace SolmaraAddon
