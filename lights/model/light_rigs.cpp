/*
 * Works out rigs from the lights themselves: no table of rigs is kept, and each question is
 * answered by scanning lightList for records that hold the same identity. rigsOfTheList groups
 * those records, and the free-name search compares against its result, so a rig down to one light
 * no longer holds its name. makeRig and renameRig check their input before the first write to a
 * record. The one piece of state kept here is the last identity given out.
 */
#include "lights/model/light_rigs.h"

#include "lights/model/light_list.h"
#include "lights/model/light_name.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace SolmaraAddon {
namespace {

RigId lastRigId = noRigId;

// How many listed lights hold the rig; counting stops at two, which is all a rig needs.
std::size_t holders(RigId rig) {
    std::size_t count = 0;
    for (const LightRecord& record : lightList) {
        if (record.rig == rig && ++count == smallestRig) {
            break;
        }
    }
    return count;
}

bool rigNamed(std::string_view name) {
    const std::vector<LightRig> rigs = rigsOfTheList();
    return std::any_of(rigs.begin(), rigs.end(), [name](const LightRig& rig) { return rig.name == name; });
}

// The name cut to at most `characters` characters, never inside a character of several bytes.
std::string cutToCharacters(std::string_view name, std::size_t characters) {
    // Each round passes one lead byte and the continuation bytes after it, so a cut falls between
    // characters: "aéb" cut to 2 characters gives the 3 bytes of "aé".
    std::size_t at = 0;
    for (std::size_t count = 0; at < name.size() && count < characters; ++count) {
        ++at;
        while (at < name.size() && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) {
            ++at; // the continuation bytes of the character
        }
    }
    return std::string(name.substr(0, at));
}

} // namespace

bool isRigName(std::string_view name) noexcept {
    return !name.empty() && isLightName(name);
}

std::vector<LightRig> rigsOfTheList() {
    // The lights of rigs by rig and then by place, in one sort: a list of many rigs costs no more than
    // sorting its lights.
    std::vector<std::pair<RigId, std::size_t>> held;
    for (std::size_t place = 0; place < lightList.size(); ++place) {
        if (lightList[place].rig != noRigId) {
            held.emplace_back(lightList[place].rig, place);
        }
    }
    std::vector<LightRig> rigs;
    if (held.empty()) {
        return rigs; // the usual frame: no rig at all
    }
    // Pairs sort by rig, then by place. Lights holding rigs 7, 0, 3, 7, 3 give (3,2) (3,4) (7,0)
    // (7,3): rig 3 at places 2 and 4, rig 7 at places 0 and 3.
    std::sort(held.begin(), held.end());
    for (std::size_t first = 0; first < held.size();) {
        std::size_t end = first;
        while (end < held.size() && held[end].first == held[first].first) {
            ++end;
        }
        if (end - first >= smallestRig) {
            LightRig rig{held[first].first, lightList[held[first].second].rigName, {}};
            rig.places.reserve(end - first);
            for (std::size_t i = first; i < end; ++i) {
                rig.places.push_back(held[i].second);
            }
            rigs.push_back(std::move(rig));
        }
        first = end;
    }
    // Identity order is not list order: in that example rig 7 moves to the front, since its place
    // 0 comes before 2. front() is valid because a rig gets here only with two places or more.
    std::sort(rigs.begin(), rigs.end(),
              [](const LightRig& a, const LightRig& b) { return a.places.front() < b.places.front(); });
    return rigs;
}

bool isInARig(const LightRecord& record) {
    return record.rig != noRigId && holders(record.rig) >= smallestRig;
}

std::vector<LightId> lightsOfRig(RigId rig) {
    std::vector<LightId> lights;
    if (rig == noRigId) {
        return lights;
    }
    for (const LightRecord& record : lightList) {
        if (record.rig == rig) {
            lights.push_back(record.id);
        }
    }
    if (lights.size() < smallestRig) {
        lights.clear();
    }
    return lights;
}

std::string numberedRigName(std::string_view name, int number) {
    const std::string suffix = ' ' + std::to_string(number);
    // The suffix is plain ASCII, so its size in bytes is its length in characters: " 12" takes
    // three from the limit and leaves the rest to the name.
    return cutToCharacters(name, maxLightNameLength - suffix.size()) + suffix;
}

RigId newRigId() noexcept {
    // Incremented before it is returned, so the first identity is 1 and noRigId is not given out.
    return ++lastRigId; // 2^64 rigs are never made
}

std::string freeRigName() {
    for (int number = 1;; ++number) {
        std::string name = "Rig " + std::to_string(number);
        if (!rigNamed(name)) {
            return name;
        }
    }
}

std::string freeRigName(std::string_view name) {
    if (!rigNamed(name)) {
        return std::string(name);
    }
    for (int number = 2;; ++number) {
        // The shortened text is what gets looked up, since two long names can become alike once
        // cut.
        std::string numbered = numberedRigName(name, number);
        if (!rigNamed(numbered)) {
            return numbered;
        }
    }
}

RigId makeRig(std::span<const LightId> lights, std::string_view name) {
    std::vector<LightRecord*> members;
    for (const LightId id : lights) {
        const std::optional<std::size_t> place = placeOfLight(id);
        // A light given twice counts once, so {5, 5} makes no rig. The pointers stay good because
        // nothing is added to or taken from lightList before they are written through.
        if (place && std::find(members.begin(), members.end(), &lightList[*place]) == members.end()) {
            members.push_back(&lightList[*place]);
        }
    }
    if (members.size() < smallestRig || !isRigName(name)) {
        return noRigId;
    }
    const RigId rig = newRigId();
    for (LightRecord* member : members) {
        member->rig = rig;
        member->rigName = name;
    }
    return rig;
}

std::size_t dissolveRig(RigId rig) {
    std::size_t left = 0;
    if (rig == noRigId) {
        return left;
    }
    for (LightRecord& record : lightList) {
        // A light left alone with this identity is cleared and counted too.
        if (record.rig == rig) {
            record.rig = noRigId;
            record.rigName.clear();
            ++left;
        }
    }
    return left;
}

bool renameRig(RigId rig, std::string_view name) {
    if (rig == noRigId || !isRigName(name) || holders(rig) == 0) {
        return false;
    }
    for (LightRecord& record : lightList) {
        if (record.rig == rig) {
            record.rigName = name;
        }
    }
    return true;
}

} // namespace SolmaraAddon
