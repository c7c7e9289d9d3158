/*
 * Checks how a feature searches a memory image for its registered code patterns, what it logs, and
 * when it counts as available. The fixture registers a block for each site, and a test plants the
 * patterns at known offsets, runs initialize and compares the log, the flags and the resolved
 * addresses. Planting must come before initialize, because the scan sees the image as it is at
 * that moment. Later tests use small features of their own for lookups, name order, short matches
 * and replaced blocks.
 */
#include "diagnostics/format_message.h"
#include "log_capture.h"
#include "memory/feature_base.h"
#include "pattern_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using memory_testing::debugLine;
using memory_testing::errorLine;
using memory_testing::infoLine;
using memory_testing::LogCapture;
using memory_testing::makeImage;
using memory_testing::plantPattern;
using memory_testing::writeLittleEndian32;
using Tavo::FeatureBase;

using Lines = std::vector<std::string>;

// A site's name, the pattern registered for it and its place in the image. The offsets lie 0x80
// apart and the longest pattern has 27 bytes, so planted sites cannot overlap.
struct GameSite {
    const char* name;
    const char* pattern;
    std::size_t offset; // where the stand-in image holds it
};

// The add-on's seven code sites, in the order it registers them.
const GameSite gameSites[] = {
    {"AOB_SOLMARA_OFFSET_GAMEENGINE", "48 8B 05 | ?? ?? ?? ?? 48 8B B8 A8 00 00 00 48 85 FF 74", 0x100},
    {"AOB_SOLMARA_OFFSET_RENDERINGSYSTEM",
     "48 8B CB E8 ?? ?? ?? ?? 48 85 C0 48 89 05 | ?? ?? ?? ?? 0F 95 C0 48 83 C4 30 5B C3", 0x180},
    {"AOB_SOLMARA_OFFSET_COMMANDQUEUEOFFSET",
     "48 8B 95 | ?? ?? ?? ?? 48 89 4C 24 ?? 48 8D 0C C1 48 89 4C 24 ?? 48 8D 44 24", 0x200},
    {"AOB_SOLMARA_OFFSET_GETRTTIHASHMAP", "E8 | ?? ?? ?? ?? 4C 8B C6 48 8B D7 48 8B C8 4C 8B 08 48 8B 5C 24",
     0x280},
    {"AOB_SOLMARA_OFFSET_WORLDENTITYREGISTRY", "4C 8B 05 | ?? ?? ?? ?? 8B C3 85 D2 74 2D 8B C8 49 39 3C C8",
     0x300},
    {"AOB_SOLMARA_OFFSET_CAMERASYSTEM", "F3 0F 7F 0D | ?? ?? ?? ?? E8 ?? ?? ?? ?? 45 33 DB 48 8D 0D", 0x380},
    {"AOB_SOLMARA_OFFSET_COORDFACTOR", "F3 44 0F 10 0D | ?? ?? ?? ?? 48 85 C0 0F 84 ?? ?? ?? ?? 66", 0x400},
};

// The names sorted byte-wise: the order in which the feature scans and logs them.
const char* const namesInScanOrder[] = {
    "AOB_SOLMARA_OFFSET_CAMERASYSTEM",        "AOB_SOLMARA_OFFSET_COMMANDQUEUEOFFSET",
    "AOB_SOLMARA_OFFSET_COORDFACTOR",         "AOB_SOLMARA_OFFSET_GAMEENGINE",
    "AOB_SOLMARA_OFFSET_GETRTTIHASHMAP",      "AOB_SOLMARA_OFFSET_RENDERINGSYSTEM",
    "AOB_SOLMARA_OFFSET_WORLDENTITYREGISTRY",
};

// Throws on an unknown name, so a misspelt one fails the test instead of planting or expecting the
// wrong site.
const GameSite& siteNamed(const std::string& name) {
    for (const GameSite& site : gameSites) {
        if (name == site.name) {
            return site;
        }
    }
    throw std::out_of_range(name);
}

// Lower case, without prefix or padding: 0x180 becomes "180".
std::string hex(std::size_t value) {
    std::ostringstream text;
    text << std::hex << value;
    return text.str();
}

// Records that afterInitialize ran last, seeing the outcome already decided.
class ProbeFeature : public FeatureBase {
public:
    ProbeFeature() : FeatureBase("SolmaraAddon") {}
    // Copies the flag at the time of the call, since reading it after initialize would not show
    // whether it was set before or after this hook ran.
    void afterInitialize() override {
        ++afterInitializeCalls;
        availableAtAfterInitialize = available;
    }
    int afterInitializeCalls = 0;
    bool availableAtAfterInitialize = false;
};

class FeatureScan : public testing::Test {
protected:
    // The blocks are registered in the order of the table, which is not the order of the names, so
    // the log shows which of the two the scan follows.
    FeatureScan() : image(makeImage(0x1000)) {
        for (const GameSite& site : gameSites) {
            feature.addBlock(site.name, site.pattern);
        }
    }

