/*
 * Checks the quaternion product and the conjugate, from the products of the basis units up to
 * turning a vector about a slanted axis. Components are listed x, y, z, w with the real part last.
 * The expected rotation is computed in double without quaternions, so a wrong sign or operand
 * order in the product cannot cancel out of the comparison.
 */
#include "camera/vector_types.h"
#include "rotation_reference.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Tavo::Quaternion;

// Compares within four float steps per component, and takes 0 and -0 as equal.
void expectQuaternionEq(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
    EXPECT_FLOAT_EQ(actual.w, expected.w);
}

TEST(QuaternionProduct, UnitsMultiplyLikeHamiltonsIJK) {
    const Quaternion i{1, 0, 0, 0}, j{0, 1, 0, 0}, k{0, 0, 1, 0}, one{0, 0, 0, 1};
    expectQuaternionEq(Tavo::hamiltonProduct(i, j), k);
    expectQuaternionEq(Tavo::hamiltonProduct(j, k), i);
    expectQuaternionEq(Tavo::hamiltonProduct(k, i), j);
    // The product does not commute: i times j gives k, while j times i gives -k.
    expectQuaternionEq(Tavo::hamiltonProduct(j, i), {0, 0, -1, 0});
    expectQuaternionEq(Tavo::hamiltonProduct(i, i), {0, 0, 0, -1});
    const Quaternion q{0.25f, -2.0f, 3.5f, 0.75f};
    expectQuaternionEq(Tavo::hamiltonProduct(one, q), q);
    expectQuaternionEq(Tavo::hamiltonProduct(q, one), q);
}

TEST(QuaternionProduct, WithTheConjugateGivesTheSquaredLength) {
    const Quaternion q{1.0f, -2.0f, 3.0f, 4.0f};
    expectQuaternionEq(Tavo::conjugate(q), {-1.0f, 2.0f, -3.0f, 4.0f});
    // 1 + 4 + 9 + 16 = 30 lands in w, and the vector part cancels.
    expectQuaternionEq(Tavo::hamiltonProduct(q, Tavo::conjugate(q)), {0, 0, 0, 30.0f});
}

TEST(QuaternionProduct, SandwichRotatesAVectorAboutTheQuaternionsAxis) {
    // A turn of 0.9 radians about the unit axis (2, -1, 2) / 3, against Rodrigues' formula in double.
    const double angle = 0.9;
    const double n[3] = {2.0 / 3.0, -1.0 / 3.0, 2.0 / 3.0};
    // The quaternion holds half the angle because the sandwich below applies it twice.
    const double s = std::sin(angle / 2);
    const Quaternion q{static_cast<float>(n[0] * s), static_cast<float>(n[1] * s),
                       static_cast<float>(n[2] * s), static_cast<float>(std::cos(angle / 2))};
    const double v[3] = {1.5, 0.5, -2.0};

    // The vector travels as a quaternion with w = 0. With q and its conjugate swapped, it would
    // turn the other way.
    const Quaternion r = Tavo::hamiltonProduct(
        q, Tavo::hamiltonProduct(Quaternion{1.5f, 0.5f, -2.0f, 0.0f}, Tavo::conjugate(q)));

    const double cross[3] = {n[1] * v[2] - n[2] * v[1], n[2] * v[0] - n[0] * v[2], n[0] * v[1] - n[1] * v[0]};
    // 1 - 1/6 - 4/3 = -0.5, the part of v along the axis, which the turn leaves alone.
    const double dot = n[0] * v[0] + n[1] * v[1] + n[2] * v[2];
    double expected[3];
    for (int a = 0; a < 3; ++a) {
        expected[a] =
            v[a] * std::cos(angle) + cross[a] * std::sin(angle) + n[a] * dot * (1 - std::cos(angle));
    }
    EXPECT_NEAR(r.x, expected[0], 1e-5);
    EXPECT_NEAR(r.y, expected[1], 1e-5);
    EXPECT_NEAR(r.z, expected[2], 1e-5);
    EXPECT_NEAR(r.w, 0.0, 1e-6);
}

} // namespace
