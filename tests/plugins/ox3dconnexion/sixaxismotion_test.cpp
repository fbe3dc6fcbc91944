// Samples fed through the driver move the view's camera or the selection by
// the motion rules of each mode.
#include "sixaxisdevicetest.h"

#include "ox3dconnexion.h"
#include "ox3dconnexiondevice.h"
#include "ox3dmousefeeder.h"
#include "oxcamera.h"
#include "oxfloatproperty.h"
#include "oxquat.h"
#include "oxscene.h"
#include "oxsettings.h"
#include "oxtestvec3.h"
#include "oxundostack.h"

#include <QList>
#include <string>

namespace {

// Holds copies, so a pose taken before a sample stays as it was while the camera moves on.
struct Pose {
    OxVec3 position;
    OxQuat rotation;
};

Pose poseOf(const OxCamera* camera)
{
    return {camera->getWSPos(), camera->getWSRot()};
}

// Takes the left factor by value, so the caller's quaternion is not changed by the in-place
// multiplication. The left factor acts first: product(q, R) turns by q and then by R.
OxQuat product(OxQuat a, const OxQuat& b)
{
    a *= b;
    return a;
}

// Orbiting: R = conj(q) Rx q Ry about the focal point f, then T in the camera's frame.
Pose orbited(const Pose& before, const OxVec3& f, const OxVec3& A, float s, const OxVec3& T)
{
    // The rotation before the sample is used throughout, also to carry T into world space, so the
    // translation does not follow the turn made by the same sample.
    const OxQuat& q = before.rotation;
    // A.z is not read at all, so a twist about the view axis adds no rotation. For the axis (0.6,
    // -0.8, 0) and s = 0.5, Rx turns by -0.3 and Ry by +0.4 radians.
    const OxQuat Rx = A.x == 0.0f ? OxQuat() : OxQuat(OxVec3(1, 0, 0), -s * A.x);
    const OxQuat Ry = A.y == 0.0f ? OxQuat() : OxQuat(OxVec3(0, 1, 0), -s * A.y);
    // Multiplied by q on the left, as the return value does, the conjugate cancels and Rx q Ry is
    // left. The X turn therefore acts before q, about the camera's own X axis, and the Y turn
    // after it, about the world's Y axis.
    const OxQuat R = product(product(product(q.conjugate(), Rx), q), Ry);
    // R turns both the offset from f and the view direction. That keeps the camera aimed at f and,
    // when T is zero, at the same distance from it.
    return {R.multVec(before.position - f) + f + q.multVec(T), product(q, R)};
}

// Turning about the camera's own position.
Pose rotated(const Pose& before, const OxVec3& A, float s, const OxVec3& T)
{
    const OxQuat& q = before.rotation;
    // The axis arrives in the camera's frame. It is taken to world space by q first, because the
    // new turn is multiplied on after q. No focal point enters, so without T the position is
    // unchanged.
    return {before.position + q.multVec(T), product(q, OxQuat(q.multVec(A), -s))};
}

// The same rotation: q and -q included.
void expectSameRotation(const OxQuat& actual, const OxQuat& expected)
{
    // Both signs describe one rotation, and a chain of products may end on either of them, so
    // comparing with one sign alone could fail on a correct result.
    const OxQuat negated(-expected.x, -expected.y, -expected.z, -expected.w);
    EXPECT_TRUE(actual.equals(expected, 1e-5f) || actual.equals(negated, 1e-5f))
        << actual.x << " " << actual.y << " " << actual.z << " " << actual.w << " vs " << expected.x << " " << expected.y << " "
        << expected.z << " " << expected.w;
}

} // namespace

TEST_F(SixAxisDeviceTest, anOrbitAboutTheViewAxisOnlyMovesTheCameraInItsFrameAndStretchesTheFocus)
{
    device->setMode(Ox3DDevice::OrbitCamera);
    const Pose before = poseOf(camera);
    const OxVec3 T(1.0f, -2.0f, 3.0f);
    // The angle of 40 is there to be ignored: the orbit rule uses only the X and Y parts of the
    // axis.
    feed(OxVec3(0, 0, 1), 40.0, T);
    const Pose after = poseOf(camera);
    oxtest::expectNear(after.position, before.position + before.rotation.multVec(T), 1e-4f);
    expectSameRotation(after.rotation, before.rotation);
    // The focus stretches by the Z part of T: 150 + 3 = 153.
    EXPECT_NEAR(camera->getFocalDistance(), 153.0f, 1e-4f);
}