    void plant(const std::string& name) {
        const GameSite& site = siteNamed(name);
        // Plants from the pattern the feature itself parsed, so the block must be registered
        // first; at() throws otherwise.
        plantPattern(image, site.offset, feature.blocks.at(name)->alternatives[0]);
    }
    void plantAll() {
        for (const GameSite& site : gameSites) {
            plant(site.name);
        }
    }
    void initialize() { feature.initialize(image.data(), static_cast<std::int32_t>(image.size())); }

    // The address differs from run to run, so it is worked out from the image's own buffer. The
    // RVA is the plain offset, as the image's start is passed as the base.
    std::string foundLine(const std::string& name) const {
        const std::size_t offset = siteNamed(name).offset;
        return debugLine("Pattern for block '" + name +
                         "' found at address: " + Tavo::formatMessage("%p", image.data() + offset) +
                         ". RVA: 0x" + hex(offset) + ". Alternative: 0");
    }
    static std::string missingLine(const std::string& name) {
        return errorLine("Can't find pattern for block '" + name + "'!");
    }

    // Must not be resized after initialize: the addresses found point into its buffer.
    std::vector<std::uint8_t> image;
    ProbeFeature feature;
};

TEST_F(FeatureScan, AllSevenSitesFoundInNameOrderMakeTheFeatureAvailable) {
    plantAll();
    LogCapture log;
    initialize();

    Lines expected;
    for (const char* name : namesInScanOrder) {
        expected.push_back(foundLine(name));
    }
    expected.push_back(infoLine("SolmaraAddon:: All interception offsets found."));
    EXPECT_EQ(log.lines(), expected);
    EXPECT_TRUE(feature.available);
    EXPECT_EQ(feature.afterInitializeCalls, 1);
    EXPECT_TRUE(feature.availableAtAfterInitialize);
}

TEST_F(FeatureScan, OneMissingSiteIsNamedAmongTheFoundOnesAndTheFeatureIsNotAvailable) {
    plantAll();
    // One changed byte is enough, because the pattern's first byte has no wildcard.
    image[siteNamed("AOB_SOLMARA_OFFSET_COORDFACTOR").offset] = 0xCC;
    LogCapture log;
    initialize();

    Lines expected;
    // Held as a std::string so that the comparison below is of text and not of pointers.
    for (const std::string name : namesInScanOrder) {
        expected.push_back(name == "AOB_SOLMARA_OFFSET_COORDFACTOR" ? missingLine(name) : foundLine(name));
    }
    expected.push_back(errorLine("SolmaraAddon:: One or more interception offsets weren't found."));
    expected.push_back(infoLine("SolmaraAddon:: Feature not available."));
    EXPECT_EQ(log.lines(), expected);
    EXPECT_FALSE(feature.available);
    // The hook runs after a failed scan too, so an override cannot take being called as a sign of
    // success.
    EXPECT_EQ(feature.afterInitializeCalls, 1);
    EXPECT_EQ(feature.findBlock("AOB_SOLMARA_OFFSET_COORDFACTOR"), nullptr);
    EXPECT_NE(feature.findBlock("AOB_SOLMARA_OFFSET_CAMERASYSTEM"), nullptr);
}

TEST_F(FeatureScan, OnceAvailableTheFeatureStaysAvailableAfterAFailedRun) {
    plantAll();
    // Runs before the log is captured, so only the second run's lines are compared.
    initialize();
    ASSERT_TRUE(feature.available);

    image[siteNamed("AOB_SOLMARA_OFFSET_GAMEENGINE").offset] = 0xCC;
    LogCapture log;
    initialize();
    const Lines lines = log.lines();
    ASSERT_FALSE(lines.empty());
    // The error is the last line: no "Feature not available" follows, because the feature keeps
    // the availability it gained in the first run.
    EXPECT_EQ(lines.back(), errorLine("SolmaraAddon:: One or more interception offsets weren't found."));
    EXPECT_NE(std::find(lines.begin(), lines.end(), missingLine("AOB_SOLMARA_OFFSET_GAMEENGINE")),
              lines.end());
    EXPECT_TRUE(feature.available);
    EXPECT_TRUE(feature.availableAtAfterInitialize);
    EXPECT_EQ(feature.afterInitializeCalls, 2);
}

TEST_F(FeatureScan, AFeatureThatFailedBecomesAvailableWhenALaterRunFindsEverything) {
    // Nothing is planted yet, so the first run fails; a failure must not be remembered against the
    // second.
    initialize();
    ASSERT_FALSE(feature.available);
    plantAll();
    initialize();
    EXPECT_TRUE(feature.available);
}

