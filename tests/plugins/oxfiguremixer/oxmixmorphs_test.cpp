/*
 * Checks the morphs that carry one figure's shape into a base figure, each weighted by a figure
 * control kept in the hub. The parts follow such a morph through its life: its name is parsed back
 * to control and source, its channel is matched, it is built from geometry or cloned with shared
 * deltas, and finally it is merged into a plain morph with the weight worked into the deltas.
 * Nodes go into the global oxScene, so each part builds its own Mix and nodes, and loops that
 * reuse node names delete them after a pass. Controls start at 0.5, which halves a weighted value
 * and so makes the weight visible.
 */
#include "figuremixertest.h"
#include "oxerclink.h"
#include "oxfiguremixerhub.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxmeshobject.h"
#include "oxmixkeys.h"
#include "oxmixmorphs.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A node in the scene whose object's mesh is `count` vertices on the X axis,
// vertex i at (i, 0, 0) plus `offset`.
OxNode* lineNode(const QString& name, int count, const OxVec3& offset = OxVec3())
{
    // The object is set before the node enters the scene. Two nodes made with the same count have
    // vertices that match index by index, which the geometry tests rely on.
    auto* mesh = new OxPolyMesh;
    for (int i = 0; i < count; ++i)
        mesh->addVertex(OxVec3(float(i), 0, 0) + offset);
    auto* node = new OxNode(name);
    node->setObject(oxtest::makeMeshObject(name, QString(), mesh, {}));
    oxScene->addNode(node);
    return node;
}

// The deltas may be null, as they are for morphs that matter only by name, position or channel.
OxMorph* namedMorph(const QString& name, OxMorphDeltas* deltas = nullptr)
{
    auto* morph = new OxMorph(deltas);
    morph->setName(name);
    return morph;
}

// A base skeleton with figure controls FigA and FigB in its hub.
struct Mix {
    // The raw pointers are not deleted here: the skeleton goes to the scene, and the properties
    // and the hub go to the skeleton.
    OxSkeleton* base = new OxSkeleton(QStringLiteral("Base"));
    OxFigureMixerHub* hub = new OxFigureMixerHub(QLatin1String(OxFigureMixerHub::kDataName));
    OxFloatProperty* figA = new OxFloatProperty(QStringLiteral("FigA"), true, false, 0.5f);
    OxFloatProperty* figB = new OxFloatProperty(QStringLiteral("FigB"), true, false, 0.5f);
    Mix()
    {
        oxScene->addNode(base);
        base->addProperty(figA);
        base->addProperty(figB);
        base->addDataItem(hub);
        // Adding the properties to the skeleton does not make them figure controls; the hub has to
        // be told of each one, or names that contain it would not resolve.
        hub->addControl(figA);
        hub->addControl(figB);
    }
};

// A mix morph "__morph_FigA_Smile" on `object` with one delta (1, 0, 0) at
// vertex 0, scaled by FigA and driven by the node's new dial "Smile".
OxMorph* mixSmile(const Mix& mix, OxObject* object)
{
    // The 4 matches the vertex count of the line nodes this morph is put on.
    auto* deltas = new OxMorphDeltas(QString(), 4);
    deltas->addDelta(0, OxVec3(1, 0, 0));
    OxMorph* morph = namedMorph(QStringLiteral("Smile"), deltas);
    // The morph joins the object first and the driver is attached last, with the node taken from
    // the object. The index -1 puts it behind the modifiers already there, so an existing target
    // keeps its index.
    object->addModifier(morph, -1);
    addFigureLink(morph->getValueChannel(), mix.figA);
    attachMorphDriver(morph, object->getNode(), mix.figA);
    return morph;
}

using MixMorphs = oxtest::ClearedSceneTest;

