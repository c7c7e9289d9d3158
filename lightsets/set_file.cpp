/*
 * Turns a kept light into one section of text keys, and such a section back into a light record's
 * component and state. Both directions walk the same tables, setStateKeys and aspectTables, in the
 * same order, with position and orientation handled by code of their own, so a row with a known
 * widget is written and read without further code. Writing goes through fieldText and reading
 * through readField, which undo each other widget by widget. Each reader answers with a Reading,
 * and note files whatever was not simply taken. readLightSection stores the type it is given, so
 * lightTypeOf has to settle that first.
 */
#include "lightsets/set_file.h"

#include "camera/angle_wrap.h"
#include "camera/camera.h"
#include "lights/model/light_editor_fields.h"
#include "lights/model/light_field_access.h"
#include "lights/model/light_name.h"
#include "lightsets/set_state_keys.h"
#include "lightsets/set_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace SolmaraAddon {
namespace {

using REDEngine::entLightComponent;
namespace values = setValues;

// The editor's fields after its type, in the editor's order.
constexpr std::span<const std::span<const LightEditorField>> aspectTables =
    std::span(lightEditorFieldTables).subspan(1);

// Finds the row by the offset of the field it edits, not by its place in the table, so reordering
// the rows does no harm. When no row matches, the first row is the answer, which the assertion
// below turns into a build error unless that row bears the same label.
constexpr const LightEditorField& intensityRow() {
    for (const LightEditorField& row : aspectFields) {
        if (row.field.offset == offsetof(entLightComponent, intensity)) {
            return row;
        }
    }
    return aspectFields[0];
}
static_assert(std::string_view(intensityRow().label) == "Intensity");

bool hasRange(const LightEditorField& row) {
    return row.min != row.max; // 0 to 0: the editor gives none
}

// Clamps into [lo, hi] widened to take `current`; answers whether the value moved.
template <typename T>
bool clampWidened(T& value, T lo, T hi, T current) {
    // The value already in the field counts as allowed even outside the range. With a range of 0
    // to 10 and a current value of 15 the bounds become 0 and 15: a saved 15 comes back unmoved,
    // while 20 becomes 15 and is reported as moved.
    lo = std::min(lo, current);
    hi = std::max(hi, current);
    const T clamped = std::clamp(value, lo, hi);
    const bool moved = clamped != value;
    value = clamped;
    return moved;
}

// A boolean field is ticked by any nonzero byte, another field only by the byte equal to the row's
// max. With a max of 2, a non-boolean byte of 1 therefore reads as unticked.
bool checkboxTicked(const entLightComponent& light, const LightEditorField& row) {
    const auto byte = loadField<std::uint8_t>(light, row.field);
    return row.field.type == LightFieldType::boolean ? byte != 0 : byte == static_cast<std::uint8_t>(row.max);
}

// The widget, not the field's type, chooses the form of the text. readField switches on the same
// widget, so a change of form here needs its counterpart there.
std::string fieldText(const entLightComponent& light, const LightEditorField& row) {
    switch (row.widget) {
    case LightWidget::dragFloat:
    case LightWidget::inputFloat:
        return values::floatText(loadField<float>(light, row.field));
    case LightWidget::dragInt:
        return values::integerText(loadIntField(light, row.field));
    case LightWidget::checkbox:
        return values::flagText(checkboxTicked(light, row));
    case LightWidget::combo: {
        const int item = loadIntField(light, row.field);
        if (item >= 0 && static_cast<std::size_t>(item) < row.items.size()) {
            return row.items[static_cast<std::size_t>(item)];
        }
        return values::integerText(item); // a value the game set that the combo has no item for
    }
    case LightWidget::colorPicker:
        return values::colorText({light.color[0], light.color[1], light.color[2]});
    }
    // Reached only with a widget value that no case names, since every case returns.
    return {};
}

// A combo's item by its name, or by its number.
std::optional<std::int64_t> comboItem(const LightEditorField& row, std::string_view text) {
    // Names are tried before numbers, so an item called "2" that stands first is chosen as item 0,
    // not as item 2.
    const std::string_view name = values::trimmed(text);
    for (std::size_t i = 0; i < row.items.size(); ++i) {
        if (CDataFile::NamesEqual(name, row.items[i])) {
            return static_cast<std::int64_t>(i);
        }
    }
    // The number is not checked against the items here. readIntegerField clamps it to the row's
    // range, and lightTypeOf refuses one without an item.
    return values::readInteger(text);
}

// A clamped value has been stored, only not as it was written; an unreadable one has left its
// field untouched.
enum class Reading { taken, clamped, unreadable };

Reading readIntegerField(entLightComponent& light, const LightEditorField& row,
                         std::optional<std::int64_t> read) {
    if (!read) {
        return Reading::unreadable;
    }
    // The value stays 64 bits wide until it is clamped, because narrowing first could wrap it.
    // With a range of 0 to 100 and a current value in it, a text of 5000000000 becomes 100.
    std::int64_t value = *read;
    const bool moved =
        clampWidened<std::int64_t>(value, static_cast<std::int64_t>(row.min),
                                   static_cast<std::int64_t>(row.max), loadIntField(light, row.field));
    storeIntField(light, row.field, static_cast<int>(value));
    return moved ? Reading::clamped : Reading::taken;
}

Reading readField(entLightComponent& light, const LightEditorField& row, std::string_view text) {
    switch (row.widget) {
    case LightWidget::dragFloat:
    case LightWidget::inputFloat: {
        std::optional<float> value = values::readFloat(text);
        if (!value) {
            return Reading::unreadable;
        }
        // A row without a range must skip the clamp: its 0 to 0, widened by a current value of 5,
        // would turn a saved 8 into 5.
        const bool moved =
            hasRange(row) && clampWidened(*value, row.min, row.max, loadField<float>(light, row.field));
        storeField(light, row.field, *value);
        return moved ? Reading::clamped : Reading::taken;
    }
    case LightWidget::dragInt:
        return readIntegerField(light, row, values::readInteger(text));
    case LightWidget::combo:
        return readIntegerField(light, row, comboItem(row, text));
    case LightWidget::checkbox: {
        const std::optional<bool> ticked = values::readFlag(text);
        if (!ticked) {
            return Reading::unreadable;
        }
        // The row's max and min are the two bytes a checkbox stores, matching the test in
        // checkboxTicked. A boolean byte of 3 is saved as ticked and comes back as max, not as 3.
        const auto on = static_cast<std::uint8_t>(row.max);
        const auto off = static_cast<std::uint8_t>(row.min);
        storeField(light, row.field, *ticked ? on : off);
        return Reading::taken;
    }
    case LightWidget::colorPicker: {
        const auto rgb = values::readColor(text);
        if (!rgb) {
            return Reading::unreadable;
        }
        light.color[0] = (*rgb)[0];
        light.color[1] = (*rgb)[1];
        light.color[2] = (*rgb)[2];
        light.color[3] = 255; // as the editor stores a colour
        return Reading::taken;
    }
    }
    return Reading::unreadable;
}

void note(Reading result, const char* label, const DataFileKey& key, const DataFileSection& section,
          SectionReading& reading) {
    if (result != Reading::taken) {
        // This local name hides the namespace alias `values` inside the block.
        auto& values = result == Reading::unreadable ? reading.unreadable : reading.clamped;
        values.push_back(SectionReading::Value{label, section.name, key.line});
    }
}

// A world coordinate back to the fixed-point step nearest to it, saturated to the integer range: the
// nearest, not the truncation the editor uses, so that a saved position comes back to the very step.
Reading fixedPoint(double world, double coordinateFactor, std::int32_t& step) {
    // With a factor of 0.5, a world value of 1.3 makes 2.6 steps and becomes step 3, where
    // truncation would give 2. The factor must not be zero; setCoordinateFactor answers only with
    // positive ones.
    const double steps = std::round(world / coordinateFactor);
    // A double holds both limits exactly, so the clamped value fits the cast below; converting a
    // double outside the integer's range is undefined.
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    const double clamped = std::clamp(steps, lowest, highest);
    step = static_cast<std::int32_t>(clamped);
    // Compared after rounding, so that a coordinate between two steps counts as taken and only
    // saturation counts as clamped.
    return clamped != steps ? Reading::clamped : Reading::taken;
}

// A fixed-point step as a world coordinate in the fewest digits that read back to the very step (2.973045,
// not 2.9730453491210938), so that a hand reads and edits the numbers it would type. The full text of the
// coordinate always reads back, should no shorter one.
std::string coordinateText(std::int32_t step, double coordinateFactor) {
    const double world = static_cast<double>(step) * coordinateFactor;
    // Step 11 with a factor of 0.125 is 1.375: one digit gives "1", which reads back as step 8 and
    // fails; two digits give "1.4", which makes 11.2 steps, rounds to 11 and is kept.
    for (int digits = 1; digits < std::numeric_limits<double>::max_digits10; ++digits) {
        char text[64];
        const auto [end, error] =
            std::to_chars(text, text + sizeof text, world, std::chars_format::general, digits);
        if (error != std::errc()) {
            break;
        }
        const std::optional<double> read =
            values::readDouble(std::string_view(text, static_cast<std::size_t>(end - text)));
        std::int32_t back = 0;
        // Matching the step is not enough near the limits. With a factor of 1, step 2147483647 in
        // nine digits is 2147483650, which saturates to the same step; a load would report it as
        // clamped, so the search goes on to ten digits.
        if (read && fixedPoint(*read, coordinateFactor, back) == Reading::taken && back == step) {
            return std::string(text, end);
        }
    }
    return values::doubleText(world);
}

// The orientation as the editor's "Pitch", "Yaw" and "Roll" show it, for a hand that edits the file: a
// comment beside the quaternion, which is what a load reads.
std::string orientationComment(const float (&quaternion)[4]) {
    const Tavo::GameSpecific::Camera angles; // only its conversions, as the editor's orientation camera
    const Tavo::Quaternion q{quaternion[0], quaternion[1], quaternion[2], quaternion[3]};
    const auto shown = [](float angle) {
        char text[32];
        const auto [end, error] =
            std::to_chars(text, text + sizeof text, Tavo::wrapAngle(angle), std::chars_format::fixed, 3);
        // A failed conversion costs only this remark its number; the keys that a load reads are
        // not affected.
        return error == std::errc() ? std::string(text, end) : std::string("?");
    };
    return "; Pitch " + shown(angles.pitchFromQuaternion(q)) + ", Yaw " + shown(angles.yawFromQuaternion(q)) +
           ", Roll " + shown(angles.rollFromQuaternion(q)) + " (radians, as the editor shows them)";
}

Reading readPosition(const std::string& text, double coordinateFactor, entLightComponent& light) {
    // All three numbers are read before the first is stored, so a text that does not read cannot
    // leave the light with a half-changed position.
    const auto world = values::readDoubles(text, 3);
    if (!world) {
        return Reading::unreadable;
    }
    // Moves only from taken to clamped: one saturated axis marks the whole position, and the other
    // axes are still stored.
    Reading result = Reading::taken;
    for (std::size_t i = 0; i < 3; ++i) {
        if (fixedPoint((*world)[i], coordinateFactor, light.position[i]) == Reading::clamped) {
            result = Reading::clamped;
        }
    }
    return result;
}

// Four zeros are no rotation at all: the light keeps the orientation it has.
Reading readOrientation(const std::string& text, entLightComponent& light) {
    const auto quaternion = values::readFloats(text, 4);
    // The test for a missing result must come first, because the search for zeros looks into it. A
    // negative zero compares equal to zero and counts as one.
    if (!quaternion ||
        std::all_of(quaternion->begin(), quaternion->end(), [](float part) { return part == 0.0f; })) {
        return Reading::unreadable;
    }
    std::copy(quaternion->begin(), quaternion->end(), light.orientation);
    return Reading::taken;
}

// A saved intensity, within the editor's range for "Intensity" widened to take the value it holds.
Reading readIntensity(const std::string& text, BitExactFloat& intensity) {
    std::optional<float> saved = values::readFloat(text);
    if (!saved) {
        return Reading::unreadable;
    }
    // The state's saved intensity has no editor row of its own, so it borrows the range of the
    // component's. The widening uses the saved intensity held before, not the component's present
    // one.
    const LightEditorField& row = intensityRow();
    const bool moved = clampWidened(*saved, row.min, row.max, static_cast<float>(intensity));
    intensity = *saved;
    return moved ? Reading::clamped : Reading::taken;
}

// The state's keys at one place of a section, each written as its field's type is.
template <typename Set>
void writeStateKeys(StateKeyPlace place, const LightState& state, const Set& set) {
    // Called once for each place; the keys of one place keep their order in setStateKeys.
    for (const SetStateKey& key : setStateKeys) {
        if (key.place != place) {
            continue;
        }
        // The member pointer's type picks the text form at compile time. A type that is neither
        // string nor bool falls to floatText, and reading it back needs a stateReader overload of
        // its own.
        std::visit(
            [&](auto member) {
                using Member = decltype(member);
                if constexpr (std::is_same_v<Member, std::string LightState::*>) {
                    // A set of unnamed lights is written as before names were kept.
                    if (!(state.*member).empty()) {
                        set(key.key, values::nameText(state.*member));
                    }
                } else if constexpr (std::is_same_v<Member, bool LightState::*>) {
                    set(key.key, values::flagText(state.*member));
                } else {
                    set(key.key, values::floatText(state.*member));
                }
            },
            key.field);
    }
}

// How a key's text is read into a field of the state, by the field's type.
auto stateReader(std::string& name) {
    // The returned reader holds a reference to the field, so it must be used while the state
    // lives; readLightSection calls it at once.
    return [&name](const std::string& text) {
        const std::string_view read = values::readName(text);
        if (!isLightName(read)) {
            return Reading::unreadable;
        }
        name = read;
        return Reading::taken;
    };
}

auto stateReader(bool& flag) {
    return [&flag](const std::string& text) {
        const std::optional<bool> value = values::readFlag(text);
        // Text that does not read assigns the flag its own value, which leaves it unchanged.
        flag = value.value_or(flag);
        return value ? Reading::taken : Reading::unreadable;
    };
}

auto stateReader(BitExactFloat& intensity) {
    return [&intensity](const std::string& text) { return readIntensity(text, intensity); };
}

} // namespace

