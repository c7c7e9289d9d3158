/*
 * Decides which texts can name a light and builds the labels and titles shown for it. The checks
 * rest on one strict UTF-8 decoder that steps through a text character by character, so limits
 * count characters and a cut never falls inside one. setLightName stores a name only after that
 * check, and the labels fall back to the number while the name is empty.
 */
#include "lights/model/light_name.h"

#include <cstdint>
#include <optional>

namespace SolmaraAddon {
namespace {

// The next character of valid UTF-8 at `at`, moving past it; nothing for an overlong form, a surrogate, a
// value past U+10FFFF or a sequence cut short.
std::optional<std::uint32_t> nextCharacter(std::string_view text, std::size_t& at) noexcept {
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // The caller keeps `at` below text.size(): the lead byte is read without a check.
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    std::uint32_t value = 0;
    std::uint32_t smallest = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - at < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t continuation = byte(at + i);
        if ((continuation & 0xC0) != 0x80) {
            return std::nullopt;
        }
        value = (value << 6) | (continuation & 0x3F);
    }
    // `smallest` is the least value that needs this many bytes: C1 81 decodes to 0x41, below 0x80,
    // and is refused.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    at += length;
    return value;
}

} // namespace

bool isLightName(std::string_view name) noexcept {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < name.size();) {
        const std::optional<std::uint32_t> character = nextCharacter(name, at);
        // The count comes last, so the 65th good character is the one that fails.
        if (!character || *character < 0x20 || *character == 0x7F || ++characters > maxLightNameLength) {
            return false;
        }
    }
    return true;
}

bool setLightName(LightRecord& record, std::string_view name) {
    if (!isLightName(name)) {
        return false;
    }
    record.name = name;
    return true;
}

std::string lightLabel(const LightState& light) {
    if (!light.name.empty()) {
        return light.name;
    }
    return "Light " + std::to_string(light.number);
}

const std::string& shownLightLabel(LightRecord& record) {
    return record.name.empty() ? record.numberLabel.of(record.number) : record.name;
}

std::optional<std::string_view> nameTakenFrom(std::string_view text) noexcept {
    if (isLightName(text)) {
        return text;
    }
    std::size_t at = 0;
    for (std::size_t characters = 0; characters < maxLightNameLength && at < text.size(); ++characters) {
        if (!nextCharacter(text, at)) {
            return std::nullopt;
        }
    }
    const std::string_view start = text.substr(0, at);
    // Checked again because the loop tests only the decoding: a line break among the first 64
    // characters passes it, yet cannot be in a name.
    return isLightName(start) ? std::optional(start) : std::nullopt;
}

std::string editorWindowTitle(const LightRecord& record) {
    return "Edit light " + std::to_string(record.number) + "##";
}

} // namespace SolmaraAddon
