#pragma once

// What a light is called: the name the user gave it, or "Light %d" with its number while it has none. The
// number stays the light's own and keeps its editor window apart from the others whatever the name.

#include "lights/model/light_record.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace SolmaraAddon {

inline constexpr std::size_t maxLightNameLength = 64; // characters, not bytes

// Whether the text can be a light's name: UTF-8, as Dear ImGui's text is, of at most maxLightNameLength
// characters, none of them a control character (a name is one line of a label and of a set file). The empty
// text takes the name away.
bool isLightName(std::string_view name) noexcept;

// Gives the record the name; false, with the name unchanged, for a text that cannot be one.
[[nodiscard]] bool setLightName(LightRecord& record, std::string_view name);

// What the name field takes of a text: the whole text when it can be a name; a longer one (a paste) cut to
// its first maxLightNameLength characters when those can be one; nothing otherwise.
std::optional<std::string_view> nameTakenFrom(std::string_view text) noexcept;

// The name where one is set, else "Light 3".
std::string lightLabel(const LightState& light);

// The same, without a copy: the name, or the record's kept "Light 3".
const std::string& shownLightLabel(LightRecord& record);

// The title of the light's editor window, "Edit light 3##", whatever its name: Dear ImGui knows a window by
// its title, and a title that followed the name would make a new window at each key typed into the name,
// which would lose the keyboard and its place. The name shows in the editor's own field, the row and the
// marker.
std::string editorWindowTitle(const LightRecord& record);

} // namespace SolmaraAddon
