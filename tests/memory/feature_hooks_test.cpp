/*
 * Checks which hook each invoking method and table entry of FeatureBase reaches, and in what order
 * a dying feature lets its contents go. The fixture fills the six hooks with lambdas that log
 * their number, so one vector shows what ran, whether the call came by name or by table entry. A
 * probe subclass does the same for slot numbers. The last tests use plain features for empty
 * hooks, a hook that clears itself, and release order.
 */
#include "memory/feature_base.h"
#include "platform/virtual_slot.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

using Tavo::FeatureBase;

// Each hook records its own number when it runs.
class HookedFeature : public testing::Test {
protected:
    HookedFeature() {
        // The array is in number order, so the loop pairs hook n with entry n - 1: hook 3 sits in
        // hooks[2] and records 3.
        FeatureBase::Hook* hooks[] = {&feature.hook1, &feature.hook2, &feature.hook3,
                                      &feature.hook4, &feature.hook5, &feature.hook6};
        for (int number = 1; number <= 6; ++number) {
            *hooks[number - 1] = [this, number] { ran.push_back(number); };
        }
    }
    // The lambdas write to `ran` through the captured fixture pointer. `ran` is destroyed before
    // `feature`, so no hook may run while the feature is being destroyed.
    FeatureBase feature{"Hooks"};
    std::vector<int> ran;
};

TEST_F(HookedFeature, EachInvokingOperationCallsItsOwnHook) {
    struct Case {
        void (FeatureBase::*invoke)();
        int hook;
    };
    const Case cases[] = {
        {&FeatureBase::invokeHook1, 1}, {&FeatureBase::invokeHook2, 2}, {&FeatureBase::invokeHook3, 3},
        {&FeatureBase::invokeHook4, 4}, {&FeatureBase::invokeHook5, 5}, {&FeatureBase::invokeHook6, 6},
    };
    for (const Case& c : cases) {
        ran.clear();
        (feature.*c.invoke)();
        // The whole vector is compared, so a hook that runs twice or a second hook that runs as
        // well also fails. The braces make a list of one element: {3} holds a 3, not three zeros.
        EXPECT_EQ(ran, std::vector<int>{c.hook});
    }
}

// g++ gives a virtual destructor two table entries (complete and deleting), so slot n >= 1 is entry n + 1.
constexpr std::size_t tableEntry(std::size_t slot) {
    // Slot 0 is the destructor, and no slot maps to entry 1, its deleting form. Slot 1 gives entry
    // 2 and slot 16 gives entry 17.
    return slot == 0 ? 0 : slot + 1;
}

TEST_F(HookedFeature, TheHookSlotsInvokeHooksOneTwoFiveSixThreeFour) {
    platform::callSlot<tableEntry(16), void(void*)>(&feature);
    platform::callSlot<tableEntry(17), void(void*)>(&feature);
    platform::callSlot<tableEntry(18), void(void*)>(&feature);
    platform::callSlot<tableEntry(19), void(void*)>(&feature);
    platform::callSlot<tableEntry(20), void(void*)>(&feature);
    platform::callSlot<tableEntry(21), void(void*)>(&feature);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 5, 6, 3, 4}));
}

// Overrides every operation after the destructor to record its slot number.
class SlotProbe : public FeatureBase {
public:
    SlotProbe() : FeatureBase("Slots") {}
    void reservedSlot1() override { slots.push_back(1); }
    void initialize(const std::uint8_t*, std::int32_t) override { slots.push_back(2); }
    void reservedSlot3() override { slots.push_back(3); }
    void reservedSlot4() override { slots.push_back(4); }
    void reservedSlot5() override { slots.push_back(5); }
    void reservedSlot6() override { slots.push_back(6); }
    void processDueActions() override { slots.push_back(7); }
    void reservedSlot8() override { slots.push_back(8); }
    void reservedSlot9() override { slots.push_back(9); }
    void reservedSlot10() override { slots.push_back(10); }
    void reservedSlot11() override { slots.push_back(11); }
    void reservedSlot12() override { slots.push_back(12); }
    void reservedSlot13() override { slots.push_back(13); }
    void reservedSlot14() override { slots.push_back(14); }
    void reservedSlot15() override { slots.push_back(15); }
    void invokeHook1() override { slots.push_back(16); }
    void invokeHook2() override { slots.push_back(17); }
    // The numbers follow the slots and not the hook names: hooks 5 and 6 stand at 18 and 19, ahead
    // of 3 and 4. The base class fixes the table order, so reordering these overrides changes
    // nothing.
    void invokeHook5() override { slots.push_back(18); }
    void invokeHook6() override { slots.push_back(19); }
    void invokeHook3() override { slots.push_back(20); }
    void invokeHook4() override { slots.push_back(21); }
    void afterInitialize() override { slots.push_back(22); }
    std::vector<int> slots;
};

