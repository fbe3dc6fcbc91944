/*
 * Sends figures through export and import and compares what comes back with what was there.
 * RiggedFigure supplies a figure with joints, a weld, an IK chain and linked channels, and
 * posedVertices records how it deforms as plain values. Those values have to be taken before the
 * scene is cleared, since the original nodes do not survive that. Our own profile must restore the
 * whole figure, while the generic profile and a file from another program must give one plain
 * mesh. The last test does the same round trip for a deformer driven by another node.
 */
#include "colladafigurescene.h"
#include "colladaimportfixture.h"
#include "oxbone.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxposerbendparam.h"
#include "oxposerikchain.h"
#include "oxposerikchains.h"
#include "oxposerjoint.h"
#include "oxposertwistparam.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxvertexmesh.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenzone.h"
#include "oxweld.h"

#include <QMap>
#include <QProcess>
#include <memory>

namespace {

// Poses of the chest: bends about Z of 0, 45 and 90 degrees, then a twist about Y.
const OxVec3 kPoses[] = {OxVec3(0, 0, 0), OxVec3(0, 0, 45), OxVec3(0, 0, 90), OxVec3(0, 30, 0)};

// One vertex at rest and in each pose. The index into posed is the index into kPoses, so the two
// array sizes must stay equal.
struct PosedVertex {
    OxVec3 rest;
    OxVec3 posed[4];
};

// Sets all three channels, so a pose fully replaces the one before and nothing adds up from pose
// to pose.
void pose(OxNode* chest, const OxVec3& degrees)
{
    chest->getXRotControl()->setValue(degrees.x);
    chest->getYRotControl()->setValue(degrees.y);
    chest->getZRotControl()->setValue(degrees.z);
}

// Every vertex of each bone's shape with where the core poses it.
QMap<QString, QVector<PosedVertex>> posedVertices(OxSkeleton* figure)
{
    // The result holds copies keyed by bone name and no pointers into the scene. It can therefore
    // be compared after the scene has been cleared and loaded again.
    QMap<QString, QVector<PosedVertex>> bones;
    QList<OxNode*> nodes;
    figure->getNodeChildren(nodes, true);
    // The figure must have a bone named chest, as it is posed below without a null check.
    OxNode* chest = figure->findNodeChild(QStringLiteral("chest"), true);
    for (OxNode* node : qAsConst(nodes)) {
        const OxShape* shape = node->getObject() ? node->getObject()->getCurrentShape() : nullptr;
        const OxVertexMesh* rest = shape ? shape->getGeometry() : nullptr;
        // Nodes without a mesh get no entry, so the map's keys are the bones that carry geometry.
        if (!rest)
            continue;
        QVector<PosedVertex>& vertices = bones[node->getName()];
        vertices.resize(rest->getNumVertices());
        for (int i = 0; i < rest->getNumVertices(); ++i)
            vertices[i].rest = rest->getVerticesPtr()[i];
        for (int p = 0; p < 4; ++p) {
            pose(chest, kPoses[p]);
            // The caller owns the evaluated mesh, and the unique_ptr frees it after each pose. A
            // null result is skipped by the loop condition below.
            std::unique_ptr<OxVertexMesh> posed(OxGeomEvaluator::evaluate(*node, 0));
            for (int i = 0; posed && i < posed->getNumVertices() && i < vertices.size(); ++i)
                vertices[i].posed[p] = posed->getVerticesPtr()[i];
        }
        // Back to rest, so that an export made after this call writes the figure unposed.
        pose(chest, OxVec3());
    }
    return bones;
}

// The figure of the export tests with a bending and twisting chest, a weld,
// an IK chain, a morph driven by the hip's X rotation and the chest's Y
// rotation following the hip's.
struct RiggedFigure : ColladaFigureScene {
    // Builds on the base scene's default arguments, which must include the Breathe morph on the
    // chest, because it is looked up and used below.
    RiggedFigure()
    {
        hip->setEndPoint(OxVec3(0, 1, 0));
        chest->setEndPoint(OxVec3(0, 2, 0));
        ColladaFigureScene::addTwist(chest, hip);
        // addTwist has just put the chest's first parameter in place, so index 0 is the twist. The
        // bend is added after it.
        twist = qobject_cast<OxPoserTwistParam*>(OxPoserJoint::findJoint(chest)->getParam(0));
        twist->setStart(0.25f);
        twist->setEnd(0.75f);
        twist->setApplyBlend(true);
        // Driven by the chest's own Z rotation, where the twist is driven by the hip. The round
        // trip thus covers a driver on the same bone and one on another.
        auto* bend = new OxPoserBendParam(chest->getZRotControl(), OxPoserJointParam::ZAxis);
        bend->setObjectName(QStringLiteral("bend"));
        // The bend poses of 45 and 90 degrees lie on both sides of the outer limit of 60.
        bend->setAngles(-60, -20, 20, 60, true);
        bend->setApplyBulges(true);
        bend->setPosLeftBulge(0.5f);
        OxPoserJoint::findJoint(chest)->addJointParam(bend);
        figure->addWeld(new OxWeld(hip, chest));
        auto* chains = new OxPoserIKChains;
        auto* chain = new OxPoserIKChain;
        chain->setLabel(QStringLiteral("Spine"));
        chain->setActive(true);
        chain->setGoal(chest);
        chain->addLink(hip, 0.5f);
        chain->addLink(chest, 1.0f);
        chains->addChain(chain);
        figure->addDataItem(chains);
        morph = qobject_cast<OxMorph*>(chest->getObject()->findModifier(QStringLiteral("Breathe")));
        // The channel follows the hip's X rotation with a factor of 0.1. The poses leave the hip
        // alone, so this link is checked by its properties and not by the deformed vertices.
        morph->getValueChannel()->insertController(new OxERCLink(OxERCLink::DeltaAdd, hip->getXRotControl(), 0.1f, 0));
        chest->getYRotControl()->linkTo(hip->getYRotControl());
    }
    OxPoserTwistParam* twist;
    OxMorph* morph;
};

class ColladaFigureRoundTripTest : public ColladaImportFixture {};

TEST_F(ColladaFigureRoundTripTest, OwnProfileRestoresTheFigure)
{
    RiggedFigure original;
    // Taken before the export, while the original still exists. Nothing may use the members of
    // original after the clear below.
    const QMap<QString, QVector<PosedVertex>> before = posedVertices(original.figure);
    // QMap sorts its keys, which is why chest comes before hip here.
    ASSERT_EQ(before.keys(), (QStringList{QStringLiteral("chest"), QStringLiteral("hip")}));
    // The poses move the chest: the comparison below is not one of rest positions.
    EXPECT_GT((before[QStringLiteral("chest")][2].posed[2] - before[QStringLiteral("chest")][2].posed[0]).length(), 0.1f);
    OxFileIOSettings options = profileOptions(OxOXACOLLADAExporter::OXACollada);
    const QString file = filePath(QStringLiteral("figure.dae"));
    ASSERT_EQ(OxOXACOLLADAExporter().write(file, &options), 0U);
    // Empties the scene, so that the lookups by name below can find only imported nodes.
    oxScene->clear();
    ASSERT_EQ(importFile(file), 0U);

    auto* figure = qobject_cast<OxSkeleton*>(node(QStringLiteral("Fig")));
    ASSERT_TRUE(figure);
    EXPECT_TRUE(figure->isRootNode());
    auto* hip = qobject_cast<OxBone*>(node(QStringLiteral("hip")));
    auto* chest = qobject_cast<OxBone*>(node(QStringLiteral("chest")));
    ASSERT_TRUE(hip && chest);
    EXPECT_EQ(hip->getNodeParent(), figure);
    EXPECT_EQ(chest->getNodeParent(), hip);

    OxPoserJoint* joint = OxPoserJoint::findJoint(chest);
    ASSERT_TRUE(joint);
    ASSERT_EQ(joint->getNumParams(), 2);
    auto* twist = qobject_cast<OxPoserTwistParam*>(joint->findJointParam(QStringLiteral("twist")));
    auto* bend = qobject_cast<OxPoserBendParam*>(joint->findJointParam(QStringLiteral("bend")));
    ASSERT_TRUE(twist && bend);
    // Drivers are compared by address. They must be resolved to channels of the newly made bones,
    // not just carry the right name.
    EXPECT_EQ(twist->getDriver(), hip->getXRotControl());
    // Lengths are converted to the document's unit and back, so they are compared with a
    // tolerance.
    EXPECT_NEAR(twist->getStart(), 0.25f, 1e-5);
    EXPECT_NEAR(twist->getEnd(), 0.75f, 1e-5);
    EXPECT_TRUE(twist->applyBlend());
    EXPECT_EQ(bend->getDriver(), chest->getZRotControl());
    EXPECT_EQ(bend->getAxis(), int(OxPoserJointParam::ZAxis));
    EXPECT_NEAR(bend->getStaticA(), -60.0f, 1e-5);
    EXPECT_NEAR(bend->getStaticD(), 60.0f, 1e-5);
    EXPECT_NEAR(bend->getPosLeftBulge(), 0.5f, 1e-5);

    ASSERT_EQ(figure->getNumWelds(), 1);
    EXPECT_EQ(figure->getWeld(0)->getWeldBone(), hip);
    EXPECT_EQ(figure->getWeld(0)->getTargetBone(), chest);
    auto* chains = qobject_cast<OxPoserIKChains*>(figure->findDataItem(QStringLiteral("PoserIKChains")));
    ASSERT_TRUE(chains);
    ASSERT_EQ(chains->getNumChains(), 1);
    EXPECT_EQ(chains->getChain(0)->getGoal(), chest);
    EXPECT_EQ(chains->getChain(0)->getNumLinks(), 2);

    auto* morph = qobject_cast<OxMorph*>(chest->getObject()->findModifier(QStringLiteral("Breathe")));
    ASSERT_TRUE(morph);
    // A single controller, so the link was neither dropped nor added twice.
    ASSERT_EQ(morph->getValueChannel()->getNumControllers(), 1);
    auto* link = qobject_cast<OxERCLink*>(morph->getValueChannel()->getController(0));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->getProperty(), hip->getXRotControl());
    EXPECT_FLOAT_EQ(link->getScalar(), 0.1f);
    // This is a direct link from one channel to another, stored apart from the controllers that
    // the morph uses.
    EXPECT_EQ(chest->getYRotControl()->getLinkProperty(), hip->getYRotControl());

