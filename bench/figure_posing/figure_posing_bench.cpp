// Poses a generated figure of 20 bones, each a cylinder of 50,000 vertices
// with a bend (blend angles, falloff spheres, bulges) and a twist, every bone
// bent and twisted, 100 times over all cores (one actor per task), and prints
// the time per pose and vertices per second, with the same figure posed
// rigidly (bending off) as the reference measured in the same run. A number
// as the argument poses that many times on one thread only (for a profiler).

#include "oxbenchapp.h"
#include "oxbenchjointedbone.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxobject.h"
#include "oxposerjoint.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxvertexmesh.h"

#include <QElapsedTimer>
#include <QThreadPool>
#include <QVector>
#include <QtMath>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kBones = 20;
constexpr int kRings = 500;
constexpr int kSegments = 100; // 50,000 vertices a bone
constexpr float kLength = 10.0f;
constexpr float kRadius = 2.0f;
constexpr int kPoses = 100;
int poses = kPoses;

struct Figure {
    std::vector<OxBone*> bones;
    std::vector<OxPoserJoint*> joints;
};

Figure buildFigure()
{
    Figure figure;
    auto* skeleton = new OxSkeleton(QStringLiteral("bench"));
    OxNode* parent = skeleton;
    for (int b = 0; b < kBones; ++b) {
        auto* bone = new OxBone(QStringLiteral("bone%1").arg(b));
        parent->addNodeChild(bone);
        bone->setOrigin(OxVec3(0, kLength * float(b), 0));
        bone->setEndPoint(OxVec3(0, kLength * float(b + 1), 0));
        bone->setObject(makeBenchCylinder(kLength * float(b), kLength, kRadius, kRings, kSegments));
        auto* joint = new OxPoserJoint(QStringLiteral("joint%1").arg(b));
        addBenchJointParams(bone, joint, kLength);
        bone->getObject()->addModifier(joint);
        bone->getZRotControl()->setValue(8.0f);
        bone->getYRotControl()->setValue(20.0f);
        figure.bones.push_back(bone);
        figure.joints.push_back(joint);
        parent = bone;
    }
    oxScene->addNode(skeleton);
    return figure;
}

// Milliseconds for `poses` evaluations of every bone, the bones shared out
// over `threads` workers; a mesh's vertex ranges go to the global pool's idle
// threads but on one thread.
qint64 poseAll(const Figure& figure, int threads)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int poolThreads = pool->maxThreadCount();
    if (threads == 1)
        pool->setMaxThreadCount(1);
    QElapsedTimer timer;
    timer.start();
    for (int pose = 0; pose < poses; ++pose) {
        std::atomic<int> next(0);
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&figure, &next]() {
                for (int b = next++; b < kBones; b = next++)
                    std::unique_ptr<OxVertexMesh>(OxGeomEvaluator::evaluate(*figure.bones[b], 0));
            });
        }
        for (std::thread& worker : workers)
            worker.join();
    }
    const qint64 elapsed = std::max<qint64>(1, timer.elapsed());
    pool->setMaxThreadCount(poolThreads);
    return elapsed;
}

void report(const char* what, qint64 ms, int threads)
{
    const double vertices = double(kBones) * kRings * kSegments * poses;
    std::printf("%s: %.2f ms per pose, %.1f M vertices/s on %d threads\n", what, double(ms) / poses,
                vertices / (double(ms) / 1000.0) / 1e6, threads);
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    const Figure figure = buildFigure();
    if (argc > 1) {
        poses = std::max(1, std::atoi(argv[1]));
        report("through the joints", poseAll(figure, 1), 1);
        return 0;
    }
    const int threads = std::max(1, int(std::thread::hardware_concurrency()));
    std::printf("figure posing: %d bones x %d vertices, %d poses\n", kBones, kRings * kSegments, kPoses);
    const qint64 jointed = poseAll(figure, threads);
    report("through the joints", jointed, threads);
    const qint64 single = poseAll(figure, 1);
    report("through the joints", single, 1);
    for (OxPoserJoint* joint : figure.joints)
        joint->setBending(false);
    const qint64 rigid = poseAll(figure, threads);
    report("rigid reference", rigid, threads);
    std::printf("joints against rigid: %.2fx the time; all cores against one: %.2fx the speed\n", double(jointed) / double(rigid),
                double(single) / double(jointed));
    return 0;
}