double setCoordinateFactor(const Tavo::GameSpecific::Camera* gameCamera) noexcept {
    const float factor = gameCamera != nullptr ? gameCamera->coordinateFactor : 0.0f;
    // NaN fails the first comparison and infinity the second test; a null camera arrives here as
    // 0. All of them give 1, so fixedPoint has a divisor it can use.
    return factor > 0.0f && std::isfinite(factor) ? static_cast<double>(factor) : 1.0;
}

bool writeLightSection(CDataFile& file, const std::string& section, const KeptLight& kept,
                       double coordinateFactor) {
    entLightComponent light{}; // the kept bytes in a component of its own, read as the game's would be
    writeKeptBytes(kept, light);
    // Stays false from here on if the section is refused, whatever the later keys do.
    bool stored = file.CreateSection(section, "");
    const auto set = [&](const char* key, const std::string& value, const std::string& comment = {}) {
        // SetValue stands before the && so that it runs for every key even after one has failed;
        // the other way round, the first failure would skip the rest.
        stored = file.SetValue(key, value, comment, section) && stored;
    };
    writeStateKeys(StateKeyPlace::beforeTheComponent, kept.state, set);
    set(lightTypeField.label, fieldText(light, lightTypeField));
    std::vector<std::string> position;
    // Steps leave as world units, so a load under another factor looks for the steps nearest to
    // the same place instead of reusing raw numbers.
    for (const std::int32_t step : light.position) {
        position.push_back(coordinateText(step, coordinateFactor));
    }
    set(positionKey, values::numbersText(position));
    std::vector<std::string> orientation;
    for (const float part : light.orientation) {
        orientation.push_back(values::floatText(part));
    }
    set(orientationKey, values::numbersText(orientation), orientationComment(light.orientation));
    // These tables leave the type out, which is why it is written by itself above.
    for (const auto& table : aspectTables) {
        for (const LightEditorField& row : table) {
            set(row.label, fieldText(light, row));
        }
    }
    writeStateKeys(StateKeyPlace::afterTheComponent, kept.state, set);
    return stored;
}

