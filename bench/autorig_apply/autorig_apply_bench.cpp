// Skins an item of 100,000 vertices, each bound to four of 60 bones, through
// the auto-rigger's modifier, and prints the time per apply with the ratio to
// posing a figure bone of the same vertex count through its joint (bend and
// twist) in the same run, both on one thread.

#include "oxautoriggermodifier.h"
#include "oxbenchapp.h"
#include "oxbenchjointedbone.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxobject.h"
#include "oxplugin.h"
#include "oxposerjoint.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxvertexmesh.h"
#include "storedrig.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>
#include <memory>

extern "C" OxPlugin* getPluginDefinition();

namespace {

constexpr int kBones = 60;
constexpr int kRings = 1000;
constexpr int kSegments = 100; // 100,000 vertices
constexpr float kBoneLength = 1.0f;
constexpr int kRuns = 20;

// A chain of bones up the Y axis, each bent a little.
OxSkeleton* buildChain(QList<OxBone*>& bones)
{
    auto* skeleton = new OxSkeleton(QStringLiteral("chain"));
    OxNode* parent = skeleton;
    for (int b = 0; b < kBones; ++b) {
        auto* bone = new OxBone(QStringLiteral("link%1").arg(b));
        bone->setOrigin(OxVec3(0, kBoneLength * float(b), 0));
        bone->setEndPoint(OxVec3(0, kBoneLength * float(b + 1), 0));
        parent->addNodeChild(bone);
        bones.append(bone);
        parent = bone;
    }
    oxScene->addNode(skeleton);
    return skeleton;
}

// Each ring bound to the four bones around its height, nearer ones heavier.
oxtest::StoredBindings chainBindings()
{
    oxtest::StoredBindings bindings;
    for (int r = 0; r < kRings; ++r) {
        const float y = kBones * kBoneLength * float(r) / float(kRings - 1);
        const int nearest = std::min(kBones - 1, int(y / kBoneLength));
        QVector<QPair<int, double>> ring;
        for (int offset = -1; offset <= 2; ++offset) {
            const int bone = std::clamp(nearest + offset, 0, kBones - 1);
            ring.append({bone, 1.0 / (1.0 + std::abs(offset))});
        }
        for (int s = 0; s < kSegments; ++s)
            bindings[r * kSegments + s] = ring;
    }
    return bindings;
}

// The rigged item, stored and read back as scenes bring it.
OxAutoRiggerModifier* loadRiggedItem(const QString& folder)
{
    QList<OxBone*> bones;
    OxSkeleton* skeleton = buildChain(bones);
    auto* item = new OxNode(QStringLiteral("item"));
    item->setObject(makeBenchCylinder(0.0f, kBones * kBoneLength, 0.5f, kRings, kSegments));
    oxScene->addNode(item);
    oxtest::RigRecord record;
    record.bones = bones;
    for (OxBone* bone : qAsConst(bones))
        record.bindMatrices.append(bone->getWSTransform());
    record.baseMatrix = item->getWSTransform();
    record.skeleton = skeleton;
    record.target = item;
    record.shapeName = item->getObject()->getShape(0)->getName();
    record.bindings = chainBindings();
    item->getObject()->addModifier(new oxtest::StoredRig(record));
    const QString path = folder + QStringLiteral("/rig.kys");
    if (!oxScene->saveScene(path) || (oxScene->clear(), oxScene->loadScene(path)) != OxScene::Ok)
        return nullptr;
    OxNode* loaded = oxScene->findNode(QStringLiteral("item"));
    return qobject_cast<OxAutoRiggerModifier*>(loaded->getObject()->findModifier(QStringLiteral("OxAutoRiggerModifier")));
}

// Milliseconds per call of `run`, over kRuns calls.
template <class Run> double msPerRun(Run run)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRuns; ++i)
        run();
    return double(std::max<qint64>(1, timer.elapsed())) / kRuns;
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    app.registerPlugin(getPluginDefinition());
    QTemporaryDir folder;
    OxAutoRiggerModifier* modifier = loadRiggedItem(folder.path());
    if (!modifier) {
        std::fprintf(stderr, "the rigged item did not load\n");
        return 1;
    }
    QList<OxBone*> bones;
    modifier->getBindSkeleton()->getAllBones(bones);
    for (OxBone* bone : qAsConst(bones))
        bone->getZRotControl()->setValue(2.0f);
    const OxNode& item = *modifier->getTargetNode();
    std::unique_ptr<OxVertexMesh> mesh(item.getObject()->getGeometry()->clone());
    const double skinning = msPerRun([&] { modifier->apply(*mesh, item, 0); });

    // The reference: one figure bone of the same size posed through its joint.
    auto* figure = new OxSkeleton(QStringLiteral("figure"));
    auto* bone = new OxBone(QStringLiteral("arm"));
    figure->addNodeChild(bone);
    bone->setEndPoint(OxVec3(0, 10.0f, 0));
    bone->setObject(makeBenchCylinder(0.0f, 10.0f, 2.0f, kRings, kSegments));
    auto* joint = new OxPoserJoint(QStringLiteral("joint"));
    addBenchJointParams(bone, joint, 10.0f);
    bone->getObject()->addModifier(joint);
    bone->getZRotControl()->setValue(8.0f);
    bone->getYRotControl()->setValue(20.0f);
    oxScene->addNode(figure);
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    const double posing = msPerRun([&] { std::unique_ptr<OxVertexMesh>(OxGeomEvaluator::evaluate(*bone, 0)); });

    std::printf("auto-rig apply: %d vertices x 4 bindings over %d bones\n", kRings * kSegments, kBones);
    std::printf("skinning: %.2f ms per apply\n", skinning);
    std::printf("joint posing of the same size: %.2f ms per pose\n", posing);
    std::printf("skinning against joint posing: %.2fx the time\n", skinning / posing);
    return 0;
}