TEST_F(SixAxisDeviceTest, orbitAndRotateSamplesGiveThePosesOfTheirRules)
{
    struct Case {
        const char* what;
        int mode;
        OxVec3 axis;
        double angle;
    };
    // Both single axes are tried in each camera mode. The mixed axis has unit length and a
    // negative part, so it also checks the sign and the order of the two orbit turns.
    const Case cases[] = {
        {"orbit about X", Ox3DDevice::OrbitCamera, OxVec3(1, 0, 0), 20.0},
        {"orbit about Y", Ox3DDevice::OrbitCamera, OxVec3(0, 1, 0), 35.0},
        {"orbit about X and Y", Ox3DDevice::OrbitCamera, OxVec3(0.6f, -0.8f, 0), 50.0},
        {"rotate about X", Ox3DDevice::RotateCamera, OxVec3(1, 0, 0), 20.0},
        {"rotate about Y", Ox3DDevice::RotateCamera, OxVec3(0, 1, 0), 35.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device->setMode(c.mode);
        // Read again in each round, because a case starts from the pose that the one before it
        // left.
        const Pose before = poseOf(camera);
        const OxVec3 focus = camera->getFocalPoint();
        // The driver's angle divided by 100 gives radians, so 35 becomes 0.35.
        const float s = float(c.angle / 100.0);
        feed(c.axis, c.angle, OxVec3());
        const Pose expected = c.mode == Ox3DDevice::OrbitCamera ? orbited(before, focus, c.axis, s, OxVec3())
                                                                : rotated(before, c.axis, s, OxVec3());
        const Pose after = poseOf(camera);
        oxtest::expectNear(after.position, expected.position, 1e-3f);
        expectSameRotation(after.rotation, expected.rotation);
        if (c.mode == Ox3DDevice::OrbitCamera)
            oxtest::expectNear(camera->getFocalPoint(), focus, 1e-3f); // the camera keeps looking at its focal point
        else
            oxtest::expectNear(after.position, before.position, 1e-4f); // it turns where it stands
        EXPECT_FLOAT_EQ(camera->getFocalDistance(), 150.0f);
    }
}

// An angle above 100 is not cut off at one radian: 150 has to arrive as 1.5.
TEST_F(SixAxisDeviceTest, theDriversAngleIsPassedInHundredths)
{
    device->setMode(Ox3DDevice::RotateCamera);
    const Pose before = poseOf(camera);
    feed(OxVec3(0, 1, 0), 150.0, OxVec3());
    expectSameRotation(poseOf(camera).rotation, rotated(before, OxVec3(0, 1, 0), 1.5f, OxVec3()).rotation);
}

TEST_F(SixAxisDeviceTest, aHiddenPositionAxisOfTheItemDoesNotMove)
{
    // With the camera at the origin and unrotated, its axes match the world's, so the expected
    // position can be written down directly: (1, 1, 1) without its hidden Y part.
    camera->setWSPos(OxVec3());
    camera->setWSRot(OxQuat());
    OxNode* prop = addSelectedProp();
    prop->getYPosControl()->setHidden(true);
    device->setMode(Ox3DDevice::TransformSceneItem);
    feed(OxVec3(0, 0, 1), 0.0, OxVec3(1, 1, 1));
    oxtest::expectNear(prop->getWSPos(), OxVec3(1, 0, 1), 1e-5f);
}

TEST_F(SixAxisDeviceTest, withNothingSelectedTheItemModeRecordsNothing)
{
    oxScene->setPrimarySelection(nullptr);
    device->setMode(Ox3DDevice::TransformSceneItem);
    const int steps = oxUndoStack->count();
    // Fed twice, so that a second sample is also seen to open nothing after the first found no
    // target.
    feed(OxVec3(0, 1, 0), 30.0, OxVec3(1, 2, 3));
    feed(OxVec3(0, 1, 0), 30.0, OxVec3(1, 2, 3));
    EXPECT_FALSE(device->isOperating());
    EXPECT_EQ(device->getTimeout(), nullptr) << "nothing to end";
    EXPECT_EQ(oxUndoStack->count(), steps);
}

TEST_F(SixAxisDeviceTest, aStoredModeOutOfRangeKeepsTheModeAndWarnsOnce)
{
    device->setMode(Ox3DDevice::RotateCamera);
    OxSettings settings;
    // 3 is the first value past the accepted modes; 2 is accepted below.
    settings.setIntValue(QStringLiteral("Mode"), 3);
    oxtest::WarningCatcher warnings;
    connexion->setSettings(&settings);
    EXPECT_EQ(device->getMode(), int(Ox3DDevice::RotateCamera));
    // Comparing the whole list also proves that the warning came once and alone.
    EXPECT_EQ(warnings.warnings(), QStringList{QStringLiteral("Unrecognized mode in Ox3DDevice::setSettings()")});

    settings.setIntValue(QStringLiteral("Mode"), 2);
    connexion->setSettings(&settings);
    OxSettings stored;
    connexion->getSettings(&stored);
    // The fallback of -1 differs from both expected values, so a key that was never written cannot
    // pass for a stored mode.
    EXPECT_EQ(stored.getIntValue(QStringLiteral("Mode"), -1), 2);
    OxSettings defaults;
    connexion->getDefaultSettings(&defaults);
    EXPECT_EQ(defaults.getIntValue(QStringLiteral("Mode"), -1), 0);
    EXPECT_EQ(device->getMode(), 2) << "the defaults leave the mode as it is";
}

TEST_F(SixAxisDeviceTest, failedSensorReadsMoveNothing)
{
    const Pose before = poseOf(camera);
    Ox3DMouseFeeder::setReadsFail(true);
    feed(OxVec3(0, 1, 0), 30.0, OxVec3(1, 2, 3));
    // A tolerance of zero asks for an unchanged position, not merely a close one.
    oxtest::expectNear(poseOf(camera).position, before.position, 0.0f);
}

TEST_F(SixAxisDeviceTest, aStillSampleOpensAnOperationAndButtonsAndDeviceChangesDoNothing)
{
    const Pose before = poseOf(camera);
    oxtest::WarningCatcher warnings;
    // Keys and a device change come before any sample, so the check that follows can tie an open
    // operation to them alone.
    Ox3DMouseFeeder::pressKey(1);
    Ox3DMouseFeeder::releaseKey(1);
    Ox3DMouseFeeder::changeDevice();
    EXPECT_FALSE(device->isOperating());
    feed(OxVec3(0, 1, 0), 0.0, OxVec3());
    EXPECT_TRUE(device->isOperating()) << "a sample opens the operation, motion or not";
    oxtest::expectNear(poseOf(camera).position, before.position, 0.0f);
    EXPECT_FLOAT_EQ(camera->getFocalDistance(), 150.0f);
    EXPECT_TRUE(warnings.warnings().isEmpty()) << warnings.warnings().join('\n').toStdString();
}
