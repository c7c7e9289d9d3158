#pragma once

#include "memory/pattern_block.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tavo {

// The base of a feature that needs places in the game's code: it owns named pattern blocks, scans them all
// over the game module, keeps whether the feature is available and turns a found block into the game
// address it points at. It also carries optional hooks and a schedule of delayed actions.
//
// The virtual operations are declared in their slot order, the reserved slots included; the order is part
// of the class. (g++ gives the destructor two table entries, so from slot 1 on a slot's table index is one
// higher than its number.)
class FeatureBase {
public:
    using Hook = std::function<void()>;
    using Action = std::function<void()>;

    struct DelayedAction {
        std::int64_t dueTime; // milliseconds since Globals was created
        Action action;
        std::uint64_t sequence; // order of scheduling: entries due at the same time run in that order
    };

    explicit FeatureBase(std::string name);
    FeatureBase(const FeatureBase&) = delete;
    FeatureBase& operator=(const FeatureBase&) = delete;

    virtual ~FeatureBase();                                                         // slot 0
    virtual void reservedSlot1() {}                                                 // slot 1
    virtual void initialize(const std::uint8_t* imageBase, std::int32_t imageSize); // slot 2
    virtual void reservedSlot3() {}
    virtual void reservedSlot4() {}
    virtual void reservedSlot5() {}
    virtual void reservedSlot6() {}
    virtual void processDueActions(); // slot 7
    virtual void reservedSlot8() {}
    virtual void reservedSlot9() {}
    virtual void reservedSlot10() {}
    virtual void reservedSlot11() {}
    virtual void reservedSlot12() {}
    virtual void reservedSlot13() {}
    virtual void reservedSlot14() {}
    virtual void reservedSlot15() {}
    // The hooks take slots 16 to 21 in the order 1, 2, 5, 6, 3, 4: that order is fixed, do not sort it.
    virtual void invokeHook1();       // slot 16
    virtual void invokeHook2();       // slot 17
    virtual void invokeHook5();       // slot 18
    virtual void invokeHook6();       // slot 19
    virtual void invokeHook3();       // slot 20
    virtual void invokeHook4();       // slot 21
    virtual void afterInitialize() {} // slot 22, the last step of initialize

    // Registers a block and parses its pattern at once; a block of the same name is replaced (pointers to
    // it from findBlock are then stale).
    void addBlock(const std::string& name, std::string_view patternText);

    // The block of that name when it exists and was found, null otherwise. Never adds an entry.
    const PatternBlock* findBlock(std::string_view name) const noexcept;

    // The target of the [rip + disp32] operand or rel32 call whose displacement the block marks:
    //
    //     48 8B 05 | F0 FF FF FF   48 8B ...
    //              a             a + 4 = next instruction      target = a + 4 + disp32
    //
    // 0 when the block is missing, not found, or its four marked bytes are not all part of the match.
    std::uint64_t resolveRipRelative(std::string_view name) const noexcept;

    // Schedules `action` for `dueTime`, in milliseconds since Globals was created.
    void addDelayedAction(std::int64_t dueTime, Action action);

    std::map<std::string, std::unique_ptr<PatternBlock>, std::less<>> blocks; // ascending byte-wise names
    std::string featureName;
    Hook hook1;
    Hook hook2;
    Hook hook3;
    Hook hook4;
    Hook hook5;
    Hook hook6;
    bool available = false;                    // once true, never false again
    std::vector<DelayedAction> delayedActions; // ascending due time

private:
    std::uint64_t nextSequence_ = 0;
};

} // namespace Tavo