TEST_F(FeatureScan, RipRelativeSitesResolveToTheirTargets) {
    plantAll();
    const GameSite& engine = siteNamed("AOB_SOLMARA_OFFSET_GAMEENGINE");   // marker after 3 bytes
    const GameSite& call = siteNamed("AOB_SOLMARA_OFFSET_GETRTTIHASHMAP"); // marker after 1 byte
    // Written after planting so that planting cannot overwrite it. These bytes are wildcards in
    // the pattern, so any displacement still matches.
    writeLittleEndian32(image, engine.offset + 3, 0xFFFF'FFF0);            // -16
    writeLittleEndian32(image, call.offset + 1, 0x0000'0200);
    initialize();

    const auto base = reinterpret_cast<std::uintptr_t>(image.data());
    // The displacement counts from the end of its own four bytes. Here that is 0x100 + 3 + 4 - 16
    // = 0xF7 from the base, and for the call 0x280 + 1 + 4 + 0x200 = 0x485; a displacement read as
    // unsigned would miss the first target.
    EXPECT_EQ(feature.resolveRipRelative(engine.name), base + engine.offset + 3 + 4 - 16);
    EXPECT_EQ(feature.resolveRipRelative(call.name), base + call.offset + 1 + 4 + 0x200);
}

TEST(FeatureBase, WithoutBlocksEverythingIsFoundAndTheFeatureIsAvailable) {
    LogCapture log;
    ProbeFeature feature;
    // With no block to look for, a null image of size zero is accepted.
    feature.initialize(nullptr, 0);
    EXPECT_EQ(log.lines(), (Lines{infoLine("SolmaraAddon:: All interception offsets found.")}));
    EXPECT_TRUE(feature.available);
    EXPECT_EQ(feature.afterInitializeCalls, 1);
}

TEST(FeatureBase, BlocksAreScannedInAscendingByteOrderOfTheirNames) {
    LogCapture log;
    FeatureBase feature("Order");
    // As bytes the names begin with 0x62, 0xC3, 0x42, 0x61 and 0x5F, so the order is B, _, a, b
    // and the two-byte name last. A comparison of signed chars would put that one first.
    for (const char* name : {"b", "\xC3\xA9", "B", "a", "_"}) {
        feature.addBlock(name, "48 8B 05");
    }
    const auto image = makeImage(64);
    feature.initialize(image.data(), static_cast<std::int32_t>(image.size()));
    EXPECT_EQ(log.lines(), (Lines{
                               errorLine("Can't find pattern for block 'B'!"),
                               errorLine("Can't find pattern for block '_'!"),
                               errorLine("Can't find pattern for block 'a'!"),
                               errorLine("Can't find pattern for block 'b'!"),
                               errorLine("Can't find pattern for block '\xC3\xA9'!"),
                               errorLine("Order:: One or more interception offsets weren't found."),
                               infoLine("Order:: Feature not available."),
                           }));
}

TEST(FeatureBase, MissingAndUnfoundBlocksGiveNoBlockAndNoAddress) {
    FeatureBase feature("Lookups");
    feature.addBlock("Unfound", "48 8B 05 | ?? ?? ?? ??");
    const auto image = makeImage(64);
    feature.initialize(image.data(), static_cast<std::int32_t>(image.size()));

    // A block that is registered but not found answers like a name never registered: null and
    // address 0.
    EXPECT_EQ(feature.findBlock("Unfound"), nullptr);
    EXPECT_EQ(feature.resolveRipRelative("Unfound"), 0u);
    EXPECT_EQ(feature.findBlock("Never registered"), nullptr);
    EXPECT_EQ(feature.resolveRipRelative("Never registered"), 0u);
    EXPECT_EQ(feature.blocks.size(), 1u); // lookups add nothing
}

TEST(FeatureBase, AMarkerWithoutFourMatchedBytesAfterItResolvesToNothing) {
    FeatureBase feature("Short");
    // The marker stands after the third and last byte, so no displacement lies within the match.
    // The block is found and still resolves to 0, so an address of 0 does not prove that the block
    // is missing.
    feature.addBlock("Tail", "48 8B 05 |");
    auto image = makeImage(64);
    plantPattern(image, 4, feature.blocks.at("Tail")->alternatives[0]);
    feature.initialize(image.data(), static_cast<std::int32_t>(image.size()));

    ASSERT_NE(feature.findBlock("Tail"), nullptr);
    EXPECT_EQ(feature.resolveRipRelative("Tail"), 0u);
}

TEST(FeatureBase, AddingABlockUnderAnExistingNameReplacesIt) {
    FeatureBase feature("Replace");
    feature.addBlock("Site", "48 8B 05");
    auto image = makeImage(64);
    plantPattern(image, 0, feature.blocks.at("Site")->alternatives[0]);
    feature.initialize(image.data(), static_cast<std::int32_t>(image.size()));
    ASSERT_NE(feature.findBlock("Site"), nullptr);

    // Replacing drops the old alternatives and the old match together; otherwise the name would
    // still lead to the place where the former pattern was found.
    feature.addBlock("Site", "4C 8B 05");
    ASSERT_EQ(feature.blocks.size(), 1u);
    const Tavo::PatternBlock& block = *feature.blocks.at("Site");
    ASSERT_EQ(block.alternatives.size(), 1u);
    EXPECT_EQ(block.alternatives[0].text, "4C 8B 05");
    EXPECT_EQ(feature.findBlock("Site"), nullptr); // the new block has not been found yet
}

} // namespace
