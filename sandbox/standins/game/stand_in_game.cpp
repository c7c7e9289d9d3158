// The stand-in game (stand_in_game.h): the sites planted in its image and the globals they lead to, its
// switches, and its record of what the add-on did. The operations the add-on calls are in
// stand_in_game_operations.cpp.
//
// Index of this file:
//   [SECTION] Where the sites and the globals lie
//   [SECTION] Planting a pattern in the image
//   [SECTION] Reset and the planted sites
//   [SECTION] The globals and the coordinate factor
//   [SECTION] The registry switches
//   [SECTION] What the add-on did: calls and live components

#include "sandbox/standins/game/stand_in_game.h"

#include "addresses/startup_blocks.h"
#include "memory/byte_pattern.h"
#include "sandbox/standins/game/game_image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace sandbox {
namespace {

// [SECTION] Where the sites and the globals lie
namespace blockName = SolmaraAddon::blockName;

// Where each site is planted: far apart, at odd offsets, so that nothing about the search or the reads
// relies on alignment.
struct SiteLayout {
    std::string_view name;
    std::size_t imageOffset;
};
constexpr std::array<SiteLayout, 7> siteLayouts{{
    {blockName::gameEngine, 0x010231},
    {blockName::renderingSystem, 0x0A4472},
    {blockName::commandQueueOffset, 0x12F00B},
    {blockName::getRttiHashMap, 0x1E8C53},
    {blockName::worldEntityRegistry, 0x25A397},
    {blockName::cameraSystem, 0x2F01C5},
    {blockName::coordFactor, 0x3A7E2D},
}};

// The data area: the globals the sites lead to.
constexpr std::size_t gameEngineGlobal = gameImage::dataArea + 0x00;
constexpr std::size_t renderingSystemGlobal = gameImage::dataArea + 0x10;
constexpr std::size_t worldEntityRegistryGlobal = gameImage::dataArea + 0x20;
constexpr std::size_t cameraSystemGlobal = gameImage::dataArea + 0x30; // 16 bytes: the code stores a pair
constexpr std::size_t coordFactorConstant = gameImage::dataArea + 0x40;

std::optional<std::size_t> globalOf(std::string_view siteName) {
    if (siteName == blockName::gameEngine) {
        return gameEngineGlobal;
    }
    if (siteName == blockName::renderingSystem) {
        return renderingSystemGlobal;
    }
    if (siteName == blockName::worldEntityRegistry) {
        return worldEntityRegistryGlobal;
    }
    if (siteName == blockName::cameraSystem) {
        return cameraSystemGlobal;
    }
    return std::nullopt;
}

std::string_view patternOf(std::string_view name) {
    for (const auto& block : SolmaraAddon::startupBlocks) {
        if (block.name == name) {
            return block.pattern;
        }
    }
    return {};
}

// [SECTION] Planting a pattern in the image
std::uint64_t addressOf(const void* pointer) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

std::uint64_t imageAddress(std::size_t offset) {
    return addressOf(gameImage::bytes() + offset);
}

void writePointer(std::size_t offset, const void* value) {
    std::memcpy(gameImage::bytes() + offset, &value, sizeof value);
}

std::uint32_t readLittleEndian32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

void writeLittleEndian32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The pattern is parsed here, at run time, from its text: no byte copy of a pattern exists anywhere in the
// program, so that a search of the whole executable finds the planted site and nothing else. Wildcard bits
// keep the filler's bits; the marked four bytes take `markedValue`.
std::size_t plantPattern(const Tavo::BytePattern& pattern, std::size_t offset, std::uint32_t markedValue) {
    const auto length = static_cast<std::size_t>(std::max(pattern.length, 0));
    std::uint8_t* site = gameImage::bytes() + offset;
    for (std::size_t i = 0; i < length; ++i) {
        site[i] = static_cast<std::uint8_t>((pattern.values[i] & pattern.masks[i]) |
                                            (site[i] & static_cast<std::uint8_t>(~pattern.masks[i])));
    }
    writeLittleEndian32(site + pattern.customOffset, markedValue);
    return length;
}

// The displacement that leads from the marked four bytes to `target`, when it fits 32 bits.
std::optional<std::uint32_t> displacementTo(std::uint64_t markedAddress, std::uint64_t target) {
    const auto displacement = static_cast<std::int64_t>(target - (markedAddress + 4));
    if (displacement < std::numeric_limits<std::int32_t>::min() ||
        displacement > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(displacement));
}

} // namespace

