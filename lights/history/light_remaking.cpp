#include "lights/history/light_remaking.h"

#include "game/game_objects.h"
#include "game/light_class.h"
#include "lights/model/light_list.h"
#include "lights/model/light_operations.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace SolmaraAddon {
namespace {

bool lightClassKnown() {
    return lightClass.load(std::memory_order_acquire) != nullptr;
}

} // namespace

HistoryRefusal remakeLights(const std::vector<KeptLight>& lights, ComponentMaker make) {
    if (!lightClassKnown()) {
        return HistoryRefusal::noLightClass;
    }
    // Every component first: a refusal then leaves nothing but components that never joined the list.
    std::vector<REDEngine::entLightComponent*> components;
    components.reserve(lights.size());
    for (std::size_t i = 0; i < lights.size(); ++i) {
        REDEngine::entLightComponent* component = make();
        if (component == nullptr) {
            for (REDEngine::entLightComponent* made : components) {
                static_cast<void>(destroyLightComponent(made));
            }
            return HistoryRefusal::gameMadeNoLight;
        }
        components.push_back(component);
    }
    void* const world = findWorld();
    for (std::size_t i = 0; i < lights.size(); ++i) {
        REDEngine::entLightComponent* component = components[i];
        writeKeptBytes(lights[i], *component);
        component->world = world;
        update(component);
    }
    // Each light goes back to its place, as one insertion after another would put it. Lights kept in list
    // order (every step keeps them so) go in in one pass from the back, not each shifting the list behind it:
    // the i-th of them ends at its place, or at the end of the list as it was then.
    const bool inOrder =
        std::adjacent_find(lights.begin(), lights.end(), [](const KeptLight& a, const KeptLight& b) {
            return a.place >= b.place;
        }) == lights.end();
    if (!inOrder) {
        for (std::size_t i = 0; i < lights.size(); ++i) {
            const std::size_t place = std::min(lights[i].place, lightList.size());
            lightList.insert(lightList.begin() + static_cast<std::ptrdiff_t>(place),
                             recordOfKeptLight(lights[i], components[i]));
        }
        return HistoryRefusal::none;
    }
    const std::size_t listed = lightList.size();
    lightList.resize(listed + lights.size());
    std::size_t fromListed = listed;      // the listed lights not yet moved: those before this one
    std::size_t fromKept = lights.size(); // likewise the kept lights
    for (std::size_t to = lightList.size(); to-- > 0;) {
        if (fromKept > 0 && std::min(lights[fromKept - 1].place, listed + fromKept - 1) == to) {
            --fromKept;
            lightList[to] = recordOfKeptLight(lights[fromKept], components[fromKept]);
        } else if (--fromListed != to) { // a light already at its place stays, not moved onto itself
            lightList[to] = std::move(lightList[fromListed]);
        }
    }
    return HistoryRefusal::none;
}

HistoryRefusal takeAwayLights(std::vector<KeptLight>& lights) {
    std::vector<KeptLight> present;
    present.reserve(lights.size());
    LightFinder finder;
    for (const KeptLight& kept : lights) {
        const std::optional<std::size_t> place = finder.placeOf(kept.state.id);
        if (!place || lightList[*place].component == nullptr) {
            return HistoryRefusal::lightGone;
        }
        present.push_back(keepLight(lightList[*place], *place));
    }
    if (!lightClassKnown()) {
        return HistoryRefusal::noLightClass;
    }
    std::sort(present.begin(), present.end(),
              [](const KeptLight& a, const KeptLight& b) { return a.place < b.place; });
    if (present.size() == 1) {
        removeLight(lightList[present.front().place]);
        lights = std::move(present);
        return HistoryRefusal::none;
    }
    // Destroyed in list order, then taken out of the list in one pass.
    std::vector<bool> goes(lightList.size(), false);
    for (const KeptLight& kept : present) {
        if (!goes[kept.place]) {
            goes[kept.place] = true;
            static_cast<void>(destroyLightComponent(lightList[kept.place].component));
        }
    }
    std::size_t kept = 0;
    for (std::size_t place = 0; place < lightList.size(); ++place) {
        if (!goes[place]) {
            if (kept != place) {
                lightList[kept] = std::move(lightList[place]);
            }
            ++kept;
        }
    }
    lightList.erase(lightList.begin() + static_cast<std::ptrdiff_t>(kept), lightList.end());
    lights = std::move(present);
    return HistoryRefusal::none;
}

} // namespace SolmaraAddon
