// The fast search against the plain one, which is the definition of a match: on the add-on's seven
// patterns over real machine code, on random patterns over random and real buffers, near both ends of the
// range, on overlapping and repeated matches, and through the feature base's one pass. Every test runs on
// both filters, so the SSE2 path is checked on any processor (the AVX2 one falls back to it where the
// processor lacks AVX2).

#include "addresses/startup_blocks.h"
#include "memory/feature_base.h"
#include "memory/pattern_search.h"
#include "own_machine_code.h"
#include "reference_pattern_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using memory_testing::referencePatternOffset;
using Tavo::BytePattern;
using Tavo::parseBytePattern;
using Tavo::SearchPath;

using Bytes = std::vector<std::uint8_t>;

std::int32_t sizeOf(const Bytes& bytes) {
    return static_cast<std::int32_t>(bytes.size());
}

std::vector<BytePattern> startupPatterns() {
    std::vector<BytePattern> patterns;
    for (const SolmaraAddon::StartupBlock& block : SolmaraAddon::startupBlocks) {
        patterns.push_back(parseBytePattern(std::string(block.pattern)));
    }
    return patterns;
}

// Writes the pattern at `offset`, the bits its masks leave free taken from `freeBits`.
void plant(Bytes& bytes, std::size_t offset, const BytePattern& pattern, std::uint8_t freeBits) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(pattern.length) && offset + i < bytes.size(); ++i) {
        const std::uint8_t mask = pattern.masks[i];
        bytes[offset + i] = static_cast<std::uint8_t>((pattern.values[i] & mask) | (freeBits & ~mask));
    }
}

class SearchDifferential : public testing::TestWithParam<SearchPath> {
protected:
    // Searches all patterns in one call and checks each against the plain search.
    void expectAgreement(const std::vector<BytePattern>& patterns, const std::uint8_t* start,
                         std::int32_t length, const std::string& context) const {
        std::vector<const BytePattern*> pointers;
        for (const BytePattern& pattern : patterns) {
            pointers.push_back(&pattern);
        }
        std::vector<std::int32_t> offsets(patterns.size(), -2);
        Tavo::findPatternOffsets(pointers, start, length, offsets, GetParam());
        for (std::size_t k = 0; k < patterns.size(); ++k) {
            ASSERT_EQ(offsets[k], referencePatternOffset(patterns[k], start, length))
                << context << ", pattern " << k << " of " << patterns.size() << " '" << patterns[k].text
                << "'";
        }
    }
    void expectAgreement(const std::vector<BytePattern>& patterns, const Bytes& bytes,
                         const std::string& context) const {
        expectAgreement(patterns, bytes.data(), sizeOf(bytes), context);
    }
};

// The search reads at most a few megabytes of the program's code, to keep the plain search quick.
std::span<const std::uint8_t> someOwnCode() {
    const std::span<const std::uint8_t> code = memory_testing::ownMachineCode();
    return code.first(std::min<std::size_t>(code.size(), std::size_t{4} << 20));
}

TEST_P(SearchDifferential, TheSevenPatternsAgreeOverTheProgramsOwnCodeInPlace) {
    const std::span<const std::uint8_t> code = someOwnCode();
    ASSERT_GT(code.size(), std::size_t{1} << 16) << "the test program's code was not found";
    expectAgreement(startupPatterns(), code.data(), static_cast<std::int32_t>(code.size()), "own code");
}

TEST_P(SearchDifferential, TheSevenPatternsAgreeWherePlantedInRealCode) {
    const std::span<const std::uint8_t> code = someOwnCode();
    ASSERT_GT(code.size(), std::size_t{1} << 16);
    const std::vector<BytePattern> patterns = startupPatterns();
    Bytes bytes(code.begin(), code.begin() + (std::size_t{1} << 16));
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        // Later rounds plant over earlier ones, so that matches overlap and occur several times.
        for (const BytePattern& pattern : patterns) {
            const std::size_t offset = random() % bytes.size();
            plant(bytes, offset, pattern, static_cast<std::uint8_t>(random()));
        }
        expectAgreement(patterns, bytes, "round " + std::to_string(round));
    }
}

// Random patterns drawn from a few byte values, so that they also match the random buffers by chance.
class RandomPatterns {
public:
    explicit RandomPatterns(std::uint32_t seed) : random_(seed) {}

    std::uint8_t byte() { return alphabet[random_() % std::size(alphabet)]; }
    std::uint32_t below(std::uint32_t bound) { return static_cast<std::uint32_t>(random_() % bound); }