// What the naming, cloning, geometry and merging of mix morphs make.
TEST_F(MixMorphs, partCases)
{
    // Each part is a lambda of its own, so a failed ASSERT leaves only that part.
    oxtest::runChecks({
        {"mix names parse back to the control and the source name",
         [] {
             Mix mix;
             // A third control whose name starts with that of FigA, registered after it, for the
             // last row of the table.
             auto* figA2 = new OxFloatProperty(QStringLiteral("FigA_2"));
             mix.base->addProperty(figA2);
             mix.hub->addControl(figA2);
             const struct {
                 QString name, original;
                 OxFloatProperty* control;
             } names[] = {{QStringLiteral("__morph_FigB_Brow"), QStringLiteral("Brow"), mix.figB},
                          {QStringLiteral("__warpen_FigA_Belly"), QStringLiteral("Belly"), mix.figA},
                          {QStringLiteral("__del_me__morph_FigB_Brow"), QStringLiteral("Brow"), mix.figB},
                          {QStringLiteral("__morph_FigC_Brow"), QStringLiteral("__morph_FigC_Brow"), nullptr},
                          {QStringLiteral("Brow"), QStringLiteral("Brow"), nullptr},
                          {QStringLiteral("__morph_FigA_2_Brow"), QStringLiteral("2_Brow"), mix.figA}};
             for (const auto& n : names) {
                 // A plain OxMorph serves for the "__warpen_" name too, since the answer depends
                 // on the modifier's name and not on its class.
                 OxMorph morph;
                 morph.setName(n.name);
                 EXPECT_EQ(mix.hub->getOriginalModifierName(&morph), n.original) << n.name.toStdString();
                 EXPECT_EQ(mix.hub->getFigureControl(n.name), n.control) << n.name.toStdString();
             }
         }},
        {"the plain morph's channel wins over the mix name's in either order",
         [] {
             Mix mix;
             OxMorph figureBrow;
             figureBrow.setName(QStringLiteral("Brow"));
             for (const bool plainFirst : {false, true}) {
                 OxNode* node = lineNode(QStringLiteral("head%1").arg(plainFirst), 2);
                 OxMorph* mixed = namedMorph(QStringLiteral("__morph_FigA_Brow"));
                 OxMorph* plain = namedMorph(QStringLiteral("Brow"));
                 // Both orders are tried so that the result cannot come from taking the first
                 // modifier that fits.
                 node->getObject()->addModifier(plainFirst ? plain : mixed);
                 node->getObject()->addModifier(plainFirst ? mixed : plain);
                 EXPECT_EQ(findMatchingControl(mix.figA, figureBrow.getValueChannel(), node), plain->getValueChannel());
                 node->getObject()->removeModifier(plain);
                 // With the plain morph gone, the mix name serves as the fallback, but only for
                 // the control it names: the same search for FigB finds nothing.
                 EXPECT_EQ(findMatchingControl(mix.figA, figureBrow.getValueChannel(), node), mixed->getValueChannel());
                 EXPECT_EQ(findMatchingControl(mix.figB, figureBrow.getValueChannel(), node), nullptr);
             }
         }},
        {"a geometry morph takes only offsets beyond 0.001 and leaves both shapes unmarked",
         [] {
             Mix mix;
             const struct {
                 float offset;
                 int deltas;
             } offsets[] = {{0.0005f, 0}, {0.0015f, 1}, {0.001f, 0}};
             // The limit itself does not count as a difference: an offset of exactly 0.001 gives
             // no delta, 0.0015 gives one.
             for (const auto& o : offsets) {
                 OxNode* base = lineNode(QStringLiteral("base"), 3);
                 OxNode* figure = lineNode(QStringLiteral("figure"), 3);
                 OxVertexMesh* mesh = figure->getObject()->getGeometry();
                 // Moved along Z, where the vertices lie at 0, so the difference is the offset
                 // exactly. Along X the sum 1 + 0.001 would be rounded and blur the case at the
                 // limit.
                 mesh->getVerticesPtr()[1] += OxVec3(0, 0, o.offset);
                 // The base mesh shared with a second shape: no copy is made.
                 auto* sharer = new OxPolyShape;
                 sharer->setGeometry(base->getObject()->getGeometry());
                 base->getObject()->addShape(sharer);
                 // Both counts are read after the vertex was moved, so a later difference can only
                 // come from addGeometryMorph.
                 const int baseChanges = base->getObject()->getGeometry()->getChangeCount();
                 const int figureChanges = mesh->getChangeCount();
                 addGeometryMorph(figure->getObject(), base->getObject(), mix.figB);
                 auto* morph = qobject_cast<OxMorph*>(base->getObject()->getModifier(0));
                 // The morph is made even when no vertex differs enough; it then has no deltas.
                 ASSERT_NE(morph, nullptr) << o.offset;
                 EXPECT_EQ(morph->getName(), QStringLiteral("FigB"));
                 EXPECT_TRUE(morph->isWeightMapModifier());
                 EXPECT_EQ(morph->getDeltas()->getNumDeltas(), o.deltas) << o.offset;
                 const OxFloatProperty* channel = morph->getValueChannel();
                 EXPECT_TRUE(channel->isHidden());
                 EXPECT_EQ(channel->getPath(), QStringLiteral("/Figure Mix"));
                 EXPECT_FLOAT_EQ(channel->getValue(), 0.5f) << "1 times FigB";
                 EXPECT_EQ(base->getObject()->getGeometry(), sharer->getGeometry());
                 EXPECT_EQ(base->getObject()->getGeometry()->getChangeCount(), baseChanges);
                 EXPECT_EQ(mesh->getChangeCount(), figureChanges);
                 // The next pass makes nodes of the same names, so these two go first.
                 oxScene->deleteNode(base);
                 oxScene->deleteNode(figure);
             }
             // The vertex counts differ, 5000 against 5001, so no morph is made, although the
             // offset would give every shared vertex a delta.
             OxNode* base = lineNode(QStringLiteral("base"), 5000);
             OxNode* figure = lineNode(QStringLiteral("figure"), 5001, OxVec3(0, 1, 0));
             addGeometryMorph(figure->getObject(), base->getObject(), mix.figB);
             EXPECT_EQ(base->getObject()->getNumModifiers(), 0);
         }},
        {"a clone shares the source's deltas, also after a save and load",
         [] {
             Mix mix;
             OxNode* figure = lineNode(QStringLiteral("figure"), 4);
             OxNode* base = lineNode(QStringLiteral("base"), 4);
             auto* deltas = new OxMorphDeltas(QString(), 4);
             deltas->addDelta(2, OxVec3(0, 1, 0));
             OxMorph* source = namedMorph(QStringLiteral("Smile"), deltas);
             // The limits are set on the source to show that the clone takes them over; its one
             // controller is the link from FigB.
             source->getValueChannel()->setMinMax(0.0f, 1.0f);
             source->getValueChannel()->setValue(1.0f);
             figure->getObject()->addModifier(source);
             OxMorph* clone = cloneMorph(source, mix.figB);
             base->getObject()->addModifier(clone);
             EXPECT_EQ(clone->getName(), QStringLiteral("Smile"));
             EXPECT_EQ(clone->getValueChannel()->getMin(), 0.0f);
             EXPECT_EQ(clone->getValueChannel()->getNumControllers(), 1);
             OxTestFolder folder;
             const QString path = folder.filePath(QStringLiteral("clone.kys"));
             // The first pass checks the morphs as made, then saves, clears and loads the scene,
             // so the second pass sees the loaded ones.
             for (const char* when : {"made", "loaded"}) {
                 SCOPED_TRACE(when);
                 // Looked up by name in each pass, because after the clear the pointers taken
                 // above the loop no longer belong to the loaded scene.
                 auto* figureNode = oxScene->findNode(QStringLiteral("figure"));
                 auto* baseNode = oxScene->findNode(QStringLiteral("base"));
                 auto* figureMorph = qobject_cast<OxMorph*>(figureNode->getObject()->findModifier(QStringLiteral("Smile")));
                 auto* baseMorph = qobject_cast<OxMorph*>(baseNode->getObject()->findModifier(QStringLiteral("Smile")));
                 ASSERT_TRUE(figureMorph && baseMorph);
                 EXPECT_EQ(figureMorph->getDeltas(), baseMorph->getDeltas());
                 // The index 0 is that of the delta, not of the vertex: the only delta sits at
                 // vertex 2. The edit is made through the figure's morph and read through the base
                 // node, so it arrives only if both use one set of deltas. The height is 2 x 0.5 =
                 // 1.
                 figureMorph->getDeltas()->setDelta(0, OxVec3(0, 2, 0));
                 // The evaluated mesh is the caller's to delete, hence the unique_ptr.
                 const std::unique_ptr<OxVertexMesh> mesh(OxGeomEvaluator::evaluate(*baseNode, 0));
                 EXPECT_NEAR(mesh->getVertex(2).y, 2.0f * 0.5f, 1e-6f) << "the edit, times FigB";
                 ASSERT_TRUE(oxScene->saveScene(path));
                 oxScene->clear();
                 ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
             }
         }},
        {"a merge at a negligible weight returns null and marks the source",
         [] {
             Mix mix;
             OxNode* node = lineNode(QStringLiteral("head"), 4);
             OxMorph* source = mixSmile(mix, node->getObject());
             // The delta of length 1 would become 0.0005, too small to add.
             mix.figA->setValue(0.0005f);
             // Null does not mean that nothing happened: the source is renamed with the mark in
             // front, and an empty "Smile" stays on the object.
             EXPECT_EQ(mix.hub->mergeMixMorph(source, node->getObject(), QStringLiteral("Smile"), false), nullptr);
             EXPECT_EQ(source->getName(), QStringLiteral("__del_me__morph_FigA_Smile"));
             auto* made = qobject_cast<OxMorph*>(node->getObject()->findModifier(QStringLiteral("Smile")));
             ASSERT_NE(made, nullptr) << "the plain morph made for it stays";
             EXPECT_EQ(made->getDeltas()->getNumDeltas(), 0);
             // The source now bears the mark, so a second call adds nothing and returns the morph
             // found under the plain name.
             EXPECT_EQ(mix.hub->mergeMixMorph(source, node->getObject(), QStringLiteral("Smile"), false), made)
                 << "merged already";
         }},
        {"a merge keeps an existing target in place and puts a new one first unless appended",
         [] {
             Mix mix;
             mix.figA->setValue(0.5f);
             // Here -1 stands for no existing target; 0 and 1 are the places where one is put
             // among the others.
             for (const int existingAt : {-1, 0, 1}) {
                 for (const bool append : {false, true}) {
                     OxNode* node = lineNode(QStringLiteral("head"), 4);
                     OxObject* object = node->getObject();
                     object->addModifier(namedMorph(QStringLiteral("Other")));
                     object->addModifier(namedMorph(QStringLiteral("Last")));
                     OxMorph* existing = existingAt >= 0 ? namedMorph(QStringLiteral("Smile")) : nullptr;
                     if (existing)
                         object->addModifier(existing, existingAt);
                     OxMorph* source = mixSmile(mix, object);
                     // The dial is set to 0.7 and FigA to 0.5, two different values, so the checks
                     // below can tell which one went into the deltas and which into the channel.
                     qobject_cast<OxFloatProperty*>(node->findProperty(QStringLiteral("Smile")))->setValue(0.7f);
                     OxMorph* merged = mix.hub->mergeMixMorph(source, object, QStringLiteral("Smile"), append);
                     ASSERT_NE(merged, nullptr);
                     // An existing target keeps its index whatever append says. Only a new one
                     // follows it: last when appended, else at 0. The count is taken after the
                     // merge, so it includes the new morph.
                     const int expectedAt = existing ? existingAt : append ? object->getNumModifiers() - 1 : 0;
                     EXPECT_EQ(object->getModifier(expectedAt), merged) << existingAt << append;
                     ASSERT_EQ(merged->getDeltas()->getNumDeltas(), 1);
                     EXPECT_FLOAT_EQ(merged->getDeltas()->getDeltaVec(0).x, 0.5f) << "the delta at FigA's weight";
                     EXPECT_FLOAT_EQ(merged->getValueChannel()->getValue(), 0.7f) << "the dial's value";
                     // The source has lost its links from control and dial, so it no longer
                     // follows either of them once its shape is in the target.
                     EXPECT_EQ(source->getValueChannel()->getNumControllers(), 0);
                     oxScene->deleteNode(node);
                 }
             }
         }},
    });
}

} // namespace