// [SECTION] Reset and the planted sites
StandInGame& StandInGame::instance() {
    static StandInGame game;
    return game;
}

StandInGame::~StandInGame() {
    releaseBlocks();
}

void StandInGame::reset() {
    {
        std::lock_guard guard(mutex_);
        calls_.clear();
        live_.clear();
        liveSet_.clear();
        lightClassAnswer_.reset();
        typeRegistryMissing_ = false;
        typeRegistryGetterHeld_ = false;
    }
    typeRegistryGetterReleased_.notify_all();
    releaseBlocks();

    lightClass_.instanceSize = lightInstanceSize; // a test may have shrunk it
    cameraSystem_ = REDEngine::CameraSystem{};
    cameraSystem_.position[0] = 131072;  // 1.0 world unit east
    cameraSystem_.position[1] = -262144; // 2.0 south
    cameraSystem_.position[2] = 393216;  // 3.0 up
    // Turned 90 degrees about Z: (0, 0, sin 45, cos 45).
    cameraSystem_.orientation[2] = 0.70710677f;
    cameraSystem_.orientation[3] = 0.70710677f;
    world_.reset();

    gameImage::fillWithCode(0, gameImage::dataArea);
    gameImage::clearData();
    writePointer(gameEngineGlobal, &gameEngine_);
    writePointer(renderingSystemGlobal, &renderingSystem_);
    writePointer(worldEntityRegistryGlobal, world_.registry());
    writePointer(cameraSystemGlobal, &cameraSystem_);
    setCoordinateFactor(defaultCoordinateFactor);
    leftOut_.clear();
    plantSites();
}

void StandInGame::plantSites() {
    for (const SiteLayout& layout : siteLayouts) {
        const Tavo::BytePattern pattern = Tavo::parseBytePattern(std::string(patternOf(layout.name)));
        const std::uint64_t marked =
            imageAddress(layout.imageOffset + static_cast<std::size_t>(pattern.customOffset));
        std::optional<std::uint32_t> stored;
        if (layout.name == blockName::commandQueueOffset) {
            stored = commandQueueOffset; // an offset inside a game structure, not a displacement
        } else if (layout.name == blockName::getRttiHashMap) {
            stored = displacementTo(marked, addressOf(reinterpret_cast<void*>(&getTypeRegistry)));
        } else if (layout.name == blockName::coordFactor) {
            stored = displacementTo(marked, imageAddress(coordFactorConstant));
        } else if (const auto global = globalOf(layout.name)) {
            stored = displacementTo(marked, imageAddress(*global));
        }
        if (stored) {
            plantPattern(pattern, layout.imageOffset, *stored);
        } else {
            leftOut_.push_back(layout.name); // out of reach of a 32-bit displacement: cannot be planted
        }
    }
}

const std::uint8_t* StandInGame::imageBase() const noexcept {
    return gameImage::bytes();
}

std::uint32_t StandInGame::imageSize() const noexcept {
    return static_cast<std::uint32_t>(gameImage::size);
}

