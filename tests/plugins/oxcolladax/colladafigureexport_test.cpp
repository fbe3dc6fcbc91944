/*
 * Exports a small figure, a hip with a chest below it, into a COLLADA document and inspects the
 * resulting skin, joints, morph, welds, joint drivers and IK chains. Most tests build the scene,
 * change it or the options, export the figure node and then look up the results by node or by an
 * id made from the figure node's id. One test calls the figure exporter directly to see what a
 * single bone contributes. Options and scene changes have to be in place before the export, and
 * the lookups work only after it. Tests that loop clear the scene for each round, so that no
 * earlier figure remains in it.
 */
#include "colladaexportfixture.h"
#include "colladafigurescene.h"
#include "colladanodedocument.h"
#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxcolladafigureexport.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxposerikchain.h"
#include "oxposerikchains.h"
#include "oxposertwistparam.h"
#include "oxskeleton.h"
#include "oxweld.h"

#include <QVector>

namespace {

using ColladaFigureExportTest = ColladaExportFixture;

// The skin is found by the id of the figure's document node with "-skin" appended, so the figure
// must have been exported before this is called. Callers check the result for null.
ICioSkin* skinOf(ColladaNodeDocument& document, OxSkeleton* figure)
{
    const QByteArray id = QByteArray(document.nodeOf(figure)->GetId()) + "-skin";
    return document.d.document->FindSkin(id.constData());
}

TEST_F(ColladaFigureExportTest, FigureLeavesAsOneSkinnedMeshOverItsMorph)
{
    for (const bool withMorph : {true, false}) {
        SCOPED_TRACE(withMorph ? "with a morph" : "without morphs");
        oxScene->clear();
        ColladaNodeDocument document;
        // With sparse morphs off the morph targets are written in full.
        document.options.sparseMorphs = false;
        ColladaFigureScene scene(withMorph);
        ASSERT_TRUE(document.exportNode(scene.figure));

        EXPECT_STREQ(document.nodeOf(scene.hip)->GetSubId(), "hip");
        EXPECT_STREQ(document.nodeOf(scene.chest)->GetSubId(), "chest");
        ICioSkin* skin = skinOf(document, scene.figure);
        ASSERT_NE(skin, nullptr);
        QStringList joints;
        // The order matters as much as the names: influences refer to joints by index, here 0 for
        // the figure, 1 for the hip and 2 for the chest.
        for (int i = 0; i < skin->GetJointCount(); ++i)
            joints << QString::fromUtf8(skin->GetJoint(i, nullptr));
        EXPECT_EQ(joints, QStringList({"Fig", "hip", "chest"})) << "the figure node is the root joint";
        // Each of the two bones brings one triangle, so 2 times 3 vertices give 6. A shared corner
        // merged by welding would lower the count.
        ASSERT_EQ(skin->GetVertexCount(), 6) << "two triangles, nothing welded";
        for (int v = 0; v < skin->GetVertexCount(); ++v) {
            // The weights of a vertex must add up to 1 over all its joints, within a small
            // rounding error.
            float sum = 0.0f;
            for (int k = 0; k < skin->GetInfluenceCount(v); ++k) {
                int joint = -1;
                float weight = 0.0f;
                skin->GetInfluence(v, k, &joint, &weight);
                sum += weight;
            }
            EXPECT_NEAR(sum, 1.0f, 1e-5f) << "vertex " << v;
        }
        ICioMorph* morph =
            document.d.document->FindMorph((QByteArray(document.nodeOf(scene.figure)->GetId()) + "-morph").constData());
        EXPECT_EQ(morph != nullptr, withMorph);
        // This holds in both rounds: without a morph the lookup and the skin's target are both
        // null. The skin then points at the geometry directly.
        EXPECT_EQ(skin->GetMorphTarget(), morph);
        EXPECT_EQ(skin->GetGeometryTarget() != nullptr, !withMorph) << "the skin's source is the morph when there is one";
        const CioSmartPtr<ICioSkinInstance> instance = document.d.skinInstances.value(scene.figure);
        ASSERT_TRUE(instance);
        EXPECT_EQ(instance->GetSkin(), skin);
        EXPECT_NE(instance->GetNode(), document.nodeOf(scene.figure)) << "the instance has a node of its own";
    }
}

TEST_F(ColladaFigureExportTest, BoneAndMorphNamesKeepEveryCharacter)
{
    ColladaNodeDocument document;
    document.options.sparseMorphs = false;
    ColladaFigureScene scene;
    const QString chest = QStringLiteral("Brustkörper");
    scene.chest->setName(chest);
    // The scene puts the morph on the chest, as its object's first modifier. Both names are
    // changed before the export, since the ids and sids are made from them.
    auto* morph = qobject_cast<OxMorph*>(scene.chest->getObject()->getModifier(0));
    ASSERT_NE(morph, nullptr);
    morph->setName(QStringLiteral("Atmen ä"));
    ASSERT_TRUE(document.exportNode(scene.figure));

    ICioNode* node = document.nodeOf(scene.chest);
    // The name keeps the umlaut, in contrast to the sid checked next.
    EXPECT_EQ(QString::fromUtf8(node->GetName()), chest);
    // The document keeps a sid to plain characters: one "_" for each of the two bytes of "ö".
    EXPECT_STREQ(node->GetSubId(), "Brustk__rper");
    ICioSkin* skin = skinOf(document, scene.figure);
    ASSERT_NE(skin, nullptr);
    EXPECT_STREQ(skin->GetJoint(2, nullptr), node->GetSubId()) << "the skin's joint is found by the node's sid";
    // The target's id, made from the morph's name, likewise: "_" for the blank and two for "ä".
    ICioGeometry* target = document.d.document->FindGeometry(document.d.morphTargetIds.value(morph).toUtf8().constData());
    ASSERT_NE(target, nullptr);
    // Only the start is compared, up to the dash; the rest of the id is left open.
    EXPECT_TRUE(QByteArray(target->GetId()).startsWith("Atmen___-")) << target->GetId();
}

// The merged vertex count of the figure's skin after one change to the scene.
TEST_F(ColladaFigureExportTest, BonesWithoutVisibleGeometryJoinWithoutVertices)
{
    // A bone's triangle counts 3 vertices, so 6 means both bones contributed and 3 that only the
    // chest did. Hiding the hip removes its vertices only together with ignoreInvisible; a hip
    // without an object has none to give in any case.
    const struct {
        const char* name;
        void (*change)(ColladaFigureScene&, ColladaNodeDocument&);
        int vertices;
    } cases[] = {
        {"all bones", [](ColladaFigureScene&, ColladaNodeDocument&) {}, 6},
        {"hidden hip, ignored",
         [](ColladaFigureScene& scene, ColladaNodeDocument& document) {
             document.options.ignoreInvisible = true;
             scene.hip->getVisibilityControl()->setBoolValue(false);
         },
         3},
        {"hidden hip, not ignored",
         [](ColladaFigureScene& scene, ColladaNodeDocument&) { scene.hip->getVisibilityControl()->setBoolValue(false); }, 6},
        {"hip without object", [](ColladaFigureScene& scene, ColladaNodeDocument&) { scene.hip->setObject(nullptr); }, 3},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        oxScene->clear();
        ColladaNodeDocument document;
        ColladaFigureScene scene(false);
        // The change may touch the document's options as well as the scene, so it has to run
        // before the export reads either.
        testCase.change(scene, document);
        ASSERT_TRUE(document.exportNode(scene.figure));
        ICioSkin* skin = skinOf(document, scene.figure);
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->GetVertexCount(), testCase.vertices);
        // The chest hangs below the hip, so the hip is still needed as a joint when it has no
        // vertices. Figure, hip and chest make 3.
        EXPECT_EQ(skin->GetJointCount(), 3) << "every bone stays a joint";
    }
}

