// Times one drag step of the physics posing tool (five world steps with the
// joint updates, then the write-back to the bones) on a generated figure of
// 70 bones: a spine with a head, two arms with five four-joint fingers and
// two legs with toes, both feet pinned, the right hand dragged in a circle.
// The goal: a step within the 10 ms of the tool's repeat timer, which the
// ratio printed sets it against.

#include <QElapsedTimer>
#include <QVector>
#include <cmath>
#include <cstdio>
#include <memory>

#include "movanadragloop.h"
#include "movanamodel.h"
#include "oxbone.h"
#include "oxeasyposedata.h"
#include "oxkinetrakeys.h"
#include "oxobject.h"
#include "oxskeleton.h"

namespace {

constexpr double TimerBudgetMs = 10.0;
constexpr int Steps = 300;

class FigureBuilder {
public:
    explicit FigureBuilder(OxSkeleton* skeleton) : m_skeleton(skeleton) {}

    OxBone* add(OxNode* parent, const QString& label, const OxVec3& origin)
    {
        auto* bone = new OxBone(label);
        bone->setLabel(label);
        bone->setObject(new OxObject(label));
        bone->setOrigin(origin, false);
        (parent ? parent : m_skeleton)->addNodeChild(bone);
        m_bones << bone;
        return bone;
    }
    // A chain of `count` bones from `start`, `step` apart; returns its last bone.
    OxBone* chain(OxNode* parent, const QString& label, OxVec3 start, const OxVec3& step, int count)
    {
        for (int i = 0; i < count; ++i, start = start + step)
            parent = add(parent, QStringLiteral("%1%2").arg(label).arg(i), start);
        return static_cast<OxBone*>(parent);
    }
    const QVector<OxBone*>& bones() const { return m_bones; }

private:
    OxSkeleton* m_skeleton;
    QVector<OxBone*> m_bones;
};

// 70 bones; returns the feet in `feet` and the right hand in `hand`.
void buildFigure(FigureBuilder& b, QVector<OxBone*>& feet, OxBone*& hand)
{
    OxBone* hip = b.add(nullptr, QStringLiteral("hip"), OxVec3(0, 100, 0));
    OxBone* chest = b.chain(hip, QStringLiteral("spine"), OxVec3(0, 105, 0), OxVec3(0, 8, 0), 4);
    OxBone* head = b.chain(chest, QStringLiteral("neck"), OxVec3(0, 140, 0), OxVec3(0, 8, 0), 2);
    b.add(head, QStringLiteral("rEye"), OxVec3(-3, 160, 5));
    b.add(head, QStringLiteral("lEye"), OxVec3(3, 160, 5));
    b.add(head, QStringLiteral("jaw"), OxVec3(0, 152, 3));
    for (int side : {-1, 1}) {
        const QString s = side < 0 ? QStringLiteral("r") : QStringLiteral("l");
        OxBone* arm = b.chain(chest, s + QStringLiteral("Arm"), OxVec3(side * 8.0f, 135, 0), OxVec3(side * 12.0f, 0, 0), 4);
        for (int f = 0; f < 5; ++f)
            b.chain(arm, s + QStringLiteral("Finger%1_").arg(f), OxVec3(side * 60.0f, 135, float(f - 2)),
                    OxVec3(side * 2.0f, 0, 0), 4);
        OxBone* foot = b.chain(hip, s + QStringLiteral("Leg"), OxVec3(side * 8.0f, 95, 0), OxVec3(0, -22, 0), 4);
        b.chain(foot, s + QStringLiteral("Toe"), OxVec3(side * 8.0f, 5, 5), OxVec3(0, 0, 3), 2);
        feet << foot;
        if (side < 0)
            hand = arm;
    }
}

} // namespace

int main()
{
    auto skeleton = std::make_unique<OxSkeleton>(QStringLiteral("Figure"));
    FigureBuilder builder(skeleton.get());
    QVector<OxBone*> feet;
    OxBone* hand = nullptr;
    buildFigure(builder, feet, hand);

    MovanaModel model;
    model.rebuildBodies(skeleton.get());
    for (OxBone* foot : feet)
        qobject_cast<OxEasyPoseData*>(foot->findDataItem(QLatin1String(OxKinetraKeys::PoseDataName)))->setPinned(true);
    model.setLastPickedBone(hand);
    model.prepareDrag(hand);
    MovanaDragLoop loop(model);
    const OxVec3 start = loop.bonePoint();

    QElapsedTimer timer;
    timer.start();
    for (int s = 0; s < Steps; ++s) {
        const float angle = float(s) * 0.05f;
        const OxVec3 target = start + OxVec3(20.0f * std::cos(angle) - 20.0f, 20.0f * std::sin(angle), 0.0f);
        loop.step(target, true);
        loop.writeBackPose(skeleton.get(), hand);
    }
    const double msPerStep = double(timer.nsecsElapsed()) / 1e6 / Steps;
    std::printf("figure: %d bones, %d bodies, %d world steps of %.2f per drag step\n", builder.bones().size(), model.bodyCount(),
                loop.numberOfSteps(), double(loop.stepSize()));
    std::printf("drag step: %.3f ms; ratio to the %.0f ms timer budget: %.3f (goal below 1)\n", msPerStep, TimerBudgetMs,
                msPerStep / TimerBudgetMs);
    return 0;
}