    const QMap<QString, QVector<PosedVertex>> after = posedVertices(figure);
    ASSERT_EQ(after.keys(), before.keys());
    for (auto bone = before.begin(); bone != before.end(); ++bone) {
        for (const PosedVertex& vertex : *bone) {
            // Vertices are paired by rest position, because the import need not keep their order.
            // One that moved by 1e-4 or more at rest has no partner and fails the assertion.
            const PosedVertex* match = nullptr;
            for (const PosedVertex& candidate : after[bone.key()]) {
                if ((candidate.rest - vertex.rest).length() < 1e-4f)
                    match = &candidate;
            }
            ASSERT_TRUE(match) << qPrintable(bone.key());
            for (int p = 0; p < 4; ++p)
                EXPECT_LT((match->posed[p] - vertex.posed[p]).length(), 1e-3f) << qPrintable(bone.key()) << " pose " << p;
        }
    }

    // Exported again, the figure gives a valid document that reads back the same.
    const int nodes = oxScene->getNumNodes();
    ASSERT_TRUE(exportValidatedAndImport(QStringLiteral("figure-again.dae"), options));
    // The same tree: the export's wrapper of the roots does not come back as a node.
    EXPECT_EQ(oxScene->getNumNodes(), nodes);
    EXPECT_EQ(oxScene->getSkeletonList().size(), 1);
    // Bone names alone are compared here. The shape and the poses were already checked after the
    // first round.
    EXPECT_EQ(posedVertices(oxScene->getSkeletonList().first()).keys(), before.keys());
}