    BytePattern pattern() {
        const std::uint32_t length = 1 + below(40);
        std::string text;
        for (std::uint32_t i = 0; i < length; ++i) {
            text += byteText(i == 0);
            text += ' ';
        }
        BytePattern pattern = parseBytePattern(text);
        if (below(8) == 0) {
            // A hand-made pattern whose words also compare bytes past its length: the search compares
            // whole words, so those bytes count.
            for (std::size_t i = static_cast<std::size_t>(pattern.length); i < pattern.masks.size(); ++i) {
                pattern.values[i] = byte();
                pattern.masks[i] = below(2) == 0 ? 0xFF : 0xF0;
            }
        }
        return pattern;
    }

    Bytes buffer(std::size_t size) {
        Bytes bytes(size);
        for (std::uint8_t& b : bytes) {
            b = below(4) == 0 ? static_cast<std::uint8_t>(random_()) : byte();
        }
        return bytes;
    }

private:
    static constexpr std::uint8_t alphabet[] = {0x00, 0x48, 0x8B, 0xC3, 0xFF};

    std::string byteText(bool first) {
        static const char digits[] = "0123456789ABCDEF";
        const std::uint8_t value = byte();
        const std::string high(1, digits[value >> 4]);
        const std::string low(1, digits[value & 0xF]);
        // The first byte is mostly given, as in every real pattern, but wildcards there must be compared
        // exactly too.
        switch (below(first ? 10 : 6)) {
        case 0:
            return "??";
        case 1:
            return high + "?";
        case 2:
            return "?" + low;
        default:
            return high + low;
        }
    }

    std::mt19937 random_;
};

TEST_P(SearchDifferential, RandomPatternsAgreeOverRandomAndRealBuffers) {
    RandomPatterns random(1234);
    const std::span<const std::uint8_t> code = someOwnCode();
    for (int round = 0; round < 300; ++round) {
        // One to twelve alternatives: more than a pass holds takes a second pass.
        std::vector<BytePattern> patterns;
        const std::uint32_t count = 1 + random.below(12);
        for (std::uint32_t k = 0; k < count; ++k) {
            patterns.push_back(random.pattern());
        }
        Bytes bytes = random.buffer(64 + random.below(3000));
        if (round % 3 == 0 && !code.empty()) {
            const std::size_t start = random.below(static_cast<std::uint32_t>(code.size() - bytes.size()));
            std::copy_n(code.begin() + static_cast<std::ptrdiff_t>(start), bytes.size(), bytes.begin());
        }
        for (const BytePattern& pattern : patterns) {
            if (random.below(2) == 0) {
                plant(bytes, random.below(sizeOf(bytes)), pattern, random.byte());
            }
        }
        expectAgreement(patterns, bytes, "round " + std::to_string(round));
    }
}

// Every placement near the start and the end of ranges of many lengths, the range cut out of a larger
// buffer that goes on with the rest of the pattern, so that a search that looked past the end would be
// seen to find it.
TEST_P(SearchDifferential, EveryPlacementNearBothEndsOfTheRangeAgrees) {
    const char* const texts[] = {
        "C3",
        "48 8B",
        "48 ?? 05",
        "E8 ?? ?? ?? ?? 4C",
        "48 8B 05 ?? ?? ?? ?? 48",
        "4? 8B 05 ?? ?? ?? ?? 48 8B",
        "48 8B CB E8 ?? ?? ?? ?? 48 85 C0 48 89 05 ?? ?? ?? ?? 0F 95 C0 48 83 C4 30 5B C3",
        "F3 0F 7F 0D ?? ?? ?? ?? E8 ?? ?? ?? ?? 45 33 DB 48 8D 0D 11 22 33 44 55 66 77 88 "
        "99 AA BB CC DD EE F0 F1 F2 F3 F4 F5 F6"};
    for (const char* text : texts) {
        const std::vector<BytePattern> patterns = {parseBytePattern(text)};
        const auto length = static_cast<std::size_t>(patterns[0].length);
        for (const std::size_t rangeLength : {1u, 9u, 16u, 33u, 47u, 64u, 65u, 100u, 131u, 257u}) {
            for (std::size_t offset = 0; offset < rangeLength + 8; ++offset) {
                if (offset > 80 && offset + 90 < rangeLength) {
                    continue; // the middle is covered by the random tests
                }
                Bytes bytes(rangeLength + 64, 0xCC);
                plant(bytes, offset, patterns[0], static_cast<std::uint8_t>(offset));
                expectAgreement(patterns, bytes.data(), static_cast<std::int32_t>(rangeLength),
                                std::string(text) + ", range " + std::to_string(rangeLength) + ", offset " +
                                    std::to_string(offset) + ", length " + std::to_string(length));
            }
        }
    }
}

