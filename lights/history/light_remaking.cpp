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
        const std::size_t place = std::min(lights[i].place, lightList.size());
        lightList.insert(lightList.begin() + static_cast<std::ptrdiff_t>(place),
                         recordOfKeptLight(lights[i], component));
    }
    return HistoryRefusal::none;
}

HistoryRefusal takeAwayLights(std::vector<KeptLight>& lights) {
    std::vector<KeptLight> present;
    present.reserve(lights.size());
    for (const KeptLight& kept : lights) {
        const std::optional<std::size_t> place = placeOfLight(kept.state.id);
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
    for (const KeptLight& kept : present) {
        if (const std::optional<std::size_t> place = placeOfLight(kept.state.id)) {
            removeLight(lightList[*place]);
        }
    }
    lights = std::move(present);
    return HistoryRefusal::none;
}

} // namespace SolmaraAddon