template <std::size_t... Slots>
void callSlots(SlotProbe& probe, std::index_sequence<Slots...>) {
    // Slot 2 takes the image range; the others take nothing.
    (
        [&probe] {
            // The indices run from 0 to 21 and become slots 1 to 22, which leaves out slot 0:
            // calling the destructor here would end the probe in mid-test. The comma fold keeps
            // the calls in ascending order.
            constexpr std::size_t slot = Slots + 1;
            if constexpr (slot == 2) {
                platform::callSlot<tableEntry(slot), void(void*, const std::uint8_t*, std::int32_t)>(
                    &probe, nullptr, 0);
            } else {
                platform::callSlot<tableEntry(slot), void(void*)>(&probe);
            }
        }(),
        ...);
}

TEST(FeatureBaseSlots, TheVirtualOperationsStandInTheirSlotOrder) {
    SlotProbe probe;
    callSlots(probe, std::make_index_sequence<22>{});
    std::vector<int> expected;
    for (int slot = 1; slot <= 22; ++slot) {
        expected.push_back(slot);
    }
    EXPECT_EQ(probe.slots, expected);
}

TEST(FeatureBaseHooks, EmptyHooksDoNothing) {
    FeatureBase feature("Empty");
    EXPECT_NO_THROW({
        feature.invokeHook1();
        feature.invokeHook2();
        feature.invokeHook3();
        feature.invokeHook4();
        feature.invokeHook5();
        feature.invokeHook6();
        feature.reservedSlot1();
        feature.afterInitialize();
    });
}

TEST(FeatureBaseHooks, AHookMayReplaceItselfWhileItRuns) {
    FeatureBase feature("Replacing");
    std::string seen;
    // The capture is read after the hook has been replaced: it must still be alive.
    feature.hook3 = [&feature, &seen, tag = std::string(64, 'h')] {
        // This destroys the callable stored in the hook while its body is still running. The next
        // line reads `tag` from the closure, so invokeHook3 has to keep the running callable alive
        // by other means until it returns.
        feature.hook3 = nullptr;
        seen = tag;
    };
    feature.invokeHook3();
    EXPECT_EQ(seen, std::string(64, 'h'));
    EXPECT_FALSE(feature.hook3);
    feature.invokeHook3(); // now empty
}

// Records its number when the last owner lets it go.
struct Tracer {
    int number;
    std::vector<int>* released;
    ~Tracer() { released->push_back(number); }
};

TEST(FeatureBaseLifetime, DelayedActionsAreReleasedFirstThenTheHooksFromSixDownToOne) {
    std::vector<int> released;
    {
        FeatureBase feature("Lifetime");
        feature.addBlock("Site", "48 8B 05");
        auto keep = [&released](int number) {
            // All copies of the returned lambda share one Tracer, so copying the callable into the
            // feature records nothing. The number appears once, when the last copy is gone.
            auto tracer = std::make_shared<Tracer>(number, &released);
            return [tracer] { (void)tracer; };
        };
        feature.addDelayedAction(0, keep(0));
        feature.hook1 = keep(1);
        feature.hook2 = keep(2);
        feature.hook3 = keep(3);
        feature.hook4 = keep(4);
        feature.hook5 = keep(5);
        feature.hook6 = keep(6);
        ASSERT_TRUE(released.empty());
    }
    // Unless a destructor body clears them earlier, members go in reverse order of declaration, so
    // moving a hook's declaration in FeatureBase can change this sequence.
    EXPECT_EQ(released, (std::vector<int>{0, 6, 5, 4, 3, 2, 1}));
}

} // namespace
