#include "memory/feature_base.h"

#include "diagnostics/globals.h"
#include "diagnostics/log.h"
#include "memory/pattern_search.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace Tavo {
namespace {

// The hook is called through a copy, so that a hook that replaces or clears itself does not destroy the
// callable while it runs.
void callThroughCopy(const FeatureBase::Hook& hook) {
    if (hook) {
        const FeatureBase::Hook running = hook;
        running();
    }
}

} // namespace

FeatureBase::FeatureBase(std::string name) : featureName(std::move(name)) {}

FeatureBase::~FeatureBase() {
    // The blocks go first; the members then release the delayed actions, the hooks from hook6 down to
    // hook1 and the name, in the reverse order of their declaration.
    blocks.clear();
}

void FeatureBase::initialize(const std::uint8_t* imageBase, std::int32_t imageSize) {
    // One pass over the image serves the alternatives of every block (a pass per patternsPerPass of
    // them); the outcomes are then recorded and logged block by block in name order, as if each block had
    // been scanned in turn. Every block is reported, also after a failure, so that the log names every
    // missing one.
    std::vector<const BytePattern*> patterns;
    for (const auto& entry : blocks) {
        if (entry.second != nullptr) {
            for (const BytePattern& pattern : entry.second->alternatives) {
                patterns.push_back(&pattern);
            }
        }
    }
    std::vector<std::int32_t> offsets(patterns.size(), -1);
    findPatternOffsets(patterns, imageBase, imageSize, offsets);

    bool allFound = true;
    std::size_t next = 0; // the block's first alternative in `offsets`
    for (auto& entry : blocks) {
        if (entry.second == nullptr) {
            allFound = false;
            continue;
        }
        PatternBlock& block = *entry.second;
        PatternBlock::SearchOutcome outcome;
        const std::size_t count = block.alternatives.size();
        constexpr auto maxIndex = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
        for (std::size_t k = 0; k < count && k <= maxIndex; ++k) {
            if (offsets[next + k] >= 0) {
                outcome = {static_cast<std::int32_t>(k), offsets[next + k]};
                break;
            }
        }
        next += count;
        allFound = block.record(imageBase, outcome) && allFound;
    }
    if (allFound) {
        logInfo("%s:: All interception offsets found.", featureName.c_str());
    } else {
        logError("%s:: One or more interception offsets weren't found.", featureName.c_str());
    }
    available = available || allFound;
    if (!available) {
        logInfo("%s:: Feature not available.", featureName.c_str());
    }
    afterInitialize();
}

void FeatureBase::processDueActions() {
    const double now = Globals::instance().elapsedMilliseconds();
    // One pass runs the entries that were scheduled before it began and are due. Each entry is taken out
    // of the schedule before its action runs, so an action may schedule more (they wait for the next
    // pass) or run a nested pass without seeing itself again, and the schedule is searched afresh after
    // every action instead of being iterated across it.
    const std::uint64_t passLimit = nextSequence_;
    for (;;) {
        auto entry = delayedActions.begin();
        while (entry != delayedActions.end() && static_cast<double>(entry->dueTime) <= now &&
               entry->sequence >= passLimit) {
            ++entry;
        }
        if (entry == delayedActions.end() || static_cast<double>(entry->dueTime) > now) {
            return;
        }
        const Action action = std::move(entry->action);
        delayedActions.erase(entry);
        if (action) { // an entry without a callable is simply dropped
            action();
        }
    }
}

void FeatureBase::invokeHook1() {
    callThroughCopy(hook1);
}

void FeatureBase::invokeHook2() {
    callThroughCopy(hook2);
}

void FeatureBase::invokeHook5() {
    callThroughCopy(hook5);
}

void FeatureBase::invokeHook6() {
    callThroughCopy(hook6);
}

void FeatureBase::invokeHook3() {
    callThroughCopy(hook3);
}

void FeatureBase::invokeHook4() {
    callThroughCopy(hook4);
}

void FeatureBase::addBlock(const std::string& name, std::string_view patternText) {
    blocks.insert_or_assign(name, std::make_unique<PatternBlock>(name, patternText));
}

const PatternBlock* FeatureBase::findBlock(std::string_view name) const noexcept {
    const auto entry = blocks.find(name);
    if (entry == blocks.end() || entry->second == nullptr || !entry->second->found) {
        return nullptr;
    }
    return entry->second.get();
}

std::uint64_t FeatureBase::resolveRipRelative(std::string_view name) const noexcept {
    const PatternBlock* block = findBlock(name);
    if (block == nullptr) {
        return 0;
    }
    const std::optional<std::uint32_t> stored = block->markedValue();
    if (!stored) {
        return 0;
    }
    // Worked out in unsigned integers: the target may lie anywhere in the address space, and no pointer
    // outside the scanned range is ever formed.
    const auto displacement = static_cast<std::int64_t>(static_cast<std::int32_t>(*stored));
    const std::uint64_t marked = reinterpret_cast<std::uintptr_t>(block->foundAddress) +
                                 static_cast<std::uint64_t>(block->customOffset);
    return marked + 4 + static_cast<std::uint64_t>(displacement);
}

void FeatureBase::addDelayedAction(std::int64_t dueTime, Action action) {
    const auto position =
        std::upper_bound(delayedActions.begin(), delayedActions.end(), dueTime,
                         [](std::int64_t due, const DelayedAction& entry) { return due < entry.dueTime; });
    delayedActions.insert(position, DelayedAction{dueTime, std::move(action), nextSequence_++});
}

} // namespace Tavo
