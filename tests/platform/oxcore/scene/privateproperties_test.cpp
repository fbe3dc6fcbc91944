// Private properties: owned and stored by their element, driven by links,
// never listed with the element's properties nor grouped for the panes. A
// node's joint frame is held in them.
#include "oxbone.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxpropertygroup.h"
#include "oxpropertygrouptree.h"
#include "oxsamplescene.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"
#include "oxundostackhold.h"

#include "oxtestvec3.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(PrivateProperties, areFoundByNameAndGroupedApartFromTheShownOnes)
{
    OxNode node(QStringLiteral("node"));
    // Count and paths are taken before the add, so the checks hold however many built-in
    // properties a node has.
    const int shown = node.getNumProperties();
    const QStringList shownPaths = node.getPropertyGroups()->getAllPaths();
    auto* secret = new OxFloatProperty(QStringLiteral("secret"));
    secret->setPath(QStringLiteral("Rig/Arm"));
    // Once added, the property belongs to the node, so it is not deleted here.
    ASSERT_EQ(node.addPrivateProperty(secret), OxElement::PropertyAdded);

    EXPECT_EQ(node.getNumProperties(), shown);
    EXPECT_FALSE(node.propertyList().contains(secret));
    EXPECT_EQ(node.findProperty(QStringLiteral("secret")), nullptr);
    EXPECT_EQ(node.getPropertyGroups()->getAllPaths(), shownPaths);
    EXPECT_EQ(node.findPrivateProperty(QStringLiteral("secret")), secret);
    EXPECT_EQ(secret->getOwner(), &node);
    OxPropertyGroup* group = node.getPrivatePropertyGroups()->findChild(QStringLiteral("Rig/Arm"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getProperty(0), secret);

    // A refused property stays the caller's.
    const auto twin = std::make_unique<OxFloatProperty>(QStringLiteral("secret"));
    // get() lends the pointer without giving it up: the refusal leaves the unique_ptr as the owner
    // that deletes it.
    EXPECT_EQ(node.addPrivateProperty(twin.get()), OxElement::PropertyNameExists);
    EXPECT_EQ(node.addPrivateProperty(nullptr), OxElement::PropertyIsNull);
    EXPECT_EQ(node.addProperty(new OxFloatProperty(QStringLiteral("secret"))), OxElement::PropertyAdded)
        << "the two lists keep their names apart";

    // The frame: origin, end point and orientation, three rigging values each.
    OxPropertyGroup* frame = node.getPrivatePropertyGroups()->findChild(QStringLiteral("Joint Frame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getNumProperties(), 9);
    for (int i = 0; i < frame->getNumProperties(); ++i)
        EXPECT_TRUE(frame->getProperty(i)->isRigProperty());
}

TEST(PrivateProperties, travelThroughTheSceneFileWithTheirLinks)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("private.kys"));
    {
        // The written scene ends with this block, so nothing checked after the load can lean on
        // the objects that were saved.
        OxScene scene;
        auto* figure = new OxSkeleton(QStringLiteral("figure"));
        auto* bone = new OxBone(QStringLiteral("bone"));
        figure->addNodeChild(bone);
        auto* secret = new OxFloatProperty(QStringLiteral("secret"), false, false, 0.25f);
        secret->setPath(QStringLiteral("Rig"));
        // The link adds the driver's value times 2 plus 0.5 to the property's own 0.25.
        secret->insertController(new OxERCLink(OxERCLink::DeltaAdd, figure->getXPosControl(), 2.0f, 0.5f));
        bone->addPrivateProperty(secret);
        bone->setOrigin(OxVec3(1, 2, 3));
        // Index 1 is the Y value of the origin, so the figure's X position is added to the bone's
        // stored 2.
        bone->getFrameControl(OxNode::FrameOrigin, 1)
            ->insertController(new OxERCLink(OxERCLink::DeltaAdd, figure->getXPosControl(), 1.0f, 0.0f));
        figure->getXPosControl()->setValue(3.0f);
        scene.addNode(figure);
        ASSERT_TRUE(scene.saveScene(path)) << scene.getLastError().toStdString();
    }
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
    OxNode* bone = oxScene->findNode(QStringLiteral("bone"));
    ASSERT_NE(bone, nullptr);
    auto* secret = qobject_cast<OxFloatProperty*>(bone->findPrivateProperty(QStringLiteral("secret")));
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(secret->getPath(), QStringLiteral("Rig"));
    // The raw value must come back without the link's share; if the driven result were stored, the
    // link would be added to it a second time.
    EXPECT_DOUBLE_EQ(secret->getRawValue(), 0.25);
    // With the driver at 3 this is 0.25 + 6 + 0.5 = 6.75.
    EXPECT_FLOAT_EQ(secret->getValue(), 0.25f + 3.0f * 2.0f + 0.5f);
    EXPECT_EQ(bone->findProperty(QStringLiteral("secret")), nullptr);
    // Y is the stored 2 plus the driver's 3 times 1, which makes 5.
    oxtest::expectNear(bone->getOrigin(), OxVec3(1, 5, 3), 1e-6f);
    // Moving the driver shows that the link works on in the loaded scene and was not just baked
    // into the values: Y falls back to 2.
    oxScene->findNode(QStringLiteral("figure"))->getXPosControl()->setValue(0.0f);
    oxtest::expectNear(bone->getOrigin(), OxVec3(1, 2, 3), 1e-6f);
    oxScene->clear();
}

// The seed scene was written before frames, angles and spheres became
// properties: it loads to the scene it was saved from.
TEST(PrivateProperties, aSceneWrittenBeforeThemLoadsToAnEqualScene)
{
    QTemporaryDir folder;
    OxScene built;
    oxtest::buildSampleScene(built, folder.path());
    // SCENE_SEED_FOLDER has to be defined as a quoted string, since it is joined with the file
    // name as adjacent literals.
    ASSERT_EQ(oxScene->loadScene(QStringLiteral(SCENE_SEED_FOLDER "/sample.kys")), OxScene::Ok)
        << oxScene->getLastError().toStdString();
    // Comparing text dumps makes a failure print the lines that differ, and the objects of the two
    // scenes need not be the same.
    EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), oxtest::dumpScene(built).toStdString());
    oxScene->clear();
}

