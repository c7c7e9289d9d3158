/*
 * Gives rigs a form that survives a set file, where only a rig's name is kept and its id is lost.
 * On the way out, lights are counted by rig id and the names made unique; on the way in, equal
 * names are turned back into ids. The two directions depend on each other: loading joins lights by
 * name alone, so two rigs written under one name would come back merged.
 */
#include "lightsets/set_rigs.h"

#include "lights/model/light_list.h"
#include "lights/model/light_rigs.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace SolmaraAddon {
namespace {

struct RigInASet {
    RigId id = noRigId;
    std::string name;
    std::size_t lights = 0;
};

// Looks only at the first `upTo` rigs, whose names are already final. Rigs below the smallest size
// are passed over, since their names are not written and so block nobody.
bool nameTaken(const std::vector<RigInASet>& rigs, std::size_t upTo, std::string_view name) {
    return std::any_of(
        rigs.begin(), rigs.begin() + static_cast<std::ptrdiff_t>(upTo),
        [name](const RigInASet& rig) { return rig.lights >= smallestRig && rig.name == name; });
}

} // namespace

void keepRigsForASet(std::vector<KeptLight>& lights) {
    std::vector<RigInASet> rigs;
    for (const KeptLight& light : lights) {
        if (light.state.rig == noRigId) {
            continue;
        }
        const auto found = std::find_if(rigs.begin(), rigs.end(),
                                        [&light](const RigInASet& rig) { return rig.id == light.state.rig; });
        if (found != rigs.end()) {
            ++found->lights;
        } else {
            rigs.push_back({light.state.rig, light.state.rigName, 1});
        }
    }
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        RigInASet& rig = rigs[i];
        if (rig.lights < smallestRig || !nameTaken(rigs, i, rig.name)) {
            continue;
        }
        const std::string base = rig.name;
        // Three full rigs named "Key" end as "Key", "Key 2" and "Key 3": the third finds "Key" and
        // then "Key 2" taken. Numbers are put on `base`, not on the last attempt, so suffixes
        // don't pile up.
        for (int number = 2; nameTaken(rigs, i, rig.name); ++number) {
            rig.name = numberedRigName(base, number);
        }
    }
    for (KeptLight& light : lights) {
        const auto rig = std::find_if(rigs.begin(), rigs.end(),
                                      [&light](const RigInASet& kept) { return kept.id == light.state.rig; });
        if (rig == rigs.end() || rig->lights < smallestRig) {
            light.state.rigName.clear(); // a light alone is in no rig
        } else {
            light.state.rigName = rig->name;
        }
    }
}

void formLoadedRigs(std::size_t firstLoaded) {
    for (std::size_t place = firstLoaded; place < lightList.size(); ++place) {
        LightRecord& first = lightList[place];
        if (first.rigName.empty() || first.rig != noRigId) {
            continue;
        }
        const RigId rig = newRigId();
        std::size_t holders = 0;
        // Starting at `place` is enough: an earlier loaded light of this name would already have
        // gathered these. Lights that already have a rig are skipped, even under the same name.
        for (std::size_t other = place; other < lightList.size(); ++other) {
            LightRecord& record = lightList[other];
            if (record.rig == noRigId && record.rigName == first.rigName) {
                record.rig = rig;
                ++holders;
            }
        }
        if (holders < smallestRig) {
            first.rig = noRigId;
            first.rigName.clear();
        }
    }
}

} // namespace SolmaraAddon
