/*
 * Copies the three speed factors out of the shared Globals instance and writes them back on
 * destruction, so the old values return even when a failed ASSERT leaves the test early.
 */
#pragma once

#include "diagnostics/globals.h"

namespace camera_testing {

// Lets a test change the framework's speed factors and puts them back afterwards.
class SavedSpeedFactors {
public:
    SavedSpeedFactors()
        : globals_(Tavo::Globals::instance()), movementSpeed_(globals_.movementSpeed),
          movementUpMultiplier_(globals_.movementUpMultiplier), rotationSpeed_(globals_.rotationSpeed) {}
    ~SavedSpeedFactors() {
        globals_.movementSpeed = movementSpeed_;
        globals_.movementUpMultiplier = movementUpMultiplier_;
        globals_.rotationSpeed = rotationSpeed_;
    }
    // A copy would write the saved values back a second time, over later changes.
    SavedSpeedFactors(const SavedSpeedFactors&) = delete;
    SavedSpeedFactors& operator=(const SavedSpeedFactors&) = delete;

private:
    // Stays the first member: the others are initialised through it, in order of declaration.
    Tavo::Globals& globals_;
    float movementSpeed_;
    float movementUpMultiplier_;
    float rotationSpeed_;
};

} // namespace camera_testing
