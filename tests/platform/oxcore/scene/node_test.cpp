#include "oxbasiccamera.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxnode.h"
#include "oxnumericnodeproperty.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestvec3.h"

#include <QtMath>
#include <gtest/gtest.h>

namespace {

} // namespace

TEST(NodeTransform, rotationActsAboutTheOriginInTheJointFrame)
{
    OxNode node(QStringLiteral("n"));
    node.setOrigin(OxVec3(1, 0, 0));
    node.getZRotControl()->setValue(90.0f);
    // (2, 0, 0) is one unit from the origin along X; a quarter turn about Z
    // takes it to one unit along Y.
    oxtest::expectNear(node.getWSTransform() * OxVec3(2, 0, 0), OxVec3(1, 1, 0), 1e-3f);
    // With the joint frame turned a quarter about Y, the local Z axis is the
    // world's X axis (the point on the axis stays put).
    OxQuat frame;
    frame.setValue(OxVec3(0, 1, 0), float(M_PI / 2));
    node.setOrientation(frame);
    oxtest::expectNear(node.getWSTransform() * OxVec3(2, 0, 0), OxVec3(2, 0, 0), 1e-3f);
}

TEST(NodeTransform, reparentingCanKeepTheWorldPlacement)
{
    OxScene scene;
    auto* parent = new OxNode(QStringLiteral("parent"));
    auto* child = new OxNode(QStringLiteral("child"));
    scene.addNode(parent);
    scene.addNode(child);
    parent->getXPosControl()->setValue(5.0f);
    parent->getYRotControl()->setValue(30.0f);
    child->getZPosControl()->setValue(2.0f);
    child->getXRotControl()->setValue(10.0f);
    const OxVec3 position = child->getWSPos();
    const OxQuat rotation = child->getWSRot();
    ASSERT_TRUE(parent->addNodeChild(child, true));
    oxtest::expectNear(child->getWSPos(), position, 1e-3f);
    const OxQuat after = child->getWSRot();
    const OxQuat negated(-rotation.x, -rotation.y, -rotation.z, -rotation.w);
    EXPECT_TRUE(after.equals(rotation, 1e-4f) || after.equals(negated, 1e-4f));
    EXPECT_FALSE(child->addNodeChild(parent, false)) << "a node cannot become its own ancestor";
    ASSERT_TRUE(parent->removeNodeChild(child, true));
    oxtest::expectNear(child->getWSPos(), position, 1e-3f);
}

TEST(Camera, framingPutsTheBoxInFrontAtTheFocalDistance)
{
    OxBasicCamera camera(OxCamera::Perspective, false);
    camera.getZPosControl()->setValue(50.0f);
    camera.aimAt(OxVec3(10, 0, 0));
    OxVec3 toTarget = OxVec3(10, 0, 0) - camera.getWSPos();
    toTarget.normalize();
    oxtest::expectNear(camera.getWSViewDirection(), toTarget, 1e-3f);
    const OxBox3 box(OxVec3(-1, -1, -1), OxVec3(1, 1, 1));
    camera.frame(box, 1.5f);
    const float distance = (camera.getWSPos() - box.getCenter()).length();
    EXPECT_NEAR(distance, camera.getFocalDistance(), 1e-3f);
    oxtest::expectNear(camera.getFocalPoint(), box.getCenter(), 1e-3f);
    EXPECT_GT(distance, std::sqrt(3.0f));
}

// The selected skeletons come in the order they were selected, other nodes
// (a bone of one of them) left out.
TEST(SceneSelection, selectedSkeletonsComeInSelectionOrder)
{
    OxScene scene;
    auto* first = new OxSkeleton(QStringLiteral("first"));
    auto* second = new OxSkeleton(QStringLiteral("second"));
    auto* bone = new OxBone(QStringLiteral("bone"));
    first->addNodeChild(bone);
    scene.addNode(first);
    scene.addNode(second);
    scene.selectNode(second);
    scene.selectNode(bone);
    scene.selectNode(first);
    ASSERT_EQ(scene.getNumSelectedSkeletons(), 2);
    EXPECT_EQ(scene.getSelectedSkeleton(0), second);
    EXPECT_EQ(scene.getSelectedSkeleton(1), first);
    EXPECT_EQ(scene.getSelectedSkeleton(2), nullptr);
    scene.selectAllNodes(false);
    EXPECT_EQ(scene.getNumSelectedSkeletons(), 0);
}

namespace {

// A figure of a hip and a chest above it, the chest's joint 1 unit up.
OxSkeleton* chestFigure(const QString& name)
{
    auto* figure = new OxSkeleton(name);
    auto* hip = new OxBone(QStringLiteral("hip"));
    auto* chest = new OxBone(QStringLiteral("chest"));
    chest->setOrigin(OxVec3(0, 1, 0));
    figure->addNodeChild(hip);
    hip->addNodeChild(chest);
    return figure;
}

OxVec3 chestTip(const OxSkeleton& figure, OxTime time)
{
    return figure.findBone(QStringLiteral("chest"))->getWSTransform(time) * OxVec3(0, 2, 0);
}

} // namespace

// A conforming figure's bones take the channels of the target's bones of the
// same name at every time, and the figure the target's placement; released,
// it stands at rest.
TEST(NodeTransform, aConformingFigureTakesThePoseOfItsTargetUntilReleased)
{
    OxSkeleton* figure = chestFigure(QStringLiteral("Figure"));
    OxSkeleton* shirt = chestFigure(QStringLiteral("Shirt"));
    OxBone* chest = figure->findBone(QStringLiteral("chest"));
    chest->getZRotControl()->setKey(0, 0.0f);
    chest->getZRotControl()->setKey(100, 90.0f);
    figure->getXPosControl()->setValue(5.0f);
    figure->getScaleControl()->setValue(2.0f);
    shirt->setFollowTarget(figure);
    EXPECT_EQ(shirt->findBone(QStringLiteral("chest"))->getPoseBone(), chest);
    for (OxTime time : {0, 50, 100}) {
        SCOPED_TRACE(time);
        oxtest::expectNear(chestTip(*shirt, time), chestTip(*figure, time), 1e-3f);
    }
    oxtest::expectNear(chestTip(*shirt, 100), OxVec3(3, 2, 0), 1e-3f);

    shirt->getFollowControl()->setNode(nullptr);
    EXPECT_EQ(shirt->findBone(QStringLiteral("chest"))->getPoseBone(), nullptr);
    oxtest::expectNear(chestTip(*shirt, 100), OxVec3(0, 2, 0), 1e-3f);

    // Two figures that follow each other take each other's channels, no more.
    shirt->getZRotControl()->setValue(90.0f);
    figure->getFollowControl()->setNode(shirt);
    shirt->getFollowControl()->setNode(figure);
    EXPECT_EQ(&figure->poseSource(), shirt);
    EXPECT_EQ(&shirt->poseSource(), figure);
    OxNode::deleteOutOfScene(shirt);
    OxNode::deleteOutOfScene(figure);
}
