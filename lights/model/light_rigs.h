#pragma once

// Rigs: lights that the player picks, switches, moves and turns as one, such as the key, fill and back light
// of a portrait. A rig is named ("Rig 1", or a name of up to 64 characters the player gives it, as a light
// is named), and a light is in at most one rig. The lights themselves hold their rig (LightState::rig and
// rigName), so that the history keeps and puts back a rig with its lights and the light sets save it with
// them; a rig is two listed lights or more, and a light left alone in its rig is in none. Render thread only.

#include "lights/model/light_record.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace SolmaraAddon {

// The lights a rig needs at least: one light alone is no rig.
inline constexpr std::size_t smallestRig = 2;

struct LightRig {
    RigId id = noRigId;
    std::string name;
    std::vector<std::size_t> places; // its lights' places in the list, in list order
};

// Whether the text can be a rig's name: a light's name (light_name.h) that is not empty, since a rig is
// known by its name in a light set.
bool isRigName(std::string_view name) noexcept;

// The rigs of the list, in the order of their first lights.
std::vector<LightRig> rigsOfTheList();

// Whether the record's light is in a rig: its rig holds another listed light.
bool isInARig(const LightRecord& record);

// The listed lights of the rig, in list order; none for a rig of fewer than two.
std::vector<LightId> lightsOfRig(RigId rig);

// "name 2" for 2: the name shortened at its end as much as it takes to stay a name of at most 64
// characters with the number.
std::string numberedRigName(std::string_view name, int number);

// A fresh identity for a rig, never given before.
RigId newRigId() noexcept;

// The first of "Rig 1", "Rig 2", ... that no rig of the list is named; what "Make a rig" calls a new rig.
std::string freeRigName();
// `name` when no rig of the list is named so, else the first of "name 2", "name 3", ... that none is,
// shortened at its end to stay a name of at most 64 characters.
std::string freeRigName(std::string_view name);

// Puts the listed lights of `lights` into a new rig of this name, each leaving the rig it was in; the rig's
// identity, or none (with nothing changed) for fewer than two listed lights or a text that cannot be a rig's
// name.
[[nodiscard]] RigId makeRig(std::span<const LightId> lights, std::string_view name);

// Every light of the rig leaves it; the lights stay as they are otherwise. Answers how many left.
std::size_t dissolveRig(RigId rig);

// Gives the rig a name, every light of it alike; false, with nothing changed, for a text that cannot be a
// rig's name or a rig not listed. Another rig may bear the same name: rigs are told apart
// by their identity.
[[nodiscard]] bool renameRig(RigId rig, std::string_view name);

} // namespace SolmaraAddon
