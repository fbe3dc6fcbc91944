/*
 * Checks the ODE bodies, joints, motors and pins that the model makes from a figure. Each case
 * supplies a figure and a check; the fixture builds the skeleton and its bodies, and the check
 * then sets pins, starts a drag and reads the records back through ODE. Pins and the pin position
 * are set before the drag starts, because that is when they are turned into joints. Records and
 * bones share one index, which the bodies also carry as their user data.
 */
#include <QVector>
#include <QtMath>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "movanaconversions.h"
#include "movanamodel.h"
#include "movanatestfigure.h"
#include "oxeasyposedata.h"
#include "oxkinetrakeys.h"
#include "oxskeleton.h"

namespace {

using oxtest::MovanaTestBone;

// A generated figure and the model built from it.
struct ModelFixture {
    // The skeleton's initialiser fills nodes, so nodes must stay declared before skeleton: members
    // are constructed in declaration order.
    explicit ModelFixture(const QVector<MovanaTestBone>& bones) : skeleton(oxtest::buildMovanaFigure(bones, &nodes))
    {
        model.rebuildBodies(skeleton.get());
    }
    EpBodyData& record(int index) { return *model.body(index); }
    void pin(int index)
    {
        // The pin is a flag on the bone's own pose data, so setting it creates no joint; the next
        // drag() does that.
        auto* data = qobject_cast<OxEasyPoseData*>(nodes[index]->findDataItem(QLatin1String(OxKinetraKeys::PoseDataName)));
        data->setPinned(true);
    }
    // The tool's drag start: the dragged bone is the one last picked.
    void drag(int index, bool picked = true)
    {
        // The last picked bone has to be set before prepareDrag(), which leaves a pin on that bone
        // out of account. Passing false for picked clears it, so that a pin on the dragged bone
        // itself counts.
        model.setLastPickedBone(picked ? nodes[index] : nullptr);
        model.prepareDrag(nodes[index]);
    }

