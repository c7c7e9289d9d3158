#include "lights/history/rig_steps.h"

#include "lights/history/light_history.h"
#include "lights/model/light_list.h"
#include "lights/model/light_name.h"
#include "lights/model/light_operations.h"
#include "lights/model/light_rigs.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace SolmaraAddon {

RigRenaming rigRenaming;

namespace {

// The rig's name as its lights hold it; empty for a rig not listed.
std::string rigNameOf(RigId rig) {
    for (const LightRecord& record : lightList) {
        if (record.rig == rig) {
            return record.rigName;
        }
    }
    return {};
}

} // namespace

RigId makeRigAsAStep(std::span<const LightId> lights) {
    std::vector<LightId> touched(lights.begin(), lights.end());
    // The rigs the lights leave change too: one of them left with a single light is no rig any more.
    for (const LightId id : lights) {
        if (const std::optional<std::size_t> place = placeOfLight(id)) {
            for (const LightId other : lightsOfRig(lightList[*place].rig)) {
                touched.push_back(other);
            }
        }
    }
    RigId rig = noRigId;
    lightHistory.step(LightsBefore::ofLights(touched), [&] {
        rig = makeRig(lights, freeRigName());
        if (rig == noRigId) {
            return std::string();
        }
        const std::vector<LightId> members = lightsOfRig(rig);
        return "make " + rigNameOf(rig) + " of " + std::to_string(members.size()) + " lights";
    });
    return rig;
}

void toggleRigAsAStep(RigId rig) {
    const std::vector<LightId> members = lightsOfRig(rig);
    if (members.empty()) {
        return;
    }
    lightHistory.step(LightsBefore::ofLights(members), [&] {
        bool anyOn = false;
        for (const LightId id : members) {
            const LightRecord& record = lightList[*placeOfLight(id)];
            anyOn = anyOn || (record.component != nullptr && !record.switchedOff);
        }
        for (const LightId id : members) {
            LightRecord& record = lightList[*placeOfLight(id)];
            if (record.component != nullptr && record.switchedOff != anyOn) {
                toggleLight(record);
                record.switchedOffForALook = false; // switched by hand, as its own button would
            }
        }
        return (anyOn ? "switch off " : "switch on ") + rigNameOf(rig);
    });
}

void dissolveRigAsAStep(RigId rig) {
    const std::vector<LightId> members = lightsOfRig(rig);
    if (members.empty()) {
        return;
    }
    lightHistory.step(LightsBefore::ofLights(members), [&] {
        std::string name = "dissolve " + rigNameOf(rig);
        static_cast<void>(dissolveRig(rig));
        return name;
    });
}

bool RigRenaming::typed(RigId rig, std::string_view nameBefore, std::string_view text) {
    if (open_ && open_->rig != rig) {
        finish(); // another rig's field took over
    }
    if (!open_) {
        open_ = Open{rig, std::string(nameBefore)};
    }
    // As a light's name field takes it: a paste longer than a name is cut to its first 64 characters.
    const std::optional<std::string_view> name = nameTakenFrom(text);
    const bool taken = name && renameRig(rig, *name);
    const bool whole = taken && name->size() == text.size();
    refused_ = whole ? std::nullopt : std::optional(rig);
    return taken;
}

void RigRenaming::drawn(RigId rig, bool active) {
    if (refused_ == rig && !active) {
        refused_.reset(); // the field shows the name the rig has again
    }
    if (!open_ || open_->rig != rig) {
        return;
    }
    open_->drawn = true;
    open_->ended = !active;
}

void RigRenaming::endFrame() {
    if (!open_) {
        return;
    }
    if (open_->drawn && !open_->ended) {
        open_->drawn = false;
        return;
    }
    finish();
}

void RigRenaming::finish() {
    if (!open_) {
        return;
    }
    const Open open = std::move(*open_);
    open_.reset();
    // Every light that holds the rig now, a lone one too, so that an undo gives each its name back.
    std::vector<LightId> lights;
    for (const LightRecord& record : lightList) {
        if (record.rig == open.rig) {
            lights.push_back(record.id);
        }
    }
    lightHistory.step(LightsBefore::ofRenamedRig(lights, open.nameBefore),
                      [&open] { return "rename " + open.nameBefore; });
}

} // namespace SolmaraAddon