std::optional<std::int32_t> lightTypeOf(const DataFileSection& section) {
    const DataFileKey* key = CDataFile::FindKeyIn(section, lightTypeField.label);
    if (key == nullptr) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> item = comboItem(lightTypeField, key->value);
    // Needed because comboItem passes any number through: "99" or "-1" names no item and so gives
    // no type. The negative test precedes the cast to an unsigned size.
    if (!item || *item < 0 || static_cast<std::size_t>(*item) >= lightTypeField.items.size()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*item);
}

void readLightSection(const DataFileSection& section, std::int32_t type, LightRecord& record,
                      double coordinateFactor, SectionReading& reading) {
    // The record must already own a component, since the values go straight into it and what it
    // holds now serves as the fallback and widens the ranges.
    entLightComponent& light = *record.component;
    light.lightType = type;
    const auto read = [&](const char* label, auto&& readValue) {
        // A missing key is passed over without a note; only a key that is present can be reported
        // as clamped or unreadable.
        if (const DataFileKey* key = CDataFile::FindKeyIn(section, label)) {
            note(readValue(key->value), label, *key, section, reading);
        }
    };
    const auto readStateKeys = [&](StateKeyPlace place) {
        for (const SetStateKey& key : setStateKeys) {
            if (key.place == place) {
                // Overload resolution on the field's type picks the reader, so the kinds of state
                // field need no switch here.
                std::visit([&](auto member) { read(key.key, stateReader(record.state().*member)); },
                           key.field);
            }
        }
    };
    readStateKeys(StateKeyPlace::beforeTheComponent);
    read(positionKey, [&](const std::string& text) { return readPosition(text, coordinateFactor, light); });
    read(orientationKey, [&](const std::string& text) { return readOrientation(text, light); });
    for (const auto& table : aspectTables) {
        for (const LightEditorField& row : table) {
            // The row's label is the key on both sides, so renaming a label in the editor's table
            // makes a load pass over that key in sets saved earlier.
            read(row.label, [&](const std::string& text) { return readField(light, row, text); });
        }
    }
    readStateKeys(StateKeyPlace::afterTheComponent);
}

} // namespace SolmaraAddon
