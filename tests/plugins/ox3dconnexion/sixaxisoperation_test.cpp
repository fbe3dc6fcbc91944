// A burst of samples is one undo step, closed by the time-out after the last
// sample that moved something; the moved node may vanish meanwhile.
#include "sixaxisdevicetest.h"

#include "ox3dconnexiondevice.h"
#include "ox3ddevicetimeout.h"
#include "oxcamera.h"
#include "oxscene.h"
#include "oxundostack.h"
#include "oxundostacklock.h"

#include "oxtestvec3.h"
#include <QAbstractEventDispatcher>

namespace {

// The timers running on `object`, with their intervals.
QList<QAbstractEventDispatcher::TimerInfo> timersOf(QObject* object)
{
    // The dispatcher is that of the calling thread, so the object must live in this thread for its
    // timers to be listed.
    return QAbstractEventDispatcher::instance()->registeredTimers(object);
}

} // namespace

// A restart shows as a new timer id, since a running Qt timer keeps its id until it is killed.
TEST_F(SixAxisDeviceTest, eachMovingSampleRestartsOneTimerOfASecond)
{
    feed(OxVec3(0, 1, 0), 20.0, OxVec3());
    Ox3DDeviceTimeout* timeout = device->getTimeout();
    ASSERT_NE(timeout, nullptr);
    const int first = timeout->getTimerId();
    feed(OxVec3(0, 1, 0), 20.0, OxVec3());
    const int second = timeout->getTimerId();
    EXPECT_NE(second, 0);
    EXPECT_NE(second, first) << "the timer was not restarted";
    const auto timers = timersOf(timeout);
    // Exactly one entry means that the earlier timer was killed and not left running beside the
    // new one, where it would end the operation too early.
    ASSERT_EQ(timers.size(), 1);
    EXPECT_EQ(timers.first().timerId, second);
    EXPECT_EQ(timers.first().interval, 1000);

    // No angle and no translation: the operation stays open, but its end is not put off.
    feed(OxVec3(0, 1, 0), 0.0, OxVec3());
    EXPECT_EQ(timeout->getTimerId(), second) << "a sample without motion restarted the timer";
    EXPECT_TRUE(device->isOperating());
}

TEST_F(SixAxisDeviceTest, theTimeOutClosesOneUndoStepCaptionedByTheModeAtTheEnd)
{
    struct Case {
        int mode;
        int modeAtEnd;
        const char* caption;
    };
    // The last case switches the mode while the operation is open. The caption then says "Node
    // Transform" although the camera was moved, and undoing the step still has to bring the camera
    // back.
    const Case cases[] = {
        {Ox3DDevice::OrbitCamera, Ox3DDevice::OrbitCamera, "Camera Transform"},
        {Ox3DDevice::RotateCamera, Ox3DDevice::RotateCamera, "Camera Transform"},
        {Ox3DDevice::OrbitCamera, Ox3DDevice::TransformSceneItem, "Node Transform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        device->setMode(c.mode);
        const OxVec3 start = camera->getWSPos();
        // The position in the stack is compared, not the number of steps, because each case ends
        // by undoing its own step and the next one starts from there.
        const int steps = oxUndoStack->index();
        // The two samples differ in axis and translation, so one step has to cover unlike motions.
        feed(OxVec3(0, 1, 0), 20.0, OxVec3(1, 0, 0));
        feed(OxVec3(1, 0, 0), 20.0, OxVec3(0, 1, 0));
        device->setMode(c.modeAtEnd);
        fireTimeout();
        EXPECT_FALSE(device->isOperating());
        // The time-out object outlives the operation; an id of 0 means that no timer is running on
        // it.
        EXPECT_EQ(device->getTimeout()->getTimerId(), 0);
        EXPECT_EQ(oxUndoStack->index(), steps + 1) << "two samples, one step";
        EXPECT_EQ(oxUndoStack->getUndoCaption(), QLatin1String(c.caption));
        oxUndoStack->undo();
        oxtest::expectNear(camera->getWSPos(), start, 1e-3f);
    }
}

TEST_F(SixAxisDeviceTest, theItemModesStepIsANodeTransformThatUndoes)
{
    OxNode* prop = addSelectedProp();
    device->setMode(Ox3DDevice::TransformSceneItem);
    feed(OxVec3(0, 1, 0), 30.0, OxVec3(5, 0, 0));
    // Makes sure that the item has really moved, since otherwise the check after the undo would
    // pass without proving anything.
    EXPECT_GT((prop->getWSPos() - OxVec3()).length(), 1.0f);
    fireTimeout();
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Node Transform"));
    oxUndoStack->undo();
    oxtest::expectNear(prop->getWSPos(), OxVec3(), 1e-5f);
}

TEST_F(SixAxisDeviceTest, deletingTheMovedNodeDuringTheOperationIsSafe)
{
    OxNode* prop = addSelectedProp();
    auto* other = new OxNode(QStringLiteral("Other"));
    oxScene->addNode(other);
    device->setMode(Ox3DDevice::TransformSceneItem);
    const int steps = oxUndoStack->count();
    feed(OxVec3(0, 1, 0), 30.0, OxVec3(5, 0, 0));
    {
        // Freed at once, as when nothing records the deletion.
        OxUndoStackLock lock;
        oxScene->deleteNode(prop);
    }
    // The selection changes while the operation is still open, so the next sample could reach the
    // wrong node if the target were looked up anew.
    oxScene->setPrimarySelection(other);
    feed(OxVec3(0, 1, 0), 30.0, OxVec3(5, 0, 0));
    // The operation's target stays the node it began with.
    oxtest::expectNear(other->getWSPos(), OxVec3(), 0.0f);
    fireTimeout();
    EXPECT_FALSE(device->isOperating());
    EXPECT_FALSE(oxUndoStack->canPushItems()) << "the operation's undo hold was left open";
    // The deleted target may leave one step or none; both are accepted, more than one is not.
    EXPECT_LE(oxUndoStack->count(), steps + 1);

    // The next burst moves the new selection, as one step of its own.
    feed(OxVec3(0, 1, 0), 0.0, OxVec3(5, 0, 0));
    fireTimeout();
    // Only the length is compared, as a turned frame changes the direction of (5, 0, 0) but not
    // its length of 5.
    EXPECT_NEAR(other->getWSPos().length(), 5.0f, 1e-4f);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Node Transform"));
    oxUndoStack->undo();
    oxtest::expectNear(other->getWSPos(), OxVec3(), 1e-5f);
}

TEST_F(SixAxisDeviceTest, operationsWarnWhenOpenedTwiceOrClosedWithoutOne)
{
    oxtest::WarningCatcher warnings;
    // The order matters for the expected list: first an end with nothing open, then a begin that
    // succeeds silently, then a begin that is refused.
    device->endOperation();
    device->beginOperation(false);
    device->beginOperation(false);
    EXPECT_EQ(warnings.warnings(), QStringList({QStringLiteral("No operation started in Ox3DDevice::endOperation()"),
                                                QStringLiteral("Operation already started in Ox3DDevice::beginOperation()")}));
    EXPECT_EQ(device->getTimeout(), nullptr) << "no time-out was asked for";
    // One end is enough after two begins, because the refused one does not nest.
    device->endOperation();
    EXPECT_FALSE(device->isOperating());
}
