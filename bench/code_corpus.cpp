#include "code_corpus.h"

#include "addresses/startup_blocks.h"
#include "memory/pattern_search.h"
#include "reference_pattern_search.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace scanner_bench {
namespace {

constexpr std::size_t plantingArea = std::size_t{1} << 20;
constexpr std::size_t plantingStride = plantingArea / 8;
constexpr std::uint8_t wildcardFill = 0x5A; // what the planted copies hold where the pattern is free
// A natural match is broken by writing one of these over its first byte, which no pattern starts with.
constexpr std::uint8_t breakers[2] = {0xCC, 0xC3};

std::vector<std::uint8_t> readPrefix(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(corpusBytes);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<std::size_t>(file.gcount()) != corpusBytes) {
        throw std::runtime_error("the code corpus " + path + " holds fewer than 128 MiB; run bench/run.sh");
    }
    return bytes;
}

// Values that the planting and the breaking write, which therefore cannot be the absent one.
bool isWritten(const std::vector<Tavo::BytePattern>& patterns, std::uint8_t value) {
    if (value == wildcardFill || value == breakers[0] || value == breakers[1]) {
        return true;
    }
    for (const Tavo::BytePattern& pattern : patterns) {
        for (std::int32_t i = 0; i < pattern.length; ++i) {
            if (pattern.masks[static_cast<std::size_t>(i)] != 0 &&
                pattern.values[static_cast<std::size_t>(i)] == value) {
                return true;
            }
        }
    }
    return false;
}

// The rarest byte value that is never written below; its few occurrences become a neighbouring value (its
// lowest bit flipped), which leaves the code's statistics all but unchanged.
void makeOneByteAbsent(CodeCorpus& corpus) {
    std::array<std::size_t, 256> counts{};
    for (const std::uint8_t byte : corpus.bytes) {
        ++counts[byte];
    }
    std::size_t best = 256;
    for (std::size_t value = 0; value < 256; ++value) {
        if (!isWritten(corpus.patterns, static_cast<std::uint8_t>(value)) &&
            (best == 256 || counts[value] < counts[best])) {
            best = value;
        }
    }
    corpus.absentByte = static_cast<std::uint8_t>(best);
    corpus.replacedBytes = counts[best];
    std::replace(corpus.bytes.begin(), corpus.bytes.end(), corpus.absentByte,
                 static_cast<std::uint8_t>(corpus.absentByte ^ 0x01));
}

// The plain search stops at the first match; a match early in the code would let it skip most of the
// buffer. One changed byte breaks each.
void breakNaturalMatches(CodeCorpus& corpus) {
    const auto length = static_cast<std::int32_t>(corpus.bytes.size());
    // A written byte could complete a match of another pattern, so the rounds go on until one breaks
    // nothing.
    for (bool changed = true; changed;) {
        changed = false;
        for (const Tavo::BytePattern& pattern : corpus.patterns) {
            for (std::int32_t offset = Tavo::findPatternOffset(pattern, corpus.bytes.data(), length);
                 offset >= 0; offset = Tavo::findPatternOffset(pattern, corpus.bytes.data(), length)) {
                std::uint8_t& first = corpus.bytes[static_cast<std::size_t>(offset)];
                first = first == breakers[0] ? breakers[1] : breakers[0];
                ++corpus.brokenMatches;
                changed = true;
            }
        }
    }
}

void plant(CodeCorpus& corpus) {
    for (std::size_t k = 0; k < corpus.patterns.size(); ++k) {
        const Tavo::BytePattern& pattern = corpus.patterns[k];
        const std::size_t offset = corpus.bytes.size() - plantingArea + k * plantingStride + 97;
        for (std::size_t i = 0; i < static_cast<std::size_t>(pattern.length); ++i) {
            const std::uint8_t mask = pattern.masks[i];
            corpus.bytes[offset + i] =
                static_cast<std::uint8_t>((pattern.values[i] & mask) | (wildcardFill & ~mask));
        }
        corpus.plantedOffsets.push_back(static_cast<std::int32_t>(offset));
    }
}

void check(const CodeCorpus& corpus) {
    const auto length = static_cast<std::int32_t>(corpus.bytes.size());
    for (std::size_t k = 0; k < corpus.patterns.size(); ++k) {
        const std::int32_t planted = corpus.plantedOffsets[k];
        if (memory_testing::referencePatternOffset(corpus.patterns[k], corpus.bytes.data(), length) !=
                planted ||
            Tavo::findPatternOffset(corpus.patterns[k], corpus.bytes.data(), length) != planted) {
            throw std::runtime_error("a planted pattern is not the only match: " + corpus.patterns[k].text);
        }
    }
    if (std::memchr(corpus.bytes.data(), corpus.absentByte, corpus.bytes.size()) != nullptr) {
        throw std::runtime_error("the memchr byte is not absent");
    }
}

} // namespace

CodeCorpus loadCodeCorpus(const std::string& path) {
    CodeCorpus corpus;
    corpus.bytes = readPrefix(path);
    for (const SolmaraAddon::StartupBlock& block : SolmaraAddon::startupBlocks) {
        corpus.patterns.push_back(Tavo::parseBytePattern(std::string(block.pattern)));
    }
    makeOneByteAbsent(corpus);
    breakNaturalMatches(corpus);
    plant(corpus);
    check(corpus);
    return corpus;
}

} // namespace scanner_bench
