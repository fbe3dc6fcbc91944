/*
 * Tests the dual quaternions that stand for rigid motions: conversion from and to matrices,
 * normalizing, blending by weights, and recovery from degenerate input. Their parts are held in
 * double while vectors and matrices use float, so exact values are checked on the parts and
 * tolerances are used after conversion. blend() results are judged by rotation angle, and
 * weightedSum() shows the signs before normalizing.
 */
#include "oxdualquat.h"
#include "oxquat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

// Rounded to float this is about 9e-8 above pi, well inside the 1e-6 allowed for the blended
// angles.
constexpr float kPi = 3.14159265358979f;

void expectNear(const OxVec3& actual, const OxVec3& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void expectMatrixNear(const OxMatrix3& actual, const OxMatrix3& expected, float tolerance)
{
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(actual.getValue()[i], expected.getValue()[i], tolerance) << "element " << i;
}

// The rotation angle of a unit real part, in radians.
double angleOf(const OxDualQuat& q)
{
    // The absolute value gives q and -q the same angle, and the minimum keeps a w slightly above 1
    // from making acos return NaN. A quarter turn has w = 0.7071, whose acos is pi / 4, doubled to
    // pi / 2.
    return 2.0 * std::acos(std::min(1.0, std::abs(q.real().w)));
}

TEST(OxDualQuat, identityAndPureTranslation)
{
    const OxDualQuat identity;
    EXPECT_TRUE(identity.isUnit());
    expectMatrixNear(identity.toMatrix(), OxMatrix3(), 0.0f);

    // With no rotation the dual part is half the translation: (2, -4, 6) gives (1, -2, 3) and w =
    // 0.
    const OxDualQuat moved(OxMatrix3::translation(OxVec3(2.0f, -4.0f, 6.0f)));
    EXPECT_DOUBLE_EQ(moved.real().x, 0.0);
    EXPECT_DOUBLE_EQ(moved.real().y, 0.0);
    EXPECT_DOUBLE_EQ(moved.real().z, 0.0);
    EXPECT_DOUBLE_EQ(moved.real().w, 1.0);
    EXPECT_DOUBLE_EQ(moved.dual().x, 1.0);
    EXPECT_DOUBLE_EQ(moved.dual().y, -2.0);
    EXPECT_DOUBLE_EQ(moved.dual().z, 3.0);
    EXPECT_DOUBLE_EQ(moved.dual().w, 0.0);
    expectNear(moved.getTranslation(), OxVec3(2.0f, -4.0f, 6.0f), 1e-6f);
}

// Random rigid motions: the dual quaternion gives the matrix back and moves
// points where the matrix moves them.
TEST(OxDualQuat, reproducesRandomRigidMotions)
{
    // The fixed seed repeats the same motions in every run of a build, so a failing trial number
    // can be reproduced.
    std::mt19937 random(176);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int trial = 0; trial < 200; ++trial) {
        SCOPED_TRACE(trial);
        const OxQuat rotation(OxVec3(unit(random), unit(random), unit(random)), kPi * unit(random));
        OxMatrix3 m(rotation);
        m.setTrans(OxVec3(unit(random), unit(random), unit(random)) * 10.0f);
        const OxDualQuat q(m);
        ASSERT_TRUE(q.isUnit());
        expectMatrixNear(q.toMatrix(), m, 1e-5f);
        for (int p = 0; p < 5; ++p) {
            const OxVec3 point(unit(random) * 5.0f, unit(random) * 5.0f, unit(random) * 5.0f);
            const OxDualQuat::Quat pure{point.x, point.y, point.z, 0.0};
            // The point goes in as a quaternion with w = 0, and the product turns it. The
            // translation is not part of this product and is added afterwards.
            const OxDualQuat::Quat rotated = q.real() * pure * q.real().conjugate();
            const OxVec3 moved = OxVec3(float(rotated.x), float(rotated.y), float(rotated.z)) + q.getTranslation();
            expectNear(moved, m * point, 1e-4f);
        }
    }
}

TEST(OxDualQuat, normalizeMakesAnyNonZeroRealPartUnit)
{
    // The real parts range in length from 3 down to 1e-4, so a small one must be scaled up and not
    // taken for zero. In the first and last case the dual part is not perpendicular to the real
    // part: the dot products are 12 and 5e-4.
    const struct {
        OxDualQuat::Quat real, dual;
    } cases[] = {
        {{0.0, 0.0, 0.0, 3.0}, {1.0, 2.0, 3.0, 4.0}},
        {{1.0, -2.0, 0.5, 0.1}, {0.0, 0.0, 0.0, 0.0}},
        {{1e-4, 0.0, 0.0, 0.0}, {5.0, -5.0, 5.0, 5.0}},
    };
    for (const auto& c : cases) {
        OxDualQuat q(c.real, c.dual);
        EXPECT_TRUE(q.normalize().isUnit());
    }
}

