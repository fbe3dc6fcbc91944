#include "oxtransformtool.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxscene.h"
#include "oxscenedrawer.h"
#include "oxsceneviewportfixture.h"
#include "oxskeleton.h"
#include "oxtestfigure.h"
#include "oxuitestutil.h"
#include "oxundostack.h"
#include "oxundostackhold.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

float distance(const OxVec3& a, const OxVec3& b)
{
    return (a - b).length();
}

// A figure seen from the front: the hip (its root bone) with a left arm of
// upper arm, forearm and hand stretched out along +X, each bone a box
// from its joint to the next.
class TransformToolBoneTest : public OxSceneViewportFixture {
protected:
    void setUpScene() override
    {
        figure = new OxSkeleton(QStringLiteral("Figure"));
        hip = addBone(figure, "Hip", OxVec3(0, 50, 0), OxVec3(-10, 40, -5), OxVec3(10, 60, 5));
        upperArm = addBone(hip, "Left Shoulder", OxVec3(10, 80, 0), OxVec3(10, 77, -3), OxVec3(30, 83, 3));
        forearm = addBone(upperArm, "Left Forearm", OxVec3(30, 80, 0), OxVec3(30, 77, -3), OxVec3(50, 83, 3));
        hand = addBone(forearm, "Left Hand", OxVec3(50, 80, 0), OxVec3(50, 77, -3), OxVec3(58, 83, 3));
        oxScene->addNode(figure);
        viewport->setCamera(perspectiveCamera(0.0f, 0.0f, QVector3D(20.0f, 60.0f, 0.0f), 200.0f));
        tool = new OxTransformTool;
        manager->addTool(tool);
        manager->setActiveTool(tool);
        oxUndoStack->clear();
    }

    static OxBone* addBone(OxNode* parent, const char* name, const OxVec3& origin, const OxVec3& lo, const OxVec3& hi)
    {
        auto* bone = new OxBone(QLatin1String(name));
        bone->setLabel(QLatin1String(name));
        bone->setOrigin(origin, false);
        bone->setObject(oxtest::makeBoxObject(QLatin1String(name), lo, hi));
        parent->addNodeChild(bone);
        return bone;
    }

    // Where a world point shows in the viewport, in widget pixels.
    QPoint screenPoint(const OxVec3& world) const
    {
        const OxViewCamera& camera = viewport->getCamera();
        const QRect area = viewport->rect();
        const QMatrix4x4 projection = camera.getProjectionMatrix(float(area.width()) / float(area.height()));
        const QVector3D window = QVector3D(world.x, world.y, world.z).project(camera.getViewMatrix(), projection, area);
        return QPoint(qRound(window.x()), area.height() - qRound(window.y()));
    }

    void drag(const QPoint& from, const QPoint& to)
    {
        oxtest::sendMouse(viewport, QEvent::MouseButtonPress, from);
        for (int step = 1; step <= 8; ++step)
            oxtest::sendMouse(viewport, QEvent::MouseMove, from + (to - from) * step / 8);
        oxtest::sendMouse(viewport, QEvent::MouseButtonRelease, to);
    }

    OxSkeleton* figure = nullptr;
    OxBone* hip = nullptr;
    OxBone* upperArm = nullptr;
    OxBone* forearm = nullptr;
    OxBone* hand = nullptr;
    OxTransformTool* tool = nullptr;
};