TEST_P(SearchDifferential, OverlappingAndRepeatedMatchesAgree) {
    struct Case {
        const char* memory; // repeated to fill the buffer
        std::vector<const char*> patterns;
    };
    const Case cases[] = {
        {"AA", {"AA", "AA AA AA", "AA ?? AA ?? AA ?? AA ?? AA", "AB"}},
        {"48 8B 48 8B 48", {"48 8B 48 8B", "8B 48 8B 48 8B", "48 8B", "4? 8B ?8"}},
        {"00 00 00 01", {"00 00 01 00 00", "?? 00", "00 ?? ?? 01 00 ?? ?? 01 00 ?? ?? 01 00"}},
        // The same pattern twice in one pass, and one that is a prefix of another.
        {"E8 10 20 30 40 C3", {"E8 ?? ?? ?? ?? C3", "E8 ?? ?? ?? ?? C3", "E8 ?? ?? ?? ?? C3 E8 10"}},
    };
    for (const Case& c : cases) {
        const BytePattern unit = parseBytePattern(c.memory);
        std::vector<BytePattern> patterns;
        for (const char* text : c.patterns) {
            patterns.push_back(parseBytePattern(text));
        }
        for (const std::size_t size : {20u, 77u, 300u}) {
            Bytes bytes(size);
            for (std::size_t i = 0; i < size; ++i) {
                bytes[i] = unit.values[i % static_cast<std::size_t>(unit.length)];
            }
            expectAgreement(patterns, bytes, std::string(c.memory) + " x " + std::to_string(size));
        }
    }
}

// A block of the range holds many positions that hold the pattern's anchor, and the match is one of them,
// at every rank among them: the filters look at a few such positions without a branch and send a block with
// more to the slow confirmation, and both must find the match.
TEST_P(SearchDifferential, AMatchAmongManyLookalikesInOneBlockIsFoundWhateverItsRank) {
    // Six different bytes, so that the match holds the anchor once wherever the filters take it; the
    // lookalikes hold the same bytes in an order in which no two neighbours are neighbours in the pattern,
    // each run of six once more.
    const std::vector<BytePattern> patterns = {parseBytePattern("91 A2 B3 C4 D5 E6")};
    const Bytes lookalikes = {0x91, 0xB3, 0xD5, 0xA2, 0xC4, 0xE6};
    for (const std::size_t blockStart : {64u, 1024u, 1024u + 40u, 4096u}) {
        for (std::size_t runsBefore = 0; runsBefore <= 9; ++runsBefore) {
            for (const std::size_t runsAfter : {0u, 3u}) {
                Bytes bytes(6000, 0xCC);
                auto at = bytes.begin() + static_cast<std::ptrdiff_t>(blockStart);
                for (std::size_t k = 0; k < runsBefore; ++k) {
                    at = std::copy(lookalikes.begin(), lookalikes.end(), at);
                }
                at = std::copy(patterns[0].values.begin(), patterns[0].values.begin() + 6, at);
                for (std::size_t k = 0; k < runsAfter; ++k) {
                    at = std::copy(lookalikes.begin(), lookalikes.end(), at);
                }
                expectAgreement(patterns, bytes,
                                "block at " + std::to_string(blockStart) + ", " + std::to_string(runsBefore) +
                                    " runs before, " + std::to_string(runsAfter) + " after");
            }
        }
    }
}

// Eight patterns with no byte value in common, so that the SSE2 filter compares eight values, planted among
// lookalikes that each hold one of their exact bytes.
TEST_P(SearchDifferential, EightPatternsWithoutACommonByteAgreeInOnePass) {
    std::vector<BytePattern> patterns;
    for (unsigned k = 0; k < 8; ++k) {
        char text[32];
        std::snprintf(text, sizeof text, "9%X ?? A%X B%X ?? C%X", k, k, k, k + 8);
        patterns.push_back(parseBytePattern(text));
    }
    std::mt19937 random(31);
    for (int round = 0; round < 20; ++round) {
        Bytes bytes(20000 + random() % 5000, 0xCC);
        for (std::size_t k = 0; k < 400; ++k) { // lookalikes: one pattern's byte at a random place
            const BytePattern& pattern = patterns[random() % patterns.size()];
            const std::size_t index = random() % static_cast<std::size_t>(pattern.length);
            bytes[random() % bytes.size()] = pattern.values[index];
        }
        for (const BytePattern& pattern : patterns) {
            if (random() % 3 != 0) {
                plant(bytes, random() % (bytes.size() - 8), pattern, static_cast<std::uint8_t>(random()));
            }
        }
        expectAgreement(patterns, bytes, "round " + std::to_string(round));
    }
}

