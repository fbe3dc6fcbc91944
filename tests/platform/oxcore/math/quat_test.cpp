/*
 * Checks quaternions against Euler angles, matrices, axis and angle, and interpolation. The
 * parameterised tests run once for each of the six rotation orders and use products of single-axis
 * matrices as an independent reference. Since a quaternion and its negative mean the same
 * rotation, many checks compare the matrices made from them or the vectors they turn.
 */
#include "oxmatrix3.h"
#include "oxmatrix4.h"
#include "oxquat.h"
#include "oxrotationorder.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

const float kQuatPi = 3.14159265358979f;

OxMatrix3 axisRotation(int axis, float radians)
{
    return axis == 0 ? OxMatrix3::xRotation(radians)
                     : (axis == 1 ? OxMatrix3::yRotation(radians) : OxMatrix3::zRotation(radians));
}

// The rotation of `order`, built independently of the quaternion: one axis matrix per
// step, composed in the order they act (row vectors, so left to right).
OxMatrix3 composedRotation(const char* axes, const OxVec3& radians)
{
    OxMatrix3 result;
    for (int step = 0; step < 3; ++step) {
        // 'X', 'Y' and 'Z' become 0, 1 and 2, so the string must hold three of these capitals. The
        // same index picks the angle, since angles are stored by axis and not by step.
        const int axis = axes[step] - 'X';
        result *= axisRotation(axis, radians[axis]);
    }
    return result;
}

const OxVec3 kQuatAngleSets[] = {{0.3f, -0.7f, 1.1f}, {-2.5f, 0.4f, 0.2f}, {1.2f, 1.3f, -3.0f}, {0.0f, 0.0f, 0.0f}};

} // namespace

// The enumerator and the string must name the same order: the first drives the quaternion, the
// second the reference matrices and the test name.
struct OrderCase {
    OxRotationOrder::RotOrder order;
    const char* axes;
};

class OxQuatOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OxQuatOrderTest, EulerAnglesMatchComposedAxisRotations)
{
    const OrderCase c = GetParam();
    for (const OxVec3& angles : kQuatAngleSets) {
        OxQuat q;
        q.setValue(OxRotationOrder(c.order), angles);
        EXPECT_TRUE(OxMatrix3(q).equals(composedRotation(c.axes, angles), 1e-5f)) << c.axes;
    }
}

TEST_P(OxQuatOrderTest, EulerAnglesRoundTrip)
{
    const OrderCase c = GetParam();
    // Outside that range for the middle angle, a different triple can describe the same rotation,
    // and comparing angles would fail although the rotation is right.
    const OxRotationOrder order(c.order);
    // First, middle and last angle in the order applied; the middle one inside (-pi/2, pi/2).
    const OxVec3 stepAngles[] = {{2.8f, 0.5f, -2.9f}, {0.3f, -1.2f, 1.1f}, {-1.0f, 1.5f, 0.1f}};
    for (const OxVec3& steps : stepAngles) {
        OxVec3 angles;
        for (int step = 0; step < 3; ++step)
            angles[order.getAxis(step)] = steps[step];
        OxQuat q;
        q.setValue(order, angles);
        OxVec3 back;
        q.getValue(order, back);
        EXPECT_TRUE(back.equals(angles, 1e-4f)) << c.axes << ": " << back.x << " " << back.y << " " << back.z;
    }
}

TEST_P(OxQuatOrderTest, GimbalLockStillGivesTheSameRotation)
{
    const OrderCase c = GetParam();
    const OxRotationOrder order(c.order);
    OxVec3 angles(0.4f, 0.4f, 0.4f);
    // A middle angle of -pi/2 lines up the first and last axes, so the two outer angles can be
    // traded against each other. The check below therefore compares rotations, not angles, and
    // expects the last angle to be exactly 0 with the first one taking up the whole turn.
    angles[order.getAxis(1)] = -kQuatPi / 2;
    OxQuat q;
    q.setValue(order, angles);
    OxVec3 back;
    q.getValue(order, back);
    OxQuat rebuilt;
    rebuilt.setValue(order, back);
    EXPECT_TRUE(OxMatrix3(rebuilt).equals(OxMatrix3(q), 2e-3f)) << c.axes;
    EXPECT_EQ(back[order.getAxis(2)], 0.0f);
}

TEST_P(OxQuatOrderTest, MatrixRoundTripKeepsTheRotation)
{
    const OrderCase c = GetParam();
    for (const OxVec3& angles : kQuatAngleSets) {
        const OxMatrix3 m = composedRotation(c.axes, angles);
        OxQuat q;
        q.setValue(m);
        EXPECT_TRUE(OxMatrix3(q).equals(m, 1e-5f)) << c.axes;
        // The 4x4 overloads must agree with the 3x3 ones: the quaternion goes out to a wide matrix
        // and back.
        OxMatrix4 wide;
        q.getValue(wide);
        OxQuat fromWide;
        fromWide.setValue(wide);
        EXPECT_TRUE(fromWide.equals(q, 1e-6f));
    }
}

// The axes string becomes the suffix of each test name, for instance EulerAnglesRoundTrip/ZXY.
// GoogleTest needs these suffixes to be unique.
INSTANTIATE_TEST_SUITE_P(AllOrders, OxQuatOrderTest,
                         ::testing::Values(OrderCase{OxRotationOrder::XYZ, "XYZ"}, OrderCase{OxRotationOrder::XZY, "XZY"},
                                           OrderCase{OxRotationOrder::YXZ, "YXZ"}, OrderCase{OxRotationOrder::YZX, "YZX"},
                                           OrderCase{OxRotationOrder::ZXY, "ZXY"}, OrderCase{OxRotationOrder::ZYX, "ZYX"}),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.axes); });

