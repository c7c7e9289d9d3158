#pragma once

// The little 3D arithmetic the sandbox needs: vectors, and rotations by the game's quaternions (x, y, z, w;
// the camera's axes are X right, Y forward, Z up).

#include "camera/vector_types.h"

#include <cmath>

namespace sandbox {

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) noexcept {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) noexcept {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator*(Vec3 a, float s) noexcept {
    return {a.x * s, a.y * s, a.z * s};
}
constexpr float dot(Vec3 a, Vec3 b) noexcept {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float length(Vec3 a) noexcept {
    return std::sqrt(dot(a, a));
}

using Quaternion = Tavo::Quaternion;

// The rotation of angle radians about a unit axis.
inline Quaternion aboutAxis(Vec3 axis, float angle) noexcept {
    const float s = std::sin(angle * 0.5f);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(angle * 0.5f)};
}

// q scaled to unit length; the identity for a quaternion of (near) zero length, as a fresh object may hold.
inline Quaternion normalized(Quaternion q) noexcept {
    const float norm = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(norm > 1e-6f) || !std::isfinite(norm)) {
        return {0, 0, 0, 1};
    }
    return {q.x / norm, q.y / norm, q.z / norm, q.w / norm};
}

// q ⊗ (v, 0) ⊗ q*, for a unit q.
inline Vec3 rotate(Quaternion q, Vec3 v) noexcept {
    const Quaternion r =
        Tavo::hamiltonProduct(Tavo::hamiltonProduct(q, Quaternion{v.x, v.y, v.z, 0}), Tavo::conjugate(q));
    return {r.x, r.y, r.z};
}

} // namespace sandbox