// What the chest, changed one way, hands its figure: vertices, weld positions and morph targets.
TEST_F(ColladaFigureExportTest, HiddenOrEmptyBoneJoinsWithItsNodeOnly)
{
    const struct {
        const char* name;
        void (*change)(ColladaFigureScene&, ColladaNodeDocument&);
        int vertices;
        int weldPositions;
        int morphTargets;
    } cases[] = {
        {"shown", [](ColladaFigureScene&, ColladaNodeDocument&) {}, 3, 3, 1},
        {"hidden, ignored",
         [](ColladaFigureScene& scene, ColladaNodeDocument& document) {
             document.options.ignoreInvisible = true;
             scene.chest->getVisibilityControl()->setBoolValue(false);
         },
         0, 0, 0},
        {"without object", [](ColladaFigureScene& scene, ColladaNodeDocument&) { scene.chest->setObject(nullptr); }, 0, 0, 0},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        oxScene->clear();
        ColladaNodeDocument document;
        ColladaFigureScene scene;
        testCase.change(scene, document);
        // The steps of a figure export are done by hand here: create the nodes, begin the figure
        // to get its accumulator, then let the one bone add itself to it. That makes the bone's
        // own share visible before anything is merged.
        OxColladaFigureExport figures(document.d);
        CioSmartPtr<ICioNode> figureNode, chestNode;
        ASSERT_EQ(document.root->CreateChild("Fig", figureNode.Slot()), CIO_OK);
        ASSERT_EQ(figureNode->CreateChild("chest", chestNode.Slot()), CIO_OK);
        const CioSmartPtr<ICioFigureAccumulator> figure = figures.beginFigure(scene.figure, figureNode);
        ASSERT_TRUE(figure);
        ASSERT_TRUE(figures.exportBone(scene.chest, chestNode, figure));

        // The bone is entered even if it has no geometry; its node is what later serves as a
        // joint.
        ASSERT_EQ(figure->GetBoneCount(), 1);
        ICioBoneAccumulator* bone = figure->GetBone(0);
        EXPECT_EQ(bone->GetNode(), chestNode.Get());
        EXPECT_STREQ(chestNode->GetSubId(), "chest");
        EXPECT_EQ(bone->GetGeometryAccumulator()->GetPositionCount(), testCase.vertices);
        EXPECT_EQ(bone->GetVertexPositionCount(), testCase.weldPositions);
        EXPECT_EQ(bone->GetMorphAccumulator()->GetTargetCount(), testCase.morphTargets);
    }
}

