#include "sandbox/app/render/temperature_tint.h"

#include <algorithm>
#include <cmath>

namespace sandbox::app {
namespace {

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

// The black body's chromaticity x, y on the Planckian locus: the cubic splines of Kim et al. (2002).
void planckianLocus(double t, double& x, double& y) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    x = t <= 4000.0 ? -0.2661239e9 / t3 - 0.2343589e6 / t2 + 0.8776956e3 / t + 0.179910
                    : -3.0258469e9 / t3 + 2.1070379e6 / t2 + 0.2226347e3 / t + 0.240390;
    const double x2 = x * x;
    const double x3 = x2 * x;
    if (t <= 2222.0) {
        y = -1.1063814 * x3 - 1.34811020 * x2 + 2.18555832 * x - 0.20219683;
    } else if (t <= 4000.0) {
        y = -0.9549476 * x3 - 1.37418593 * x2 + 2.09137015 * x - 0.16748867;
    } else {
        y = 3.0817580 * x3 - 5.87338670 * x2 + 3.75112997 * x - 0.37001483;
    }
}

// The black body's colour in linear sRGB (D65) at a luminance Y of 1.
Rgb blackBody(double kelvin) {
    double x = 0;
    double y = 0;
    planckianLocus(std::clamp(kelvin, double{coolestFittedTemperature}, double{hottestFittedTemperature}), x,
                   y);
    const double bigX = x / y;
    const double bigZ = (1.0 - x - y) / y;
    return {3.2404542 * bigX - 1.5371385 - 0.4985314 * bigZ, -0.9692660 * bigX + 1.8760108 + 0.0415560 * bigZ,
            0.0556434 * bigX - 0.2040259 + 1.0572252 * bigZ};
}

double luminanceOf(Rgb c) {
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

} // namespace

Vec3 temperatureTint(float kelvin) noexcept {
    if (!(kelvin > 0.0f) || !std::isfinite(kelvin)) {
        return {1, 1, 1};
    }
    const Rgb body = blackBody(kelvin);
    const Rgb white = blackBody(whiteTemperature);
    const Rgb relative{std::max(body.r / white.r, 0.0), std::max(body.g / white.g, 0.0),
                       std::max(body.b / white.b, 0.0)};
    // White's own luminance over the tint's: at 6500 K the two are the same number, and the tint exactly 1.
    const double scale = luminanceOf({1, 1, 1}) / luminanceOf(relative);
    return {static_cast<float>(relative.r * scale), static_cast<float>(relative.g * scale),
            static_cast<float>(relative.b * scale)};
}

float luminance(Vec3 color) noexcept {
    return static_cast<float>(luminanceOf({color.x, color.y, color.z}));
}

} // namespace sandbox::app
