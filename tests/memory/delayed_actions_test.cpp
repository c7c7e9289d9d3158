/*
 * Checks the order in which a feature runs its delayed actions, and which of them a pass leaves
 * behind. Each test schedules actions that append a name to one shared list, runs one or more
 * passes, then compares that list and the due times still waiting. Negative due times make actions
 * due at once without any waiting, so the tests do not depend on the clock.
 */
#include "memory/feature_base.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Tavo::FeatureBase;

// Due times below zero are due at once (the framework clock starts at zero); the largest one never is.
constexpr std::int64_t never = std::numeric_limits<std::int64_t>::max();

class DelayedActions : public testing::Test {
protected:
    // The name is copied into the action, as the parameter is gone by the time it runs; the
    // fixture is captured by pointer and must outlive the pass.
    FeatureBase::Action record(std::string name) {
        return [this, name] { ran.push_back(name); };
    }
    std::vector<std::int64_t> dueTimes() const {
        std::vector<std::int64_t> times;
        for (const auto& entry : feature.delayedActions) {
            times.push_back(entry.dueTime);
        }
        return times;
    }

    FeatureBase feature{"Delayed"};
    std::vector<std::string> ran;
};

TEST_F(DelayedActions, DueActionsRunInDueOrderAndTheOthersStay) {
    feature.addDelayedAction(-5, record("c"));
    feature.addDelayedAction(-100, record("a"));
    feature.addDelayedAction(never, record("later"));
    feature.addDelayedAction(-30, record("b1"));
    feature.addDelayedAction(-30, record("b2")); // same time: after the one scheduled first
    EXPECT_EQ(dueTimes(), (std::vector<std::int64_t>{-100, -30, -30, -5, never}));

    feature.processDueActions();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b1", "b2", "c"}));
    EXPECT_EQ(dueTimes(), (std::vector<std::int64_t>{never}));

    feature.processDueActions();
    EXPECT_EQ(ran.size(), 4u);
}

TEST_F(DelayedActions, AnActionScheduledByAnActionWaitsForTheNextPass) {
    feature.addDelayedAction(-2, [this] {
        ran.push_back("first");
        feature.addDelayedAction(-10, record("scheduled"));
    });
    feature.addDelayedAction(-1, record("second"));

    feature.processDueActions();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // At -10 the new entry is due before "second" at -1, yet it must not join the pass that is
    // already running.
    EXPECT_EQ(dueTimes(), (std::vector<std::int64_t>{-10}));

    feature.processDueActions();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "scheduled"}));
    EXPECT_TRUE(feature.delayedActions.empty());
}

// The inner pass takes b and c, so the outer one must cope with finding its remaining work already
// done.
TEST_F(DelayedActions, ANestedPassRunsTheRemainingActionsOnceEach) {
    feature.addDelayedAction(-3, [this] {
        ran.push_back("outer");
        feature.processDueActions();
    });
    feature.addDelayedAction(-2, record("b"));
    feature.addDelayedAction(-1, record("c"));

    feature.processDueActions();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "b", "c"}));
    EXPECT_TRUE(feature.delayedActions.empty());
}

TEST_F(DelayedActions, AnActionThatThrowsIsGoneAndTheRestStayScheduled) {
    feature.addDelayedAction(-2, [] { throw std::runtime_error("action failed"); });
    feature.addDelayedAction(-1, record("after"));

    EXPECT_THROW(feature.processDueActions(), std::runtime_error);
    // The failed action must not stay scheduled, or each later pass would throw again and "after"
    // would never run.
    EXPECT_EQ(dueTimes(), (std::vector<std::int64_t>{-1}));
    feature.processDueActions();
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
}

TEST_F(DelayedActions, AnEntryWithoutACallableIsDropped) {
    feature.addDelayedAction(-1, FeatureBase::Action{});
    feature.addDelayedAction(never, FeatureBase::Action{});
    EXPECT_NO_THROW(feature.processDueActions());
    // The due empty entry is gone, while the other stays because its time has not come.
    EXPECT_EQ(dueTimes(), (std::vector<std::int64_t>{never}));
}

} // namespace