TEST_F(ColladaFigureRoundTripTest, OtherProfileGivesOnePlainNodeWithAMorphPerTarget)
{
    RiggedFigure original;
    OxFileIOSettings options = profileOptions(OxOXACOLLADAExporter::GenericCollada);
    // Writes full morph targets. This profile has no sparse form that the importer is asked to
    // read back here.
    options.setBoolValue(QStringLiteral("SparseMorphs"), false);
    // Every morph, not only those of the options frame's list.
    options.setBoolValue(QStringLiteral("UseModifierLists"), false);
    const QString file = filePath(QStringLiteral("figure1.dae"));
    ASSERT_EQ(OxOXACOLLADAExporter().write(file, &options), 0U);
    oxScene->clear();
    ASSERT_EQ(importFile(file), 0U);

    EXPECT_TRUE(oxScene->getSkeletonList().isEmpty());
    const QList<OxNode*> meshes = shapedNodes();
    ASSERT_EQ(meshes.size(), 1);
    OxObject* object = meshes[0]->getObject();
    // Both bones' triangles, their seam vertex welded into one.
    EXPECT_EQ(object->getCurrentShape()->getGeometry()->getNumVertices(), 5);
    // The figure has one morph, and it must come back as the node's one modifier.
    ASSERT_EQ(object->getNumModifiers(), 1);
    EXPECT_TRUE(qobject_cast<OxMorph*>(object->getModifier(0)));
}