TEST_F(ColladaFigureExportTest, ProfileZeroGroupsFacetsByBone)
{
    for (const int profile : {0, 1}) {
        SCOPED_TRACE(profile);
        oxScene->clear();
        ColladaNodeDocument document;
        document.options.profile = profile;
        ColladaFigureScene scene(false);
        ASSERT_TRUE(document.exportNode(scene.figure));
        ICioGeometry* geometry =
            document.d.document->FindGeometry((QByteArray(document.nodeOf(scene.figure)->GetId()) + "-geom").constData());
        ASSERT_NE(geometry, nullptr);
        // Without polygons the loop would count no groups, and profile 1 would pass without having
        // been tested.
        ASSERT_GT(geometry->GetPolygonsCount(), 0);
        int groups = 0;
        for (int i = 0; i < geometry->GetPolygonsCount(); ++i) {
            // A polygon set may have no group list at all, which counts as zero groups.
            if (ICioFacetGroupList* facets = geometry->GetPolygons(i)->GetFacetGroupList())
                groups += facets->GetCount();
        }
        // Profile 0 writes one group for each of the two bones, profile 1 writes none.
        EXPECT_EQ(groups, profile == 0 ? 2 : 0);
    }
}

TEST_F(ColladaFigureExportTest, WeldsNeedBothBonesInTheDocument)
{
    for (const bool targetExported : {true, false}) {
        SCOPED_TRACE(targetExported ? "both exported" : "target skipped");
        oxScene->clear();
        ColladaNodeDocument document;
        // The option is on in both rounds, so that the chest's visibility is the only difference
        // between them.
        document.options.ignoreInvisible = true;
        ColladaFigureScene scene(false);
        // An invisible leaf bone is not exported at all.
        if (!targetExported)
            scene.chest->getVisibilityControl()->setBoolValue(false);
        scene.figure->addWeld(new OxWeld(scene.hip, scene.chest));
        ASSERT_TRUE(document.exportNode(scene.figure));
        ICioSkin* skin = skinOf(document, scene.figure);
        ASSERT_NE(skin, nullptr);
        // With the chest skipped, one end of the weld has no node in the document, so the weld is
        // left out while the rest of the figure is still exported.
        EXPECT_EQ(skin->GetWeldCount(), targetExported ? 1 : 0);
    }
}