TEST(OxDualQuat, blendsTable)
{
    const OxDualQuat quarterTurn(OxQuat(OxVec3(0.0f, 0.0f, 1.0f), kPi / 2.0f), OxVec3(1.0f, 2.0f, 3.0f));
    // Negates the real and the dual part alike, which leaves the motion itself unchanged.
    const OxDualQuat antipode = quarterTurn * -1.0;
    const OxDualQuat still;
    // At 0.5 each, the real parts add up to w = 0.5 + 0.3536 and z = 0.3536, which is half an
    // angle of 22.5 degrees and so a turn of 45. Equal weights of 3 scale that sum without
    // changing its direction, and normalizing removes the factor.
    const struct {
        const char* name;
        QVector<double> weights;
        QVector<OxDualQuat> quats;
        double angle;
    } cases[] = {
        // The antipode stands for the same motion and is turned into its hemisphere.
        {"q and -q", {1.0, 1.0}, {quarterTurn, antipode}, kPi / 2.0},
        {"0 and 90 degrees at 0.5 each", {0.5, 0.5}, {still, quarterTurn}, kPi / 4.0},
        {"weights are not normalised", {3.0, 3.0}, {still, quarterTurn}, kPi / 4.0},
        {"a single weight", {0.2}, {quarterTurn}, kPi / 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OxDualQuat blended = OxDualQuat::blend(c.weights, c.quats);
        ASSERT_TRUE(blended.isUnit());
        EXPECT_NEAR(angleOf(blended), c.angle, 1e-6);
    }
    // Pure motions keep their translation when blended with themselves.
    expectNear(OxDualQuat::blend({1.0, 1.0}, {quarterTurn, antipode}).toMatrix().getTrans(), OxVec3(1.0f, 2.0f, 3.0f), 1e-5f);
}

// Equal largest weights: the first is the pivot, so the second term (with a
// negative dot product against it) is negated, not the first.
TEST(OxDualQuat, firstOfEqualLargestWeightsIsThePivot)
{
    const OxDualQuat::Quat zeroDual{0.0, 0.0, 0.0, 0.0};
    const OxDualQuat a({0.0, 0.0, 0.0, 1.0}, zeroDual);
    const OxDualQuat b({0.0, 0.0, 0.6, -0.8}, zeroDual);
    const OxDualQuat sum = OxDualQuat::weightedSum({1.0, 1.0}, {a, b});
    // The dot product of a and b is -0.8, so b is negated: w = 1 + 0.8 and z = -0.6.
    EXPECT_DOUBLE_EQ(sum.real().w, 1.8);
    EXPECT_DOUBLE_EQ(sum.real().z, -0.6);
    const OxDualQuat swapped = OxDualQuat::weightedSum({1.0, 1.0}, {b, a});
    // Now b is the pivot and a is negated: w = -0.8 - 1. The overall sign follows the pivot,
    // though the rotation is the same.
    EXPECT_DOUBLE_EQ(swapped.real().w, -1.8);
    EXPECT_DOUBLE_EQ(swapped.real().z, 0.6);
    // A strictly larger later weight takes over.
    EXPECT_DOUBLE_EQ(OxDualQuat::weightedSum({1.0, 2.0}, {a, b}).real().w, -2.6);
}

// Input outside the contract recovers to the identity instead of garbage.
TEST(OxDualQuat, degenerateInputGivesTheIdentity)
{
    const OxDualQuat::Quat zero{0.0, 0.0, 0.0, 0.0};
    OxDualQuat nothing(zero, zero);
    EXPECT_FALSE(nothing.isUnit());
    // Has to precede normalize(), which changes the object itself and would hide how toMatrix()
    // treats a zero real part.
    expectMatrixNear(nothing.toMatrix(), OxMatrix3(), 0.0f);
    EXPECT_TRUE(nothing.normalize().isUnit());
    EXPECT_TRUE(OxDualQuat::blend({}, {}).isUnit());
    // A total weight of zero counts as degenerate even with a valid quaternion in the list.
    EXPECT_TRUE(OxDualQuat::blend({0.0}, {OxDualQuat()}).isUnit());
}

} // namespace
