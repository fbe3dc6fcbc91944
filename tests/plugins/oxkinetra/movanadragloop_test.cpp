#include <QVector>
#include <gtest/gtest.h>
#include <memory>

#include "movanadragloop.h"
#include "movanamodel.h"
#include "movanatestfigure.h"
#include "oxbone.h"
#include "oxeasyposedata.h"
#include "oxfloatproperty.h"
#include "oxkinetrakeys.h"
#include "oxskeleton.h"

namespace {

// A chain of five bones up the Y axis with its second bone pinned, its tip
// dragged toward a point six units to the side.
class MovanaDrag : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        skeleton.reset(oxtest::buildMovanaFigure(oxtest::movanaChain(5), &bones));
        model.rebuildBodies(skeleton.get());
        qobject_cast<OxEasyPoseData*>(bones[1]->findDataItem(QLatin1String(OxKinetraKeys::PoseDataName)))->setPinned(true);
        model.setLastPickedBone(bones[4]);
        model.prepareDrag(bones[4]);
        loop.setSolver(GetParam());
        target = loop.bonePoint() + OxVec3(6, 0, 0);
    }
    // Mouse steps and then timer steps, each written back.
    void drag(int mouseSteps, int timerSteps)
    {
        for (int s = 0; s < mouseSteps + timerSteps; ++s) {
            loop.step(target, s < mouseSteps);
            loop.writeBackPose(skeleton.get(), bones[4]);
        }
    }

    QVector<OxBone*> bones;
    oxtest::MovanaFigure skeleton;
    MovanaModel model;
    MovanaDragLoop loop{model};
    OxVec3 target;
};

TEST_P(MovanaDrag, TheChainTurnsTowardTheTargetWhileThePinHolds)
{
    const OxVec3 pinned = bones[1]->getWSPos();
    const float before = (target - loop.bonePoint()).length();
    drag(5, 30);
    EXPECT_LT((target - loop.bonePoint()).length(), before / 2) << "solver " << GetParam();
    EXPECT_GT(loop.bonePoint().x, 2.0f);
    EXPECT_LT((bones[1]->getWSPos() - pinned).length(), 0.5f);
    EXPECT_LT(std::abs(bones[0]->getZRotControl()->getValue()), 1.0f);
    // Turning a chain that stands on Y toward +X is a turn about -Z.
    float turn = 0.0f;
    for (int i = 1; i < 5; ++i)
        turn += bones[i]->getZRotControl()->getValue();
    EXPECT_LT(turn, -10.0f);
}

TEST_P(MovanaDrag, ATimerStepKeepsPullingWhileThePointIsFar)
{
    EXPECT_TRUE(loop.step(target, true));
    loop.setNumberOfSteps(0);
    const OxVec3 before = loop.bodyPoint();
    EXPECT_TRUE(loop.step(target, false)); // no world step: always repeated
    EXPECT_LT((loop.bodyPoint() - before).length(), 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Solvers, MovanaDrag,
                         ::testing::Values(int(MovanaDragLoop::QuickSolver), int(MovanaDragLoop::AccurateSolver)));

// A chain of three bones up the Y axis, its tip about to be dragged.
class MovanaDragSolvers : public ::testing::Test {
protected:
    void SetUp() override
    {
        skeleton.reset(oxtest::buildMovanaFigure(oxtest::movanaChain(3), &bones));
        model.rebuildBodies(skeleton.get());
        model.setLastPickedBone(bones[2]);
        model.prepareDrag(bones[2]);
    }

    QVector<OxBone*> bones;
    oxtest::MovanaFigure skeleton;
    MovanaModel model;
    MovanaDragLoop loop{model};
};

TEST_F(MovanaDragSolvers, AnUnknownSolverDoesNotStep)
{
    loop.setSolver(7);
    const OxVec3 start = loop.bodyPoint();
    loop.step(start + OxVec3(5, 0, 0), true);
    EXPECT_LT((loop.bodyPoint() - start).length(), 1e-6f);
}

// When the drag settles, the repeat stops: the point comes within reach.
TEST_F(MovanaDragSolvers, ANearTargetStopsTheRepeat)
{
    EXPECT_FALSE(loop.step(loop.bonePoint() + OxVec3(0.5f, 0, 0), true));
}

} // namespace