TEST_F(ColladaFigureExportTest, BoneOutsideAFigureFailsItsNode)
{
    ColladaNodeDocument document;
    // The bone gets no parent and so belongs to no figure; there is no accumulator it could add
    // its geometry to.
    auto* stray = ColladaFigureScene::addBone(nullptr, QStringLiteral("stray"), 0.0f);
    oxScene->addNode(stray);
    EXPECT_FALSE(document.exportNode(stray));
    // Called directly with a null accumulator, exportBone reports failure as well.
    EXPECT_FALSE(OxColladaFigureExport(document.d).exportBone(stray, document.root, nullptr));
}

TEST_F(ColladaFigureExportTest, DriversAreBoundPastABoneWithoutJoint)
{
    ColladaNodeDocument document;
    ColladaFigureScene scene(false);
    // The hip, met first, has no joint; the chest's twist is driven by the hip.
    OxPoserTwistParam* twist = ColladaFigureScene::addTwist(scene.chest, scene.hip);
    ASSERT_TRUE(document.exportNode(scene.figure));
    OxColladaFigureExport figures(document.d);
    ICioPoserJoint* joint = figures.findDocumentJoint(twist);
    ASSERT_NE(joint, nullptr);
    // The driver is checked before bindJointDrivers is called here, so it was the export itself
    // that bound it, in spite of the hip without a joint.
    EXPECT_EQ(joint->GetDriver(), document.nodeOf(scene.hip));
    // A false result does not mean that nothing was bound: bones with a joint are still handled
    // after one without. The export above succeeded all the same.
    EXPECT_FALSE(figures.bindJointDrivers(scene.figure)) << "the joint-less bone is still reported";
    EXPECT_EQ(figures.findDocumentJoint(nullptr), nullptr);
}

TEST_F(ColladaFigureExportTest, IKChainsKeepOnlyLinksWithDocumentNodes)
{
    ColladaNodeDocument document;
    ColladaFigureScene scene(false);
    auto* chains = new OxPoserIKChains;
    auto* chain = new OxPoserIKChain;
    chain->setLabel(QStringLiteral("Left Leg"));
    chain->setActive(true);
    chain->setGoal(scene.chest);
    chain->addLink(scene.hip, 0.5f);
    // This bone is never placed below the figure, so the export gives it no document node.
    auto* loose = new OxBone(QStringLiteral("loose"));
    chain->addLink(loose, 1.0f);
    chains->addChain(chain);
    scene.figure->addDataItem(chains);
    ASSERT_TRUE(document.exportNode(scene.figure));
    ICioSkin* skin = skinOf(document, scene.figure);
    ASSERT_NE(skin, nullptr);
    // Dropping a link does not drop its chain.
    ASSERT_EQ(skin->GetIKChainCount(), 1);
    ICioPoserIKChain* written = skin->GetIKChain(0);
    EXPECT_STREQ(written->GetLabel(), "Left Leg");
    EXPECT_TRUE(written->IsActive());
    EXPECT_EQ(written->GetGoal(), document.nodeOf(scene.chest));
    ASSERT_EQ(written->GetLinkCount(), 1) << "the link without document node is dropped";
    EXPECT_EQ(written->GetLink(0), document.nodeOf(scene.hip));
    // The weight stays with its link: 0.5 belongs to the hip, while the 1.0 of the loose bone is
    // gone along with it.
    EXPECT_FLOAT_EQ(written->GetWeight(0), 0.5f);
    // The loose bone has no parent that would delete it, so the test does, once the export and the
    // checks are over.
    delete loose;
}

} // namespace
