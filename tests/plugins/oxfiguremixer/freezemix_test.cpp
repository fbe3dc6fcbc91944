// A real mix of three arms, posed and frozen: the frozen figure keeps its
// shape without anything of the mix, and the mixed arms stay as they were.
#include "oxarmfigure.h"
#include "oxbone.h"
#include "oxerclink.h"
#include "oxfiguremixer.h"
#include "oxfiguremixerfreeze.h"
#include "oxfiguremixerhub.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxgeomsourcefiledata.h"
#include "oxmixproperties.h"
#include "oxmodifier.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxsourcefiledata.h"
#include "oxtestfolder.h"
#include "oxvertexmesh.h"

#include <QList>
#include <gtest/gtest.h>
#include <memory>

namespace {

using oxtest::ArmFigure;

// The posed world-space meshes of the figure's bones, in bone order.
QList<QVector<OxVec3>> posedMeshes(const OxSkeleton* skeleton)
{
    // The bones come in the same order for the same figure, so two results can be compared index
    // by index.
    QList<OxBone*> bones;
    skeleton->getAllBones(bones);
    QList<QVector<OxVec3>> meshes;
    for (const OxBone* bone : qAsConst(bones)) {
        const std::unique_ptr<OxVertexMesh> mesh(OxGeomEvaluator::evaluate(*bone, oxScene->getTime()));
        QVector<OxVec3> vertices;
        // A bone without a mesh gives an empty list instead of being skipped, which keeps the
        // later bones at their indices.
        for (int i = 0; mesh && i < mesh->getNumVertices(); ++i)
            vertices << mesh->getVertex(i);
        meshes << vertices;
    }
    return meshes;
}

void expectSameMeshes(const QList<QVector<OxVec3>>& actual, const QList<QVector<OxVec3>>& expected, float tolerance)
{
    // The sizes are asserted first because the loops index both lists by the length of `actual`.
    ASSERT_EQ(actual.size(), expected.size());
    for (int b = 0; b < actual.size(); ++b) {
        ASSERT_EQ(actual[b].size(), expected[b].size()) << "bone " << b;
        for (int v = 0; v < actual[b].size(); ++v)
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_NEAR(actual[b][v][axis], expected[b][v][axis], tolerance) << "bone " << b << " vertex " << v;
    }
}

// What of the mix a figure still holds: its hub, the switches, "__" items,
// and links driven from outside the figure.
QStringList mixLeftovers(const OxSkeleton* skeleton)
{
    // The leftovers are returned as text, so a failed comparison with an empty list names what
    // remained.
    QStringList found;
    if (skeleton->findDataItem(QLatin1String(OxFigureMixerHub::kDataName)))
        found << QStringLiteral("hub");
    // The skeleton is put in by hand so that its own properties are searched along with those of
    // the nodes below it.
    QList<OxNode*> nodes{const_cast<OxSkeleton*>(skeleton)};
    skeleton->getNodeChildren(nodes, true);
    for (const OxNode* node : qAsConst(nodes)) {
        QList<OxProperty*> properties = node->propertyList() + node->privatePropertyList();
        if (const OxObject* object = node->getObject())
            for (int i = 0; i < object->getNumModifiers(); ++i) {
                const OxModifier* modifier = object->getModifier(i);
                if (modifier->getName().startsWith(QLatin1String("__")))
                    found << modifier->getName();
                // Properties of modifiers join those of the node, so the one loop below also
                // covers morph channels and joint parameters.
                properties += modifier->propertyList();
            }
        for (const OxProperty* property : qAsConst(properties)) {
            if (property->getName().startsWith(QLatin1String("__")) ||
                property->getName().startsWith(QLatin1String("WeightMapSwitch")))
                found << node->getName() + QLatin1Char('.') + property->getName();
            for (const OxPropertyController* controller : property->controllerList()) {
                const auto* link = qobject_cast<const OxERCLink*>(controller);
                // The driver is a property, so the node that owns it has to be found before its
                // figure can be told. A link without a property has no driver and is passed over.
                const OxNode* driverNode = link && link->getProperty() ? findControlNode(link->getProperty()) : nullptr;
                // A link driven by a bone of B, for example, would tie the frozen figure to an arm
                // it no longer needs. Links within the figure may stay.
                if (driverNode && driverNode->getSkeleton() != skeleton)
                    found << property->getName() + QStringLiteral(" <- ") + driverNode->getName();
            }
        }
    }
    return found;
}

class FreezeMix : public ::testing::Test {
protected:
    void TearDown() override { oxScene->clear(); }
};

TEST_F(FreezeMix, aFrozenMixKeepsItsPosedShapeAsAPlainFigure)
{
    // One `parts` is changed between the constructions, so the smile morph and weight maps set
    // first hold for all three arms, while radius and smile differ in B and C.
    ArmFigure::Parts parts;
    parts.smileMorph = true;
    parts.weightMaps = true;
    ArmFigure a(QStringLiteral("A"), parts);
    parts.radius = 2.5f;
    parts.smile = 2.0f;
    ArmFigure b(QStringLiteral("B"), parts);
    parts.radius = 1.5f;
    parts.smile = 0.5f;
    ArmFigure c(QStringLiteral("C"), parts);
    // The two source records are added before the mix, one on the skeleton and one on the
    // forearm's shape, so the test can see whether the freeze marks both as changed.
    auto* source = new OxSourceFileData(QStringLiteral("/content/A.cr2"));
    a.skeleton->addDataItem(source);
    auto* geometrySource = new OxGeomSourceFileData(QStringLiteral("/content/A.obj"), QStringLiteral("forearm"));
    a.forearm->getObject()->getCurrentShape()->addDataItem(geometrySource);
    // These are the shapes of B and C before the mix touches anything, which makes them the
    // measure for arms that must stay as they were.
    const QList<QVector<OxVec3>> mixedB = posedMeshes(b.skeleton);
    const QList<QVector<OxVec3>> mixedC = posedMeshes(c.skeleton);

    OxFigureMixer::mixFigures(a.skeleton, {b.skeleton, c.skeleton});
    auto* hub = qobject_cast<OxFigureMixerHub*>(a.skeleton->findDataItem(QLatin1String(OxFigureMixerHub::kDataName)));
    ASSERT_NE(hub, nullptr);
    // The base counts as well, so two mixed arms give three controls.
    ASSERT_EQ(hub->getNumControls(), 3);
    // Set past the hub, which would rescale the others at each step.
    const float weights[] = {0.2f, 0.3f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        OxFloatProperty* control = hub->getControl(i);
        // `blockSignals` returns the earlier state, which is put back after the value is set. The
        // three weights sum to one, as the hub would keep them.
        const bool blocked = control->blockSignals(true);
        control->setValue(weights[i]);
        control->blockSignals(blocked);
    }
    // Mix type 1: the blended joint parameters bend the mix alone. At type 0
    // the copied weight maps bend it, which a freeze drops for the base's
    // own map 0.
    if (auto* mixType = qobject_cast<OxNumericProperty*>(a.skeleton->findProperty(QStringLiteral("WeightMapSwitch"))))
        mixType->setDoubleValue(1);
    // The bend and the smile take the figure out of its rest pose, so the comparison covers joints
    // and morphs as well as the base shape.
    a.forearm->getZRotControl()->setValue(60.0f);
    if (auto* dial = qobject_cast<OxFloatProperty*>(a.forearm->findProperty(QStringLiteral("Smile"))))
        dial->setValue(0.7f);
    // The snapshot has to be taken after posing and before the freeze. It holds copied vertices,
    // so it outlives the scene it came from.
    const QList<QVector<OxVec3>> mixed = posedMeshes(a.skeleton);

    OxFigureMixerFreeze::freeze(a.skeleton, hub, QStringLiteral("Frozen"));
    EXPECT_EQ(a.skeleton->getName(), QStringLiteral("Frozen"));
    EXPECT_EQ(mixLeftovers(a.skeleton), QStringList());
    // The frozen geometry is computed anew and may differ by rounding, so this comparison has a
    // tolerance. B and C are compared with none, since nothing may touch them.
    expectSameMeshes(posedMeshes(a.skeleton), mixed, 1e-4f);
    EXPECT_TRUE(source->isGeometryChanged());
    EXPECT_TRUE(geometrySource->isGeometryChanged());
    expectSameMeshes(posedMeshes(b.skeleton), mixedB, 0.0f);
    expectSameMeshes(posedMeshes(c.skeleton), mixedC, 0.0f);

    OxTestFolder folder;
    const QString path = folder.filePath("frozen.kys");
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    // This ends the life of the three arms and both source records, so everything below is looked
    // up again by name in the loaded scene.
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
    const ArmFigure loaded = ArmFigure::find(QStringLiteral("Frozen"));
    ASSERT_NE(loaded.skeleton, nullptr);
    EXPECT_EQ(mixLeftovers(loaded.skeleton), QStringList());
    // The loaded figure is measured against the snapshot from before the freeze, so losses in the
    // freeze and in the file can't hide each other.
    expectSameMeshes(posedMeshes(loaded.skeleton), mixed, 1e-4f);
    const auto* loadedSource = qobject_cast<OxSourceFileData*>(loaded.skeleton->findDataItem(QStringLiteral("SourceFileData")));
    ASSERT_NE(loadedSource, nullptr);
    // The changed mark has to survive the file too, on the skeleton's record here and on the
    // shape's below.
    EXPECT_TRUE(loadedSource->isGeometryChanged());
    const auto* loadedGeometry = qobject_cast<OxGeomSourceFileData*>(
        loaded.forearm->getObject()->getCurrentShape()->findDataItem(QStringLiteral("GeomSourceFileData")));
    ASSERT_NE(loadedGeometry, nullptr);
    EXPECT_TRUE(loadedGeometry->isGeometryChanged());
}

} // namespace