std::optional<PlantedSite> StandInGame::site(std::string_view name) const {
    const auto layout = std::find_if(siteLayouts.begin(), siteLayouts.end(),
                                     [name](const SiteLayout& entry) { return entry.name == name; });
    if (layout == siteLayouts.end() || std::find(leftOut_.begin(), leftOut_.end(), name) != leftOut_.end()) {
        return std::nullopt;
    }
    const Tavo::BytePattern pattern = Tavo::parseBytePattern(std::string(patternOf(name)));
    PlantedSite planted;
    planted.name = layout->name;
    planted.imageOffset = layout->imageOffset;
    planted.start = gameImage::bytes() + layout->imageOffset;
    planted.marked = planted.start + pattern.customOffset;
    planted.storedValue = readLittleEndian32(planted.marked);
    const auto displacement = static_cast<std::int64_t>(static_cast<std::int32_t>(planted.storedValue));
    planted.target = addressOf(planted.marked) + 4 + static_cast<std::uint64_t>(displacement);
    planted.tableValue = name == blockName::commandQueueOffset ? planted.storedValue : planted.target;
    return planted;
}

void StandInGame::leaveOutSite(std::string_view name) {
    const auto layout = std::find_if(siteLayouts.begin(), siteLayouts.end(),
                                     [name](const SiteLayout& entry) { return entry.name == name; });
    if (layout == siteLayouts.end()) {
        return;
    }
    const Tavo::BytePattern pattern = Tavo::parseBytePattern(std::string(patternOf(name)));
    gameImage::fillWithCode(layout->imageOffset,
                            layout->imageOffset + static_cast<std::size_t>(std::max(pattern.length, 0)));
    if (std::find(leftOut_.begin(), leftOut_.end(), layout->name) == leftOut_.end()) {
        leftOut_.push_back(layout->name);
    }
}

void StandInGame::leaveOutAllSites() {
    for (const SiteLayout& layout : siteLayouts) {
        leaveOutSite(layout.name);
    }
}

// [SECTION] The globals and the coordinate factor
bool StandInGame::setGlobalPointer(std::string_view siteName, const void* value) {
    const auto global = globalOf(siteName);
    if (!global) {
        return false;
    }
    writePointer(*global, value);
    return true;
}

void StandInGame::setCoordinateFactor(float factor) {
    std::memcpy(gameImage::bytes() + coordFactorConstant, &factor, sizeof factor);
}

float StandInGame::coordinateFactor() const {
    float factor = 0.0f;
    std::memcpy(&factor, gameImage::bytes() + coordFactorConstant, sizeof factor);
    return factor;
}

// [SECTION] The registry switches
void StandInGame::answerLightClassLookupsWith(std::uint64_t rawAnswer) {
    std::lock_guard guard(mutex_);
    lightClassAnswer_ = rawAnswer;
}

void StandInGame::setTypeRegistryMissing(bool missing) {
    std::lock_guard guard(mutex_);
    typeRegistryMissing_ = missing;
}

void StandInGame::holdTypeRegistryGetter(bool held) {
    {
        std::lock_guard guard(mutex_);
        typeRegistryGetterHeld_ = held;
    }
    typeRegistryGetterReleased_.notify_all();
}

// [SECTION] What the add-on did: calls and live components
void StandInGame::record(const GameCall& call) {
    std::lock_guard guard(mutex_);
    calls_.push_back(call);
}

std::vector<GameCall> StandInGame::calls() const {
    std::lock_guard guard(mutex_);
    return calls_;
}

std::vector<GameCallKind> StandInGame::callKinds() const {
    std::lock_guard guard(mutex_);
    std::vector<GameCallKind> kinds;
    kinds.reserve(calls_.size());
    for (const GameCall& call : calls_) {
        kinds.push_back(call.kind);
    }
    return kinds;
}

void StandInGame::clearCalls() {
    std::lock_guard guard(mutex_);
    calls_.clear();
}

std::vector<const void*> StandInGame::liveComponents() const {
    std::lock_guard guard(mutex_);
    return {live_.begin(), live_.end()};
}

bool StandInGame::isLive(const void* component) const {
    std::lock_guard guard(mutex_);
    return liveSet_.contains(component);
}

void StandInGame::releaseBlocks() {
    std::vector<void*> blocks;
    {
        std::lock_guard guard(mutex_);
        blocks.swap(blocks_);
        blockSet_.clear();
        live_.clear();
        liveSet_.clear();
    }
    for (void* block : blocks) {
        std::free(block);
    }
}

} // namespace sandbox
