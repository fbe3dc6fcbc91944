/*
 * Drives the posing tool directly through key events, mouse events and its public methods, then
 * reads the results back from the bones' pose data. The fixture builds a four-bone figure and a
 * plain node in the global scene, and the tests change the selection there, because the tool takes
 * the nodes to work on from the scene and not from arguments. Bone 0 and the plain node carry no
 * pose data, so they show how the tool treats nodes it has nothing to store on. The stiffness
 * figures rest on a base of 25, which a factor of 1 stands for.
 */
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVector>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "bonedynamicsfile.h"
#include "movanatestfigure.h"
#include "oxbone.h"
#include "oxeasyposedata.h"
#include "oxeasyposingtool.h"
#include "oxscene.h"
#include "oxskeleton.h"

namespace {

// The tool's operations on the pose data of a figure in the scene, without a
// viewport: b0 (no pose data), b1 .. b3 with pose data, and a plain node.
class MovanaToolOperations : public ::testing::Test {
protected:
    void SetUp() override
    {
        tool = std::make_unique<OxEasyPosingTool>();
        skeleton = oxtest::buildMovanaFigure(oxtest::movanaChain(4), &bones);
        oxScene->addNode(skeleton);
        // Starts at 1 on purpose: bone 0 must stay without pose data, so tests ask about it
        // through the tool and not through data(0).
        for (int i = 1; i < 4; ++i)
            bones[i]->addDataItem(new OxEasyPoseData(bones[i]));
        plain = new OxNode(QStringLiteral("Prop"));
        oxScene->addNode(plain);
    }
    void TearDown() override
    {
        // The scene is global and outlives the fixture, so nodes left here would still be there
        // for the next test.
        oxScene->clear();
        tool.reset();
    }
    // Replaces the selection instead of adding to it, so select({}) leaves nothing selected.
    void select(const QVector<OxNode*>& nodes)
    {
        oxScene->selectAllNodes(false);
        for (OxNode* node : nodes)
            oxScene->selectNode(node);
    }
    OxEasyPoseData* data(int i) const { return OxEasyPoseData::of(bones[i]); }
    void pressKey(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        tool->keyPress(nullptr, &event);
    }