TEST_F(ColladaFigureRoundTripTest, AnotherProgramsSkinnedMeshComesInAsOnePlainNode)
{
    const QString source = QStringLiteral("/usr/share/assimp/models/SMD/WusonSMD.smd");
    // The model is part of a separately installed package, so the test is skipped without it and
    // does not count as failed.
    if (!QFileInfo::exists(source))
        GTEST_SKIP() << "assimp-testmodels is not installed";
    const QString file = filePath(QStringLiteral("wuson.dae"));
    QProcess assimp;
    assimp.start(QStringLiteral("assimp"), {QStringLiteral("export"), source, file});
    // Allows assimp two minutes. The file is checked as well as the exit code, so that a failed
    // conversion is not taken for a fault of the importer.
    ASSERT_TRUE(assimp.waitForFinished(120000) && assimp.exitCode() == 0 && QFileInfo::exists(file));
    ASSERT_EQ(importFile(file), 0U);

    EXPECT_TRUE(oxScene->getSkeletonList().isEmpty());
    const QList<OxNode*> meshes = shapedNodes();
    ASSERT_EQ(meshes.size(), 1);
    // A lower bound is enough to show that the real mesh arrived whole and not just a fragment of
    // it.
    EXPECT_GT(meshes[0]->getObject()->getCurrentShape()->getGeometry()->getNumVertices(), 1000);
}

TEST_F(ColladaFigureRoundTripTest, ADrivenDeformerModifierComesBackOnItsNode)
{
    auto* base = new OxWarpenBase(QStringLiteral("base"));
    auto* zone = new OxWarpenZone(QStringLiteral("zone"));
    auto* deformer = new OxWarpen(QStringLiteral("deformer"));
    deformer->setBase(base);
    deformer->setZone(zone);
    auto* driver = new OxNode(QStringLiteral("driver"));
    OxNode* prop = addProp(QStringLiteral("prop"), {triangleShape(QStringLiteral("propShape"), 1)});
    // The braced list needs one common element type, hence the casts. The nodes are in the scene
    // before the deformer is applied, and the driver is there so that the export includes it.
    for (OxNode* node : {static_cast<OxNode*>(base), static_cast<OxNode*>(zone), static_cast<OxNode*>(deformer), driver})
        oxScene->addNode(node);
    OxWarpenModifier* modifier = deformer->applyToNode(prop);
    ASSERT_TRUE(modifier);
    // The channel gets a value of its own besides the controller. Both have to survive, and they
    // are checked separately at the end.
    modifier->getValueChannel()->setValue(0.5f);
    ASSERT_TRUE(
        modifier->getValueChannel()->insertController(new OxERCLink(OxERCLink::Times, driver->getXPosControl(), 2.0f, 0.25f)));
    OxFileIOSettings options = profileOptions(OxOXACOLLADAExporter::OXACollada);
    const QString file = filePath(QStringLiteral("deformer.dae"));
    ASSERT_EQ(OxOXACOLLADAExporter().write(file, &options), 0U);
    oxScene->clear();
    ASSERT_EQ(importFile(file), 0U);

    auto* madeDeformer = qobject_cast<OxWarpen*>(node(QStringLiteral("deformer")));
    OxNode* madeProp = node(QStringLiteral("prop"));
    ASSERT_TRUE(madeDeformer && madeProp && madeProp->getObject());
    // Base and zone are separate nodes in the file. The deformer must refer to the imported ones,
    // which the lookup by name returns now that the originals are gone.
    EXPECT_EQ(madeDeformer->getBase(), node(QStringLiteral("base")));
    EXPECT_EQ(madeDeformer->getZone(), node(QStringLiteral("zone")));
    ASSERT_EQ(madeProp->getObject()->getNumModifiers(), 1);
    auto* madeModifier = qobject_cast<OxWarpenModifier*>(madeProp->getObject()->getModifier(0));
    ASSERT_TRUE(madeModifier);
    // The modifier sits on the prop but has to point to the deformer elsewhere in the scene, so
    // the import must connect the two nodes.
    EXPECT_EQ(madeModifier->getWarpen(), madeDeformer);
    OxFloatProperty* channel = madeModifier->getValueChannel();
    ASSERT_EQ(channel->getNumControllers(), 1);
    auto* link = qobject_cast<OxERCLink*>(channel->getController(0));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->getProperty(), node(QStringLiteral("driver"))->getXPosControl());
    EXPECT_EQ(link->getType(), int(OxERCLink::Times));
    EXPECT_FLOAT_EQ(link->getScalar(), 2.0f);
    // The raw value is the 0.5 set on the channel before the controller acts on it. Had the export
    // stored the driven result instead, a different number would come back.
    EXPECT_FLOAT_EQ(channel->getRawValue(), 0.5f);
}

} // namespace
