#pragma once

// Rotations in double precision for the lights' geometry. A game orientation is a quaternion of four 32-bit
// floats, x, y, z, w, which nothing guarantees to be of unit length, or finite: it is made unit length here
// before it turns anything, and refused when it cannot be.

#include <array>
#include <optional>

namespace SolmaraAddon {

using WorldVector = std::array<double, 3>;

struct UnitQuaternion {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;
};

// The orientation divided by its length; nothing for one with a component that is not finite, or of length
// zero.
std::optional<UnitQuaternion> unitQuaternion(const std::array<float, 4>& orientation) noexcept;
std::optional<UnitQuaternion> unitQuaternion(const std::array<double, 4>& orientation) noexcept;

// The Hamilton product a ⊗ b: b's turn first, then a's.
UnitQuaternion operator*(const UnitQuaternion& a, const UnitQuaternion& b) noexcept;

// The opposite turn.
UnitQuaternion inverse(const UnitQuaternion& q) noexcept;

// v turned by q, q ⊗ v ⊗ q*.
WorldVector rotate(const UnitQuaternion& q, const WorldVector& v) noexcept;

// The quaternion as the game stores it.
std::array<float, 4> toGameOrientation(const UnitQuaternion& q) noexcept;

} // namespace SolmaraAddon
