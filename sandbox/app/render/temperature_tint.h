#pragma once

// How the world's renderer tints a light by its "Temperature": the light glows in its colour times the colour
// of a black body at that temperature, seen against 6500 K as white, at the brightness of white, so that the
// temperature changes the light's hue and never its intensity:
//
//   emitted = colour * tint(T) * intensity / 100,   tint(T) = k * rgb(T) / rgb(6500 K)  (channel by channel)
//
// rgb(T) is the black body's chromaticity on the Planckian locus (the cubic fit of Kim et al., 2002, which
// holds from 1667 K to 25000 K) in linear sRGB at a luminance of 1, and k scales the tint to the luminance of
// white. 6500 K, the game's default for a new light, gives exactly white and leaves the colour as it is; a
// lower temperature warms the light towards orange and red, a higher one cools it towards blue. Below
// 1667 K and above 25000 K the tint is that of the end of the fit; a temperature of 0 (or below, or not a
// number) is none, and the colour is drawn as it is. Where the black body's colour lies outside sRGB (the
// deepest reds), the channel it would need below 0 is held at 0.

#include "sandbox/standins/world/vector_math.h"

namespace sandbox::app {

inline constexpr float whiteTemperature = 6500.0f; // kelvin: the tint is (1, 1, 1)
inline constexpr float coolestFittedTemperature = 1667.0f;
inline constexpr float hottestFittedTemperature = 25000.0f;

// The tint of a light of this temperature in kelvin, a factor a linear sRGB channel.
Vec3 temperatureTint(float kelvin) noexcept;

// The linear sRGB luminance of a colour (Rec. 709 weights).
float luminance(Vec3 color) noexcept;

} // namespace sandbox::app