    QVector<OxBone*> nodes;
    oxtest::MovanaFigure skeleton;
    MovanaModel model;
};

OxVec3 worldVector(const dReal* v)
{
    // An ODE vector has a fourth element for padding, which is left out here.
    return OxVec3(float(v[0]), float(v[1]), float(v[2]));
}

void expectNear(const OxVec3& actual, const OxVec3& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Bodies a pin joint holds, as record indices (-1 for the world).
std::pair<int, int> heldBodies(dJointID joint)
{
    // The user data is the record index stored as a pointer value, not an address. ODE gives a
    // null body for a side attached to the world, which becomes -1.
    auto indexOf = [](dBodyID body) { return body ? int(intptr_t(dBodyGetData(body))) : -1; };
    return {indexOf(dJointGetBody(joint, 0)), indexOf(dJointGetBody(joint, 1))};
}

struct JointCase {
    // Used as the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // A function rather than a ready list, so the bones are made when the test runs and not during
    // static initialisation.
    std::function<QVector<MovanaTestBone>()> figure;
    std::function<void(ModelFixture&)> check;
};

// Pinned, pinned with the pin at the world, free: what a record holds after a drag start.
void expectPinnedToWorld(ModelFixture& f, int index, int fixedTo)
{
    // A held bone has two joints to the world: a ball at the bone's origin and a fixed joint. The
    // fixed one may hold a different body, given by fixedTo; with index 1 and fixedTo 0, the ball
    // holds bone 1 and the fixed joint holds the root.
    EpBodyData& r = f.record(index);
    // A failed assertion leaves only this helper, which is enough to keep the null joints from
    // reaching ODE below.
    ASSERT_NE(r.pinBall, nullptr) << "record " << index;
    ASSERT_NE(r.pinFixed, nullptr);
    EXPECT_EQ(dJointGetType(r.pinBall), dJointTypeBall);
    EXPECT_EQ(heldBodies(r.pinBall), std::make_pair(index, -1));
    dVector3 anchor;
    dJointGetBallAnchor(r.pinBall, anchor);
    expectNear(worldVector(anchor), r.node->getWSPos(), 1e-5f);
    EXPECT_EQ(dJointGetType(r.pinFixed), dJointTypeFixed);
    EXPECT_EQ(heldBodies(r.pinFixed), std::make_pair(fixedTo, -1));
}

void expectNoPins(ModelFixture& f)
{
    for (int i = 0; i < f.model.bodyCount(); ++i) {
        EXPECT_EQ(f.record(i).pinBall, nullptr) << "record " << i;
        EXPECT_EQ(f.record(i).pinFixed, nullptr) << "record " << i;
    }
}

QVector<MovanaTestBone> withBone(QVector<MovanaTestBone> bones, int index, const std::function<void(MovanaTestBone&)>& change)
{
    // The list was passed by value, so the caller's bones stay as they were.
    change(bones[index]);
    return bones;
}

// A hip with a spine of two bones and a leg of two bones.
QVector<MovanaTestBone> branchedFigure()
{
    // The chain takes indices 0 to 2, so the thigh becomes 3 and the shin 4; the parent numbers
    // below and the cases' pins depend on this.
    QVector<MovanaTestBone> bones = oxtest::movanaChain(3);
    MovanaTestBone thigh;
    thigh.label = QStringLiteral("thigh");
    thigh.parent = 0;
    thigh.origin = OxVec3(2, -1, 0);
    MovanaTestBone shin = thigh;
    shin.label = QStringLiteral("shin");
    shin.parent = 3;
    shin.origin = OxVec3(2, -5, 0);
    return bones << thigh << shin;
}

const JointCase jointCases[] = {
    {"OneBoneIsARootWithoutJoint", [] { return oxtest::movanaChain(1); },
     [](ModelFixture& f) {
         ASSERT_EQ(f.model.bodyCount(), 1);
         EXPECT_EQ(f.record(0).parent, -1);
         EXPECT_EQ(f.record(0).joint, nullptr);
         EXPECT_EQ(f.record(0).motor, nullptr);
         f.drag(0);
         expectNoPins(f);
     }},
    {"OnePinnedBoneIsHeldToTheWorld", [] { return oxtest::movanaChain(1); },
     [](ModelFixture& f) {
         f.pin(0);
         // With no last picked bone, the pin on the dragged root still counts.
         f.drag(0, false);
         EXPECT_TRUE(f.model.anchorPresent());
         expectPinnedToWorld(f, 0, 0);
     }},
    {"UnclampedChannelsGiveABallJointWithAUserMotorAndWideStops", [] { return oxtest::movanaChain(2); },
     [](ModelFixture& f) {
         f.drag(1);
         EpBodyData& r = f.record(1);
         ASSERT_NE(r.joint, nullptr);
         EXPECT_EQ(dJointGetType(r.joint), dJointTypeBall);
         EXPECT_EQ(heldBodies(r.joint), std::make_pair(0, 1));
         ASSERT_NE(r.motor, nullptr);
         EXPECT_EQ(dJointGetType(r.motor), dJointTypeAMotor);
         EXPECT_EQ(dJointGetAMotorMode(r.motor), dAMotorUser);
         EXPECT_EQ(dJointGetAMotorNumAxes(r.motor), 3);
         EXPECT_EQ(heldBodies(r.motor), std::make_pair(0, 1));
         // ODE keeps each motor axis's parameters dParamGroup apart. The expected 5.655 is 0.9
         // times a full turn of 2π, the same narrowing to 90% that clamped limits get.
         for (int k = 0; k < 3; ++k) {
             EXPECT_NEAR(dJointGetAMotorParam(r.motor, dParamLoStop + k * dParamGroup), -5.655, 1e-3);
             EXPECT_NEAR(dJointGetAMotorParam(r.motor, dParamHiStop + k * dParamGroup), 5.655, 1e-3);
             EXPECT_NEAR(dJointGetAMotorParam(r.motor, dParamFMax + k * dParamGroup), OxKinetraKeys::DefaultStiffness, 1e-6);
         }
     }},
    {"ClampedLimitsAreReversedAndNarrowed",
     [] {
         return withBone(oxtest::movanaChain(2), 1, [](MovanaTestBone& b) {
             b.order = OxRotationOrder::ZYX;
             b.limit(0, -20, 100).limit(1, 0, 40).limit(2, -90, 90);
         });
     },
     [](ModelFixture& f) {
         f.drag(1);
         EpBodyData& r = f.record(1);
         // Channel X: -100..20 degrees reversed, narrowed to 90% about -40.
         EXPECT_NEAR(r.lowerLimits[0], qDegreesToRadians(-40.0f - 54.0f), 1e-5);
         // The range -100..20 has its middle at -40 and a half width of 60, narrowed to 54, so the
         // stops lie at -94 and 14 degrees.
         EXPECT_NEAR(r.upperLimits[0], qDegreesToRadians(-40.0f + 54.0f), 1e-5);
         // Motor axis 0 is the last rotation of ZYX, channel X; axis 2 is channel Z.
         EXPECT_NEAR(dJointGetAMotorParam(r.motor, dParamLoStop), r.lowerLimits[0], 1e-6);
         // Channel Z's -90..90 is unchanged by the reversal, and 90% of its half width is 81.
         EXPECT_NEAR(dJointGetAMotorParam(r.motor, dParamHiStop + 2 * dParamGroup), qDegreesToRadians(81.0f), 1e-5);
         dVector3 axis;
         dJointGetAMotorAxis(r.motor, 0, axis);
         expectNear(worldVector(axis), OxVec3(1, 0, 0), 1e-5f);
         dJointGetAMotorAxis(r.motor, 2, axis);
         expectNear(worldVector(axis), OxVec3(0, 0, 1), 1e-5f);
     }},
    {"TwoLockedChannelsGiveAHingeAboutTheFreeAxis",
     [] {
         return withBone(oxtest::movanaChain(2), 1, [](MovanaTestBone& b) {
             b.orientation = OxQuat(OxVec3(0, 0, 1), float(M_PI / 2));
             b.lock(0).lock(2).limit(1, -30, 60);
             b.channels = OxVec3(0, 10, 0);
         });
     },
     [](ModelFixture& f) {
         f.drag(1);
         EpBodyData& r = f.record(1);
         ASSERT_NE(r.joint, nullptr);
         EXPECT_EQ(dJointGetType(r.joint), dJointTypeHinge);
         // A hinge needs no separate motor; its own FMax parameter, checked below, carries the
         // stiffness.
         EXPECT_EQ(r.motor, nullptr);
         EXPECT_EQ(heldBodies(r.joint), std::make_pair(0, 1));
         // The bone's own Y axis, turned by its orientation (and by its 10 degrees about it).
         dVector3 axis;
         dJointGetHingeAxis(r.joint, axis);
         // A quarter turn about Z carries +Y onto -X, and the 10 degrees about that same axis
         // leave it in place.
         expectNear(worldVector(axis), OxVec3(-1, 0, 0), 1e-5f);
         // Stops relative to the start angle of -10 degrees.
         EXPECT_NEAR(dJointGetHingeParam(r.joint, dParamLoStop), qDegreesToRadians(-15.0f - 40.5f + 10.0f), 1e-5);
         // Limits -30..60 reverse to -60..30, with middle -15 and half width 45, narrowed to 40.5.
         // That gives -55.5..25.5, and taking away the start angle of -10 gives stops at -45.5 and
         // 35.5 degrees.
         EXPECT_NEAR(dJointGetHingeParam(r.joint, dParamHiStop), qDegreesToRadians(-15.0f + 40.5f + 10.0f), 1e-5);
         EXPECT_NEAR(dJointGetHingeParam(r.joint, dParamFMax), OxKinetraKeys::DefaultStiffness, 1e-6);
     }},
    {"ThreeLockedChannelsGiveAHingeAboutZWithEqualStops",
     [] { return withBone(oxtest::movanaChain(2), 1, [](MovanaTestBone& b) { b.lock(0).lock(1).lock(2); }); },
     [](ModelFixture& f) {
         f.drag(1);
         EpBodyData& r = f.record(1);
         EXPECT_EQ(dJointGetType(r.joint), dJointTypeHinge);
         dVector3 axis;
         dJointGetHingeAxis(r.joint, axis);
         expectNear(worldVector(axis), OxVec3(0, 0, 1), 1e-5f);
         // Equal stops leave the hinge no range, which is how a fully locked bone is held.
         EXPECT_EQ(dJointGetHingeParam(r.joint, dParamLoStop), dJointGetHingeParam(r.joint, dParamHiStop));
     }},
    {"AZeroBoxGivesASphereOfRadiusOne",
     [] {
         return withBone(oxtest::movanaChain(2), 1, [](MovanaTestBone& b) { b.box = OxBox3(OxVec3(1, 1, 1), OxVec3(1, 1, 1)); });
     },
     [](ModelFixture& f) {
         dMass zero;
         dBodyGetMass(f.record(1).body, &zero);
         EXPECT_NEAR(zero.mass, 1.0, 1e-9);
         EXPECT_NEAR(zero.I[0], 0.4, 1e-6); // 2/5 m r^2
         // The default box, 2 x 4 x 2, has a diagonal of sqrt(24).
         dMass sized;
         dBodyGetMass(f.record(0).body, &sized);
         // The squared diagonal is 4 + 16 + 4 = 24, so the expected inertia is 9.6: the sphere's
         // radius is the whole diagonal, at a mass of 1.
         EXPECT_NEAR(sized.I[0], 0.4 * 24.0, 1e-4);
     }},
    {"NothingPinnedDraggingTheRootHoldsNothing", [] { return oxtest::movanaChain(4); },
     [](ModelFixture& f) {
         f.drag(0);
         EXPECT_FALSE(f.model.anchorPresent());
         expectNoPins(f);
     }},
    {"NothingPinnedDraggingAnotherBoneHoldsTheBoneBelowTheRoot", [] { return oxtest::movanaChain(4); },
     [](ModelFixture& f) {
         f.drag(3);
         EXPECT_EQ(f.model.rootChild(), 1);
         // The ball pins bone 1, while the fixed joint holds the root above it.
         expectPinnedToWorld(f, 1, 0);
         for (int i : {0, 2, 3})
             EXPECT_EQ(f.record(i).pinBall, nullptr) << "record " << i;
     }},
    {"PinAtEndAnchorsAPinnedBoneWithoutChildrenAtItsOrigin", branchedFigure,
     [](ModelFixture& f) {
         f.model.setPinPosition(MovanaModel::PinAtEnd);
         // Bone 4, the shin, has no child to carry the anchor, so it is anchored itself.
         f.pin(4);
         f.drag(2);
         EXPECT_TRUE(f.record(4).anchored);
         EXPECT_FALSE(f.record(3).anchored);
         expectPinnedToWorld(f, 4, 4);
     }},
    {"PinAtEndAnchorsTheChildrenOfAPinnedBoneWithChildren", branchedFigure,
     [](ModelFixture& f) {
         f.model.setPinPosition(MovanaModel::PinAtEnd);
         // The thigh's end is where the shin begins, so the anchor moves from record 3 to its
         // child, record 4.
         f.pin(3);
         f.drag(2);
         EXPECT_FALSE(f.record(3).anchored);
         EXPECT_TRUE(f.record(4).anchored);
         EXPECT_EQ(f.record(3).pinBall, nullptr);
         expectPinnedToWorld(f, 4, 4);
     }},
    {"APinnedLastPickedBoneDoesNotCountAsPinned", branchedFigure,
     [](ModelFixture& f) {
         f.pin(2);
         f.drag(2);
         EXPECT_FALSE(f.record(2).anchored);
         EXPECT_FALSE(f.model.anchorPresent());
         EXPECT_EQ(f.record(2).pinBall, nullptr);
         // Dragged by another bone, the same pin holds.
         f.drag(4);
         // The second drag start works the pins out again without a rebuild: bone 4 is now the
         // last picked, so bone 2's pin counts.
         EXPECT_TRUE(f.record(2).anchored);
         expectPinnedToWorld(f, 2, 2);
     }},
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const JointCase& c, std::ostream* os)
{
    *os << c.name;
}

class MovanaJoints : public ::testing::TestWithParam<JointCase> {};

TEST_P(MovanaJoints, BuildAndDragStart)
{
    ModelFixture fixture(GetParam().figure());
    // An assertion that fails inside the check returns from the check only; nothing may follow
    // here that relies on it having passed.
    GetParam().check(fixture);
}

INSTANTIATE_TEST_SUITE_P(Figures, MovanaJoints, ::testing::ValuesIn(jointCases),
                         [](const ::testing::TestParamInfo<JointCase>& info) { return std::string(info.param.name); });

} // namespace
