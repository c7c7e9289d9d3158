#pragma once

namespace Tavo {

// The camera's angle constants, as the 32-bit floats nearest to 2π, π and π/2.
inline constexpr float twoPi = 6.2831855f;
inline constexpr float pi = 3.1415927f;
inline constexpr float halfPi = 1.5707964f;

// Brings an angle into 0 to 2π: while it is above 2π, 2π is subtracted; then, while it is below 0, 2π is
// added. Exactly 2π stays 2π. A NaN or infinite angle has no place on the circle and becomes 0.
float wrapAngle(float angle) noexcept;

} // namespace Tavo
