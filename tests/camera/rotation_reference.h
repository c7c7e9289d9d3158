#pragma once

#include "camera/vector_types.h"

#include <cmath>

namespace camera_testing {

// Rotations worked out in double precision from trigonometry and matrices, independent of the camera's
// quaternion code, so that the camera can be checked against them.
struct Matrix3 {
    double m[3][3];
};

inline Matrix3 multiply(const Matrix3& a, const Matrix3& b) {
    Matrix3 r{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) {
                r.m[i][j] += a.m[i][k] * b.m[k][j];
            }
        }
    }
    return r;
}

// Right-handed turns about the camera's axes: X right, Y forward, Z up.
inline Matrix3 aboutX(double a) {
    return {{{1, 0, 0}, {0, std::cos(a), -std::sin(a)}, {0, std::sin(a), std::cos(a)}}};
}
inline Matrix3 aboutY(double a) {
    return {{{std::cos(a), 0, std::sin(a)}, {0, 1, 0}, {-std::sin(a), 0, std::cos(a)}}};
}
inline Matrix3 aboutZ(double a) {
    return {{{std::cos(a), -std::sin(a), 0}, {std::sin(a), std::cos(a), 0}, {0, 0, 1}}};
}

// Roll first, then pitch, then yaw, each about the fixed axes.
inline Matrix3 fromAngles(double yaw, double pitch, double roll) {
    return multiply(aboutZ(yaw), multiply(aboutX(pitch), aboutY(roll)));
}

// The rotation matrix of a unit quaternion, from the textbook closed form.
inline Matrix3 fromQuaternion(const Tavo::Quaternion& q) {
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    return {{{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
             {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
             {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}}};
}

struct Vector3d {
    double x, y, z;
};

inline Vector3d apply(const Matrix3& r, const Tavo::Vector3& v) {
    return {r.m[0][0] * v.x + r.m[0][1] * v.y + r.m[0][2] * v.z,
            r.m[1][0] * v.x + r.m[1][1] * v.y + r.m[1][2] * v.z,
            r.m[2][0] * v.x + r.m[2][1] * v.y + r.m[2][2] * v.z};
}

} // namespace camera_testing
