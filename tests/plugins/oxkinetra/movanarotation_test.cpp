/*
 * Checks the angle conventions between bones and ODE bodies in all six rotation orders. A turned
 * two-bone figure is built into bodies, whose rotations are read back and compared with the bones;
 * after a drag start, the joint angles must be the negated channels in radians. The hinge test
 * then turns one body by hand, without a world step, and compares ODE's own angle with the
 * model's.
 */
#include <QVector>
#include <QtMath>
#include <gtest/gtest.h>
#include <memory>

#include "movanaconversions.h"
#include "movanamodel.h"
#include "movanatestfigure.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxskeleton.h"

namespace {

struct OrderCase {
    OxRotationOrder::RotOrder order;
    const char* name;
};

const OrderCase orderCases[] = {{OxRotationOrder::XYZ, "XYZ"}, {OxRotationOrder::XZY, "XZY"}, {OxRotationOrder::YXZ, "YXZ"},
                                {OxRotationOrder::YZX, "YZX"}, {OxRotationOrder::ZXY, "ZXY"}, {OxRotationOrder::ZYX, "ZYX"}};

void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.name;
}

// A turned parent and a child with an orientation of its own and three
// unequal channels, in the given rotation order.
QVector<oxtest::MovanaTestBone> turnedPair(OxRotationOrder order)
{
    // The parent is turned too, so that mixing up world and parent-relative rotation shows.
    // Unequal channel values make a swapped axis or a lost sign show as well.
    QVector<oxtest::MovanaTestBone> bones = oxtest::movanaChain(2);
    bones[0].orientation = OxQuat(OxVec3(1, 2, 0), 0.4f);
    bones[0].channels = OxVec3(-12, 25, 7);
    bones[0].order = order;
    bones[1].orientation = OxQuat(OxVec3(0.3f, -1, 0.5f), 1.1f);
    bones[1].channels = OxVec3(20, -35, 50);
    bones[1].order = order;
    return bones;
}

bool sameRotation(const OxQuat& a, const OxQuat& b, float tolerance)
{
    // A quaternion and its negative describe the same rotation, so either sign is accepted.
    return a.equals(b, tolerance) || a.equals(OxQuat(-b.x, -b.y, -b.z, -b.w), tolerance);
}

class MovanaRotationOrders : public ::testing::TestWithParam<OrderCase> {};

TEST_P(MovanaRotationOrders, ABodyReadsBackItsBonesRotation)
{
    QVector<OxBone*> nodes;
    oxtest::MovanaFigure skeleton(oxtest::buildMovanaFigure(turnedPair(GetParam().order), &nodes));
    MovanaModel model;
    model.rebuildBodies(skeleton.get());
    for (int i = 0; i < 2; ++i) {
        const OxQuat expected = MovanaModel::boneBodyRotation(nodes[i]);
        const OxQuat read = MovanaConversions::bodyRotation(model.body(i)->body);
        EXPECT_TRUE(sameRotation(read, expected, 1e-6f)) << "bone " << i;
    }
}

TEST_P(MovanaRotationOrders, JointAnglesAtDragStartAreTheNegatedChannels)
{
    QVector<OxBone*> nodes;
    oxtest::MovanaFigure skeleton(oxtest::buildMovanaFigure(turnedPair(GetParam().order), &nodes));
    MovanaModel model;
    model.rebuildBodies(skeleton.get());
    model.setLastPickedBone(nodes[1]);
    model.prepareDrag(nodes[1]);
    const EpBodyData& child = *model.body(1);
    const float expected[3] = {20, -35, 50};
    for (int c = 0; c < 3; ++c) {
        // Channel X at 20 degrees, for example, must start at about -0.349 radians.
        EXPECT_NEAR(child.startAngles[c], -qDegreesToRadians(expected[c]), 1e-5) << "channel " << c;
        EXPECT_EQ(child.currentAngles[c], child.startAngles[c]);
    }
    // The user-mode motor carries them: axis 0 the last rotation of the order.
    const OxRotationOrder order = GetParam().order;
    // For XYZ, motor axis 0 takes order.getAxis(2), channel Z, whose 50 degrees give about -0.873
    // radians.
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(dJointGetAMotorAngle(child.motor, k), child.startAngles[order.getAxis(2 - k)], 1e-6) << "axis " << k;
}

INSTANTIATE_TEST_SUITE_P(Orders, MovanaRotationOrders, ::testing::ValuesIn(orderCases),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// ODE measures a hinge with the sign of the joint-angle convention: turning
// the child's body further about the hinge changes the hinge angle by the
// change of the negated channel, so the stops hold the channel's limits.
TEST(MovanaConversions, AHingeTurnsWithTheNegatedChannel)
{
    // Locking X and Z leaves only Y free, which makes the joint a hinge.
    QVector<oxtest::MovanaTestBone> bones = oxtest::movanaChain(2);
    bones[1].lock(0).lock(2).limit(1, -30, 60);
    bones[1].channels = OxVec3(0, 10, 0);
    QVector<OxBone*> nodes;
    oxtest::MovanaFigure skeleton(oxtest::buildMovanaFigure(bones, &nodes));
    MovanaModel model;
    model.rebuildBodies(skeleton.get());
    model.setLastPickedBone(nodes[1]);
    model.prepareDrag(nodes[1]);
    const EpBodyData& child = *model.body(1);
    ASSERT_TRUE(child.isHinge());
    // ODE counts the hinge angle from the pose at the drag start, so it reads zero although the
    // channel stands at 10 degrees.
    EXPECT_NEAR(dJointGetHingeAngle(child.joint), 0.0, 1e-6);

    nodes[1]->getYRotControl()->setValue(25.0f);
    // Changing the channel does not move the body, so the new rotation is copied over explicitly.
    MovanaConversions::setBodyRotation(child.body, MovanaModel::boneBodyRotation(nodes[1]));
    // The channel went from 10 to 25 degrees, so the hinge must read minus the 15 degrees of
    // difference.
    EXPECT_NEAR(dJointGetHingeAngle(child.joint), -qDegreesToRadians(15.0f), 1e-5);
    // The stored angles are refreshed from the moved body only by this call. The start angle stays
    // at -10 degrees and the current one becomes -25, again a change of -15.
    model.updateJointAngles(1, false);
    EXPECT_NEAR(child.currentAngles[1] - child.startAngles[1], -qDegreesToRadians(15.0f), 1e-5);
}

} // namespace
