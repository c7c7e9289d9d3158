// A light's lasting state as one value: compared bit for bit as a whole, and a set's part of it handed on by
// the list of its keys.

#include "lights/model/light_state.h"
#include "lightsets/set_state_keys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

using SolmaraAddon::BitExactFloat;
using SolmaraAddon::LightState;

TEST(ALightsState, IsTheSameOnlyBitForBit) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    LightState a;
    a.savedIntensity = nan;
    // A plain float comparison would call this copy unequal, as NaN differs from itself, and would
    // call the 0 and -0 below equal. Either would misreport whether a light's state has changed.
    LightState b = a;
    EXPECT_EQ(a, b) << "a NaN kept is the NaN it was";
    b.savedIntensity = 0.0f;
    a.savedIntensity = -0.0f;
    EXPECT_NE(a, b) << "0 is not -0";
    // Beside a plain float the comparison is the float's own.
    EXPECT_TRUE(BitExactFloat(-0.0f) == 0.0f);
    EXPECT_FALSE(BitExactFloat(nan) == nan);
}

// Every line changes one field, so a comparison that leaves this field out fails on that line. A
// new field of the state needs a line of its own, or its omission goes unnoticed.
TEST(ALightsState, DiffersInAnyOneField) {
    const LightState plain;
    // Works on a copy, so the changes do not add up. Each change must pick a value other than the
    // default, or the two states would rightly be equal.
    const auto changed = [&](auto change) {
        LightState state = plain;
        change(state);
        return state;
    };
    EXPECT_NE(changed([](LightState& s) { s.id = 7; }), plain);
    EXPECT_NE(changed([](LightState& s) { s.number = 2; }), plain);
    EXPECT_NE(changed([](LightState& s) { s.name = "Key light"; }), plain);
    EXPECT_NE(changed([](LightState& s) { s.switchedOff = true; }), plain);
    EXPECT_NE(changed([](LightState& s) { s.savedIntensity = 5.0f; }), plain);
    EXPECT_NE(changed([](LightState& s) { s.stickToCamera = true; }), plain);
    EXPECT_NE(changed([](LightState& s) { s.followAtItsPlace = true; }), plain);
    // An empty pose and a default one are different states: having a pose counts, whatever it
    // holds.
    EXPECT_NE(changed([](LightState& s) { s.cameraRelativePose.emplace(); }), plain);
    EXPECT_NE(changed([](LightState& s) { s.switchedOffForALook = true; }), plain);
    EXPECT_NE(changed([](LightState& s) { s.savedIntensityBeforeALook = 3.0f; }), plain);
    EXPECT_NE(changed([](LightState& s) { s.rig = 4; }), plain);
    EXPECT_NE(changed([](LightState& s) { s.rigName = "Rig 1"; }), plain);
}

TEST(ALightSetsLoad, TakesTheFieldsItHasKeysForAndLeavesTheOthers) {
    // The fields filled in here differ from their defaults, so one that is wrongly taken shows up
    // as clearly as one that is wrongly left out.
    LightState read;
    read.id = 9;
    read.number = 4;
    read.name = "Rim";
    read.switchedOff = true;
    read.savedIntensity = 40.0f;
    read.stickToCamera = true;
    read.followAtItsPlace = true;
    read.switchedOffForALook = true;
    read.savedIntensityBeforeALook = 12.0f;
    read.rig = 8;
    read.rigName = "Portrait";
    LightState appended;
    // The appended light has its own identity before the state is handed on: 21 and 3 must survive
    // the 9 and 4 that were read.
    appended.id = 21;
    appended.number = 3;
    SolmaraAddon::takeSetState(appended, read);
    EXPECT_EQ(appended.id, 21U);
    EXPECT_EQ(appended.number, 3);
    EXPECT_EQ(appended.name, "Rim");
    EXPECT_TRUE(appended.switchedOff);
    EXPECT_EQ(appended.savedIntensity, 40.0f);
    // Taken although stickToCamera is not: the way a light follows is part of a set, but whether
    // it follows at the moment is not.
    EXPECT_TRUE(appended.followAtItsPlace);
    EXPECT_FALSE(appended.stickToCamera) << "a loaded light is not stuck";
    EXPECT_FALSE(appended.switchedOffForALook) << "a loaded light is in no look";
    // The 12 that was read goes no further, in keeping with the look flag above.
    EXPECT_EQ(appended.savedIntensityBeforeALook, 0.0f);
    EXPECT_EQ(appended.rigName, "Portrait");
    EXPECT_EQ(appended.rig, SolmaraAddon::noRigId) << "a loaded rig is a new rig, given by the load";
}

} // namespace
