#pragma once

#include "memory/byte_pattern.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavo {

// One named search target: alternative patterns, tried in order, and the result of the last search.
class PatternBlock {
public:
    // Starts not found and adds `patternText` as the first alternative.
    PatternBlock(std::string blockName, std::string_view patternText);

    // Parses the text and appends it; problems in the text are logged and never stop the addition.
    void addAlternative(std::string_view patternText);

    // Searches [rangeStart, rangeStart + rangeLength) with each alternative in turn, over the whole range
    // before the next one, and answers whether one matched. A failed search resets only alternativeIndex:
    // found, foundAddress and customOffset keep what an earlier search found.
    [[nodiscard]] bool scan(const std::uint8_t* rangeStart, std::int32_t rangeLength) noexcept;

    // The outcome of a search over a range: the first alternative, in list order, that matched anywhere,
    // and the offset of its lowest match; alternative -1 when none did.
    struct SearchOutcome {
        std::int32_t alternative = -1;
        std::int32_t offset = -1;
    };

    // Takes an outcome that was searched elsewhere (the feature base searches all its blocks in one pass)
    // and records and logs it exactly as scan does; answers whether it is a match.
    [[nodiscard]] bool record(const std::uint8_t* rangeStart, SearchOutcome outcome) noexcept;

    // The 32-bit little-endian value at the marked byte (foundAddress + customOffset), or nothing when the
    // block was never found or those four bytes do not all lie inside the bytes that matched.
    [[nodiscard]] std::optional<std::uint32_t> markedValue() const noexcept;

    bool found = false;
    std::string name;
    std::vector<BytePattern> alternatives;
    std::int32_t customOffset = 0;              // of the alternative that matched
    std::int32_t alternativeIndex = -1;         // -1 when the last search matched nothing
    const std::uint8_t* foundAddress = nullptr; // first byte of the match, not the marked byte
    std::int32_t matchedLength = 0; // length of the alternative that matched; kept like foundAddress
};

} // namespace Tavo