TEST(OxQuat, OrderZeroQuarterTurnsSwapAxes)
{
    // Order 0 with (pi/2, 0, -pi/2) turns (x, y, z) into (-z, -x, y).
    OxQuat q;
    // The cast pins down the meaning of the number 0 itself, whatever its enumerator is called.
    // The X turn takes (1, 2, 3) to (1, -3, 2), and the Z turn takes that to (-3, -1, 2).
    q.setValue(OxRotationOrder(static_cast<OxRotationOrder::RotOrder>(0)), OxVec3(kQuatPi / 2, 0.0f, -kQuatPi / 2));
    EXPECT_TRUE(q.multVec(OxVec3(1.0f, 2.0f, 3.0f)).equals(OxVec3(-3.0f, -1.0f, 2.0f), 1e-5f));
}

TEST(OxQuat, ProductAppliesLeftOperandFirst)
{
    const OxQuat a(OxVec3(1.0f, 2.0f, 0.5f), 0.8f);
    const OxQuat b(OxVec3(-0.3f, 1.0f, 2.0f), -1.9f);
    const OxVec3 p(0.5f, -1.5f, 2.0f);
    // The same order as for matrices, so a product converts to the product of the converted
    // factors.
    EXPECT_TRUE((a * b).multVec(p).equals(b.multVec(a.multVec(p)), 1e-5f));
    EXPECT_TRUE(OxMatrix3(a * b).equals(OxMatrix3(a) * OxMatrix3(b), 1e-5f));
    EXPECT_TRUE(OxMatrix3(a).transformVector(p).equals(a.multVec(p), 1e-5f));
    EXPECT_TRUE((a * a.inverse()).equals(OxQuat(), 1e-6f));
}

TEST(OxQuat, HalfTurnsConvertThroughMatrices)
{
    // A half turn has trace -1, which takes the non-trace branches of the matrix conversion.
    for (const OxVec3& axis : {OxVec3(1, 0, 0), OxVec3(0, 1, 0), OxVec3(0, 0, 1), OxVec3(1, 1, 0)}) {
        // The axis (1, 1, 0) is not of unit length; the constructor has to normalise it.
        const OxQuat q(axis, kQuatPi);
        OxQuat back;
        back.setValue(OxMatrix3(q));
        EXPECT_TRUE(OxMatrix3(back).equals(OxMatrix3(q), 1e-5f));
    }
}

TEST(OxQuat, AxisAngleRoundTrip)
{
    // The axis has length 5 and comes back as (0, 0.6, 0.8), with the angle unaffected by that
    // length.
    const OxQuat q(OxVec3(0.0f, 3.0f, 4.0f), 1.25f);
    OxVec3 axis;
    float angle = 0.0f;
    q.getValue(axis, angle);
    EXPECT_TRUE(axis.equals(OxVec3(0.0f, 0.6f, 0.8f), 1e-5f));
    EXPECT_NEAR(angle, 1.25f, 1e-5f);

    OxQuat identity;
    // No turn singles out an axis, but the one handed back must still have unit length.
    identity.getValue(axis, angle);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_FLOAT_EQ(axis.length(), 1.0f);
}

TEST(OxQuat, SlerpFollowsTheShorterArc)
{
    const OxQuat from;
    const OxQuat to(OxVec3(0, 0, 1), kQuatPi / 2);
    EXPECT_TRUE(OxQuat::slerp(from, to, 0.5f).equals(OxQuat(OxVec3(0, 0, 1), kQuatPi / 4), 1e-5f));
    // -to is the same rotation; interpolating towards it must not take the long way round.
    const OxQuat negated(-to.x, -to.y, -to.z, -to.w);
    const OxQuat half = OxQuat::slerp(from, negated, 0.5f);
    EXPECT_TRUE(OxMatrix3(half).equals(OxMatrix3(OxQuat(OxVec3(0, 0, 1), kQuatPi / 4)), 1e-5f));
    EXPECT_TRUE(OxQuat::slerp(from, to, 1.0f).equals(to, 1e-6f));
}

TEST(OxQuat, CarryingTurnsOneDirectionOntoAnother)
{
    struct Case {
        OxVec3 from, onto;
    };
    // Beside ordinary pairs of unequal length, the cases hold two opposite pairs, where the cross
    // product is zero and gives no axis, and one pair that needs no turn.
    for (const Case& c : {Case{{1, 0, 0}, {0, 3, 0}}, Case{{0, 2, 0}, {1, 1, 1}}, Case{{0, 0, 1}, {0, 0, -4}},
                          Case{{1, 0, 0}, {-1, 0, 0}}, Case{{1, 2, 3}, {1, 2, 3}}}) {
        const OxQuat q = OxQuat::carrying(c.from, c.onto);
        EXPECT_TRUE(q.multVec(c.from.normalized()).equals(c.onto.normalized(), 1e-5f))
            << c.from.x << ' ' << c.from.y << ' ' << c.from.z << " onto " << c.onto.x << ' ' << c.onto.y << ' ' << c.onto.z;
        // Composed after another rotation, it still carries the turned direction.
        const OxQuat before(OxVec3(0, 1, 0), 0.3f);
        // The second rotation has to start from where the first one leaves the direction, so it is
        // built from the turned vector and stands on the right of the product.
        const OxVec3 turned = before.multVec(c.from);
        EXPECT_TRUE((before * OxQuat::carrying(turned, c.onto)).multVec(c.from).normalized().equals(c.onto.normalized(), 1e-5f));
    }
    // A zero vector has no direction to carry, which yields the identity.
    EXPECT_EQ(OxQuat::carrying(OxVec3(), OxVec3(1, 0, 0)), OxQuat());
}
