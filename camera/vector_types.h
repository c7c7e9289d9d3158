#pragma once

#include <cstddef>
#include <type_traits>

namespace Tavo {

// Plain records of 32-bit floats. The game and the camera tools hold positions and orientations in exactly
// these layouts, so they stay standard layout and trivially copyable.
struct Vector3 {
    float x;
    float y;
    float z;
};

struct Vector4 {
    float x;
    float y;
    float z;
    float w;
};

// A rotation quaternion, stored x, y, z, w: the vector part first, the scalar part last.
struct Quaternion {
    float x;
    float y;
    float z;
    float w;
};

static_assert(std::is_standard_layout_v<Vector3> && std::is_trivially_copyable_v<Vector3>);
static_assert(sizeof(Vector3) == 12);
static_assert(offsetof(Vector3, x) == 0 && offsetof(Vector3, y) == 4 && offsetof(Vector3, z) == 8);

static_assert(std::is_standard_layout_v<Vector4> && std::is_trivially_copyable_v<Vector4>);
static_assert(sizeof(Vector4) == 16);
static_assert(offsetof(Vector4, x) == 0 && offsetof(Vector4, y) == 4 && offsetof(Vector4, z) == 8 &&
              offsetof(Vector4, w) == 12);

static_assert(std::is_standard_layout_v<Quaternion> && std::is_trivially_copyable_v<Quaternion>);
static_assert(sizeof(Quaternion) == 16);
static_assert(offsetof(Quaternion, x) == 0 && offsetof(Quaternion, y) == 4 && offsetof(Quaternion, z) == 8 &&
              offsetof(Quaternion, w) == 12);

// The Hamilton product a ⊗ b. Each component is summed left to right in single precision, so that the
// rounding is the same on every build.
constexpr Quaternion hamiltonProduct(const Quaternion& a, const Quaternion& b) noexcept {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Quaternion conjugate(const Quaternion& q) noexcept {
    return {-q.x, -q.y, -q.z, q.w};
}

} // namespace Tavo
