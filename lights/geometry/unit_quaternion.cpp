#include "lights/geometry/unit_quaternion.h"

#include <cmath>

namespace SolmaraAddon {

std::optional<UnitQuaternion> unitQuaternion(const std::array<double, 4>& q) noexcept {
    for (const double component : q) {
        if (!std::isfinite(component)) {
            return std::nullopt;
        }
    }
    // Scaled by the largest component first, so that neither the squares of huge components overflow nor
    // those of tiny ones vanish.
    double largest = 0.0;
    for (const double component : q) {
        largest = std::fmax(largest, std::fabs(component));
    }
    if (!(largest > 0.0)) {
        return std::nullopt;
    }
    const double x = q[0] / largest, y = q[1] / largest, z = q[2] / largest, w = q[3] / largest;
    const double length = std::sqrt(x * x + y * y + z * z + w * w);
    return UnitQuaternion{x / length, y / length, z / length, w / length};
}

std::optional<UnitQuaternion> unitQuaternion(const std::array<float, 4>& q) noexcept {
    for (const float component : q) {
        if (!std::isfinite(component)) {
            return std::nullopt;
        }
    }
    // In double the squares of any finite float neither overflow nor vanish.
    const double x = q[0], y = q[1], z = q[2], w = q[3];
    const double length = std::sqrt(x * x + y * y + z * z + w * w);
    if (!(length > 0.0)) {
        return std::nullopt;
    }
    return UnitQuaternion{x / length, y / length, z / length, w / length};
}

UnitQuaternion operator*(const UnitQuaternion& a, const UnitQuaternion& b) noexcept {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

UnitQuaternion inverse(const UnitQuaternion& q) noexcept {
    return {-q.x, -q.y, -q.z, q.w};
}

WorldVector rotate(const UnitQuaternion& q, const WorldVector& v) noexcept {
    // The rotation matrix of q applied to v: the same as q ⊗ v ⊗ q* for a unit q, in fewer steps.
    const double xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const double xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const double wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {(1.0 - 2.0 * (yy + zz)) * v[0] + 2.0 * (xy - wz) * v[1] + 2.0 * (xz + wy) * v[2],
            2.0 * (xy + wz) * v[0] + (1.0 - 2.0 * (xx + zz)) * v[1] + 2.0 * (yz - wx) * v[2],
            2.0 * (xz - wy) * v[0] + 2.0 * (yz + wx) * v[1] + (1.0 - 2.0 * (xx + yy)) * v[2]};
}

std::array<float, 4> toGameOrientation(const UnitQuaternion& q) noexcept {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
            static_cast<float>(q.w)};
}

} // namespace SolmaraAddon