// Dragging the forearm up swings it about the elbow: the elbow stays, the
// forearm keeps its length, only its rotation channels change, the hand
// follows the mouse, and the drag is one undo step.
TEST_F(TransformToolBoneTest, ABoneTurnsAboutItsJoint)
{
    const OxVec3 elbow = forearm->getWSPos();
    const OxVec3 wrist = hand->getWSPos();
    const float length = distance(elbow, wrist);
    const QPoint from = screenPoint(OxVec3(45, 80, 0));
    const QPoint to = from - QPoint(0, 40);
    drag(from, to);

    EXPECT_EQ(oxScene->getPrimarySelection(), forearm);
    EXPECT_LT(distance(forearm->getWSPos(), elbow), 1e-3f) << "the elbow does not move";
    EXPECT_NEAR(distance(hand->getWSPos(), forearm->getWSPos()), length, 1e-3f) << "the forearm keeps its length";
    EXPECT_GT(hand->getWSPos().y, wrist.y + 5.0f) << "the wrist went up with the mouse";
    EXPECT_NE(forearm->getZRotControl()->getValue(), 0.0f) << "a turn about the view axis";
    for (OxFloatProperty* translation : {forearm->getXPosControl(), forearm->getYPosControl(), forearm->getZPosControl()})
        EXPECT_EQ(translation->getValue(), 0.0f) << translation->getName().toStdString();
    EXPECT_EQ(upperArm->getZRotControl()->getValue(), 0.0f) << "the parent keeps its pose";
    // The pressed point follows the mouse: the wrist lies on the line from the elbow to it.
    const QPoint elbowOnScreen = screenPoint(elbow);
    const QPoint wristOnScreen = screenPoint(hand->getWSPos());
    const QPoint a = to - elbowOnScreen;
    const QPoint b = wristOnScreen - elbowOnScreen;
    EXPECT_LT(std::abs(a.x() * b.y() - a.y() * b.x()), 0.05 * QPoint::dotProduct(a, a) + 1.0);

    EXPECT_EQ(oxUndoStack->count(), 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Rotate Left Forearm"));
    oxUndoStack->undo();
    EXPECT_EQ(forearm->getZRotControl()->getValue(), 0.0f);
    EXPECT_LT(distance(hand->getWSPos(), wrist), 1e-3f);
}

// The root bone and props still move with the drag; a bone with locked
// rotations stays; Escape puts a turned bone back without an undo step.
TEST_F(TransformToolBoneTest, RootBonesMoveLockedBonesStayEscapeCancels)
{
    const OxVec3 start = hip->getWSPos();
    drag(screenPoint(OxVec3(0, 45, 5)), screenPoint(OxVec3(0, 45, 5)) + QPoint(30, 0));
    EXPECT_EQ(oxScene->getPrimarySelection(), hip);
    EXPECT_GT(hip->getWSPos().x, start.x + 5.0f) << "the root moves";
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Move Hip"));
    oxUndoStack->undo();

    for (OxFloatProperty* rotation : {forearm->getXRotControl(), forearm->getYRotControl(), forearm->getZRotControl()})
        rotation->lock(true);
    const int steps = oxUndoStack->count();
    drag(screenPoint(OxVec3(45, 80, 0)), screenPoint(OxVec3(45, 80, 0)) - QPoint(0, 40));
    EXPECT_EQ(forearm->getZRotControl()->getValue(), 0.0f);
    EXPECT_LT(distance(forearm->getWSPos(), OxVec3(30, 80, 0)), 1e-3f);
    EXPECT_EQ(oxUndoStack->count(), steps);
    for (OxFloatProperty* rotation : {forearm->getXRotControl(), forearm->getYRotControl(), forearm->getZRotControl()})
        rotation->lock(false);

    const QPoint from = screenPoint(OxVec3(45, 80, 0));
    oxtest::sendMouse(viewport, QEvent::MouseButtonPress, from);
    oxtest::sendMouse(viewport, QEvent::MouseMove, from - QPoint(0, 40));
    EXPECT_NE(forearm->getZRotControl()->getValue(), 0.0f);
    QTest::keyClick(viewport, Qt::Key_Escape);
    oxtest::sendMouse(viewport, QEvent::MouseButtonRelease, from - QPoint(0, 40));
    EXPECT_EQ(forearm->getZRotControl()->getValue(), 0.0f);
    EXPECT_EQ(oxUndoStack->count(), steps);
}

// Clicking empty space and Escape deselect without touching the undo history.
TEST_F(TransformToolBoneTest, DeselectingLeavesUndoAndRedoAlone)
{
    drag(screenPoint(OxVec3(45, 80, 0)), screenPoint(OxVec3(45, 80, 0)) - QPoint(0, 40));
    oxUndoStack->undo();
    ASSERT_TRUE(oxUndoStack->canRedo());
    const int count = oxUndoStack->count();
    for (const char* how : {"click on empty space", "Escape"}) {
        oxScene->selectOnly(forearm);
        if (QByteArray(how) == "Escape")
            QTest::keyClick(viewport, Qt::Key_Escape);
        else
            oxtest::clickMouse(viewport, QPoint(3, 3));
        EXPECT_EQ(oxScene->getNumSelectedNodes(), 0) << how;
        EXPECT_EQ(oxUndoStack->count(), count) << how;
        EXPECT_TRUE(oxUndoStack->canRedo()) << how;
    }
    oxUndoStack->redo();
    EXPECT_NE(forearm->getZRotControl()->getValue(), 0.0f);
}

} // namespace