TEST(JointFrame, settersWriteThePropertiesAsOneUndoStepEach)
{
    OxScene scene;
    auto* bone = new OxBone(QStringLiteral("bone"));
    scene.addNode(bone);
    // Emptied after the node is added, so that the count below covers the held steps alone.
    oxUndoStack->clear();
    OxQuat turn;
    turn.setValue(OxRotationOrder(OxRotationOrder::XYZ), OxVec3(0.3f, -0.4f, 1.2f));
    {
        // While the hold is open the writes of both setters are gathered, and accept() turns them
        // into the single entry counted below.
        OxUndoStackHold hold;
        bone->setOrigin(OxVec3(1, 2, 3));
        bone->setOrientation(turn);
        hold.accept(QStringLiteral("Frame"));
    }
    EXPECT_FLOAT_EQ(bone->getFrameControl(OxNode::FrameOrigin, 2)->getValue(), 3.0f);
    // The control holds degrees while the rotation was given in radians: 1.2 becomes about 68.75.
    EXPECT_NEAR(bone->getFrameControl(OxNode::FrameOrientation, 2)->getValue(), 1.2f * 180.0f / float(M_PI), 1e-4f);
    const OxQuat back = bone->getOrientation();
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1 and either sign passes.
    EXPECT_NEAR(std::abs(back.x * turn.x + back.y * turn.y + back.z * turn.z + back.w * turn.w), 1.0f, 1e-6f);
    ASSERT_EQ(oxUndoStack->count(), 1);
    oxUndoStack->undo();
    // The tolerance is zero because undo has to put back the stored numbers themselves, with no
    // rounding from a second calculation.
    oxtest::expectNear(bone->getOrigin(), OxVec3(), 0.0f);
    EXPECT_FLOAT_EQ(bone->getOrientation().w, 1.0f);
    oxUndoStack->redo();
    oxtest::expectNear(bone->getOrigin(), OxVec3(1, 2, 3), 0.0f);
    // The stack outlives the local scene, so it is emptied while the bone its steps act on still
    // exists.
    oxUndoStack->clear();
}

} // namespace