TEST_P(SearchDifferential, ARangeWithoutCandidatesAndEmptyEntriesMatchNowhere) {
    const Bytes bytes(100, 0x48);
    const BytePattern pattern = parseBytePattern("48 48");
    const BytePattern* const patterns[] = {&pattern, nullptr, &pattern};
    std::int32_t offsets[] = {-2, -2, -2};
    Tavo::findPatternOffsets(patterns, bytes.data(), 10, offsets, GetParam());
    EXPECT_EQ(offsets[0], -1);
    EXPECT_EQ(offsets[1], -1);
    Tavo::findPatternOffsets(patterns, nullptr, 100, offsets, GetParam());
    EXPECT_EQ(offsets[2], -1);
    Tavo::findPatternOffsets(patterns, bytes.data(), 100, offsets, GetParam());
    EXPECT_EQ(offsets[0], 0);
    EXPECT_EQ(offsets[1], -1);
    EXPECT_EQ(offsets[2], 0);
}

std::string pathName(const testing::TestParamInfo<SearchPath>& info) {
    return info.param == SearchPath::Avx2 ? "Avx2" : "Sse2";
}

INSTANTIATE_TEST_SUITE_P(Paths, SearchDifferential, testing::Values(SearchPath::Sse2, SearchPath::Avx2),
                         pathName);

// The feature base searches all its blocks in one pass; each block must end as a scan of its own would
// leave it. Eleven alternatives in all take two passes.
TEST(FeatureSearch, OnePassOverAllBlocksEndsEachBlockAsItsOwnScanWould) {
    RandomPatterns random(99);
    for (int round = 0; round < 40; ++round) {
        Tavo::FeatureBase feature("Probe");
        Tavo::FeatureBase alone("Alone");
        const char* const names[] = {"A", "B", "C", "D", "E"};
        for (const char* name : names) {
            const BytePattern first = random.pattern();
            feature.addBlock(name, first.text);
            alone.addBlock(name, first.text);
            for (std::uint32_t k = random.below(3); k > 0; --k) {
                const BytePattern next = random.pattern();
                feature.blocks.at(name)->addAlternative(next.text);
                alone.blocks.at(name)->addAlternative(next.text);
            }
        }
        Bytes bytes = random.buffer(200 + random.below(2000));
        for (const auto& entry : feature.blocks) {
            for (const BytePattern& pattern : entry.second->alternatives) {
                if (random.below(3) == 0) {
                    plant(bytes, random.below(sizeOf(bytes)), pattern, random.byte());
                }
            }
        }
        feature.initialize(bytes.data(), sizeOf(bytes));
        for (const auto& entry : alone.blocks) {
            const Tavo::PatternBlock& expected = *entry.second;
            const bool matched = entry.second->scan(bytes.data(), sizeOf(bytes));
            EXPECT_EQ(matched, expected.found) << entry.first << ", round " << round;
            const Tavo::PatternBlock& actual = *feature.blocks.at(entry.first);
            EXPECT_EQ(actual.found, expected.found) << entry.first << ", round " << round;
            EXPECT_EQ(actual.foundAddress, expected.foundAddress) << entry.first << ", round " << round;
            EXPECT_EQ(actual.alternativeIndex, expected.alternativeIndex)
                << entry.first << ", round " << round;
            EXPECT_EQ(actual.customOffset, expected.customOffset) << entry.first << ", round " << round;
            // And the scan itself agrees with the plain search, alternative by alternative.
            std::int32_t firstMatching = -1;
            for (std::size_t k = 0; k < expected.alternatives.size() && firstMatching < 0; ++k) {
                if (referencePatternOffset(expected.alternatives[k], bytes.data(), sizeOf(bytes)) >= 0) {
                    firstMatching = static_cast<std::int32_t>(k);
                }
            }
            EXPECT_EQ(expected.alternativeIndex, firstMatching) << entry.first << ", round " << round;
        }
    }
}

} // namespace