    std::unique_ptr<OxEasyPosingTool> tool;
    OxSkeleton* skeleton = nullptr;
    QVector<OxBone*> bones;
    OxNode* plain = nullptr;
};

TEST_F(MovanaToolOperations, SpaceTogglesEachSelectedBonesPinOnItsOwn)
{
    // The two selected bones start in opposite states. One press must swap them (1 off, 2 on) and
    // a second must swap them back; setting both to one common state would fail here.
    data(1)->setPinned(true);
    select({bones[0], bones[1], bones[2], plain});
    pressKey(Qt::Key_Space);
    EXPECT_FALSE(data(1)->isPinned());
    EXPECT_TRUE(data(2)->isPinned());
    EXPECT_FALSE(data(3)->isPinned()) << "not selected";
    EXPECT_FALSE(tool->isBonePinned(bones[0])) << "no pose data";
    pressKey(Qt::Key_Space);
    EXPECT_TRUE(data(1)->isPinned());
    EXPECT_FALSE(data(2)->isPinned());
}

TEST_F(MovanaToolOperations, ADoubleClickOnEmptySpaceClearsEveryPin)
{
    for (int i = 1; i < 4; ++i)
        tool->setBonePinned(bones[i], true);
    select({});
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The call returns false although it clears the pins.
    EXPECT_FALSE(tool->mouseDoubleClick(nullptr, &click));
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(tool->isBonePinned(bones[i])) << "bone " << i;
}

TEST_F(MovanaToolOperations, StiffnessAndMassApplyOnlyAboveZero)
{
    select({bones[1], bones[2]});
    // The rows run in order on the same bones, so each expects what the rows before it left
    // behind. A stiffness factor is multiplied by 25 (2 gives 50), while a mass is stored as given
    // (3 gives 3). Zero and negative input leave the old value, and the reset brings back
    // stiffness 25 but keeps mass 3.
    const struct {
        const char* name;
        std::function<void()> apply;
        float stiffness;
        float mass;
    } cases[] = {
        {"stiffness 2", [&] { tool->applyStiffness(2.0f); }, 50.0f, 1.0f},
        {"stiffness 0", [&] { tool->applyStiffness(0.0f); }, 50.0f, 1.0f},
        {"stiffness -1", [&] { tool->applyStiffness(-1.0f); }, 50.0f, 1.0f},
        {"mass 3", [&] { tool->applyMass(3.0f); }, 50.0f, 3.0f},
        {"mass 0", [&] { tool->applyMass(0.0f); }, 50.0f, 3.0f},
        {"mass -1", [&] { tool->applyMass(-1.0f); }, 50.0f, 3.0f},
        {"reset", [&] { tool->resetSelectedStiffness(); }, 25.0f, 3.0f},
    };
    for (const auto& c : cases) {
        c.apply();
        for (int i : {1, 2}) {
            EXPECT_EQ(data(i)->getStiffness(), c.stiffness) << c.name << ", bone " << i;
            EXPECT_EQ(data(i)->getMass(), c.mass) << c.name << ", bone " << i;
        }
        EXPECT_EQ(data(3)->getStiffness(), 25.0f) << c.name << ": not selected";
    }
}

TEST_F(MovanaToolOperations, SelectionStiffnessIsTheCommonValueZeroWhenTheyDifferAndMinusOneWithoutData)
{
    // 75 / 25 makes bone 2 report 3, while the untouched bones at 25 report 1. Nodes without pose
    // data are left out of the comparison, so the plain node does not spoil the agreeing row.
    data(2)->setStiffness(75.0f);
    const struct {
        const char* name;
        QVector<OxNode*> selection;
        float expected;
    } cases[] = {
        {"no pose data", {bones[0], plain}, -1.0f},
        {"nothing selected", {}, -1.0f},
        {"one bone", {bones[2]}, 3.0f},
        {"agreeing", {bones[1], bones[3], plain}, 1.0f},
        {"differing", {bones[1], bones[2]}, 0.0f},
    };
    for (const auto& c : cases) {
        select(c.selection);
        EXPECT_EQ(tool->selectionStiffness(), c.expected) << c.name;
    }
}

TEST_F(MovanaToolOperations, ShiftSwitchesTheGizmoOnAndOffButLeavesTheBoneAxesGizmo)
{
    const struct {
        int from;
        int to;
    } cases[] = {{OxEasyPosingTool::NoGizmo, OxEasyPosingTool::WorldGizmo},
                 {OxEasyPosingTool::WorldGizmo, OxEasyPosingTool::NoGizmo},
                 {OxEasyPosingTool::BoneGizmo, OxEasyPosingTool::BoneGizmo}};
    for (const auto& c : cases) {
        tool->setGizmo(c.from);
        pressKey(Qt::Key_Shift);
        EXPECT_EQ(tool->getGizmo(), c.to) << "from " << c.from;
    }
}

TEST_F(MovanaToolOperations, TheToolIsTheCurrentOneAndOwnsTheLibraryTable)
{
    EXPECT_EQ(OxEasyPosingTool::current(), tool.get());
    EXPECT_NE(BoneDynamicsFile::instance(), nullptr);
    // Only the skeleton is selected, so the reset has to reach bone 1 through the figure and not
    // through the bone's own selection.
    select({skeleton});
    data(1)->setStiffness(5.0f);
    tool->resetFigureStiffness();
    EXPECT_EQ(data(1)->getStiffness(), 25.0f);
    // Destroying the tool must clear both global pointers. TearDown resets the same pointer again,
    // which does nothing once it is empty.
    tool.reset();
    EXPECT_EQ(OxEasyPosingTool::current(), nullptr);
    EXPECT_EQ(BoneDynamicsFile::instance(), nullptr);
}

} // namespace
