/*
 * Keeps the picked lights as one sorted vector of ids without repeats, which the functions here
 * share. It holds ids, not records, so a picked id may belong to a light that lightList no longer
 * has. The functions that answer for several lights therefore walk lightList and take only the ids
 * found in both.
 */
#include "lights/markers/light_selection.h"

#include "lights/model/light_list.h"

#include <algorithm>

namespace SolmaraAddon {
namespace {

// Sorted, so that a marker or a row asks in a few comparisons however many lights are picked.
std::vector<LightId> picked;

} // namespace

void pickLight(const LightRecord& record) {
    picked.assign(1, record.id);
}

void togglePickedLight(const LightRecord& record) {
    // The search gives the id's own place or the place where it belongs, so inserting there keeps
    // the order that the binary search relies on.
    const auto at = std::lower_bound(picked.begin(), picked.end(), record.id);
    if (at != picked.end() && *at == record.id) {
        picked.erase(at);
    } else {
        picked.insert(at, record.id);
    }
}

void pickLights(std::span<const LightId> lights) {
    picked.assign(lights.begin(), lights.end());
    // unique drops only neighbouring repeats, so the sort comes first: 7, 3, 7 becomes 3, 7, 7 and
    // then 3, 7.
    std::sort(picked.begin(), picked.end());
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
}

void pickEveryLight() {
    picked.clear();
    for (const LightRecord& record : lightList) {
        picked.push_back(record.id);
    }
    std::sort(picked.begin(), picked.end());
}

void forgetPickedLights() noexcept {
    picked.clear();
}

bool isPickedLight(const LightRecord& record) noexcept {
    return record.id != noLightId && std::binary_search(picked.begin(), picked.end(), record.id);
}

std::vector<LightId> pickedLights() {
    std::vector<LightId> listed;
    for (const LightRecord& record : lightList) {
        if (isPickedLight(record)) {
            listed.push_back(record.id);
        }
    }
    return listed;
}

bool severalLightsPicked() {
    if (picked.size() < 2) {
        return false;
    }
    std::size_t listed = 0;
    for (const LightRecord& record : lightList) {
        if (isPickedLight(record) && ++listed == 2) {
            return true;
        }
    }
    return false;
}

} // namespace SolmaraAddon
