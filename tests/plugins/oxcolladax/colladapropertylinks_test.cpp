/*
 * Checks the pass that ties exported properties together once they are in the document: their
 * source, master, controllers and morph target. Each test writes nodes or materials first, then
 * runs OxColladaPropertyLinks over the scene side and finds the written counterparts through
 * OxColladaElementTable. The order matters, because a link can point only at something already
 * written. Some tests therefore leave out part of the export and check whether the pass fails or
 * writes an empty link.
 */
#include "colladaexportfixture.h"
#include "colladafigurescene.h"
#include "colladanodedocument.h"
#include "oxbone.h"
#include "oxcolladaelementtable.h"
#include "oxcolladamaterialexport.h"
#include "oxcolladapropertyexport.h"
#include "oxcolladapropertylinks.h"
#include "oxcolladatext.h"
#include "oxdefaultmaterial.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxskeleton.h"
#include "oxtexture.h"
#include "oxtsharedpointer.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"

namespace {

using ColladaPropertyLinksTest = ColladaExportFixture;

// The property is handed to the node, and the returned pointer is for looking it up later, not for
// deleting.
OxFloatProperty* addFloat(OxNode* node, const QString& name)
{
    auto* property = new OxFloatProperty(name, true);
    node->addProperty(property);
    return property;
}

// Adds the node to the shared scene, so a test that builds the same nodes twice has to clear the
// scene in between.
OxNode* addNode(const QString& name)
{
    auto* node = new OxNode(name);
    oxScene->addNode(node);
    return node;
}

TEST_F(ColladaPropertyLinksTest, LinksTakeTheirControllerOnlyWhenItWasExported)
{
    ColladaNodeDocument document;
    OxNode* driven = addNode(QStringLiteral("driven"));
    OxNode* driver = addNode(QStringLiteral("driver"));
    OxNode* absent = addNode(QStringLiteral("absent"));
    OxFloatProperty* target = addFloat(driven, QStringLiteral("bulge"));
    OxFloatProperty* control = addFloat(driver, QStringLiteral("dial"));
    OxFloatProperty* unexported = addFloat(absent, QStringLiteral("knob"));
    // The last two numbers are the scalar and the addend, read back below as 2.5 and 0.25.
    auto* exported = new OxERCLink(OxERCLink::DeltaAdd, control, 2.5f, 0.25f);
    exported->setType(3);
    // Inactive and with auto override is the reverse of what the link without a controller shows
    // below, so these flags must really have been copied.
    exported->setActive(false);
    exported->setAutoOverride(true);
    target->insertController(exported);
    target->insertController(new OxERCLink(OxERCLink::DeltaAdd, unexported, 4.0f, 1.0f));
    // Driven and driver are both written before any linking, while absent never is, which leaves
    // the second link's controller without a counterpart.
    ASSERT_TRUE(document.exportNode(driven));
    ASSERT_TRUE(document.exportNode(driver));

    ASSERT_TRUE(OxColladaPropertyLinks(document.d).linkNodeProperties(driven));
    ICioProperty* written = OxColladaElementTable::documentProperty(document.d, target);
    ASSERT_NE(written, nullptr);
    // The source of a node's property is the document node itself. The cast brings both sides to
    // the same base pointer for the comparison.
    EXPECT_EQ(written->GetSource(), static_cast<ICioDom*>(document.nodeOf(driven)));
    // Both links are written in the order of the controllers, also the one whose controller is not
    // in the document.
    ASSERT_EQ(written->GetLinkCount(), 2);
    ICioPropertyLink* link = written->GetLink(0);
    EXPECT_EQ(link->GetController(), OxColladaElementTable::documentProperty(document.d, control));
    EXPECT_EQ(link->GetType(), 3);
    EXPECT_FLOAT_EQ(link->GetScalar(), 2.5f);
    EXPECT_FLOAT_EQ(link->GetAddend(), 0.25f);
    EXPECT_FALSE(link->IsActive());
    EXPECT_TRUE(link->GetAutoOverride());
    ICioPropertyLink* loose = written->GetLink(1);
    // This link stays an empty shell: no controller, and a neutral scalar of 1 and addend of 0
    // instead of the 4 and 1 set in the scene.
    EXPECT_EQ(loose->GetController(), nullptr);
    EXPECT_EQ(loose->GetType(), 0);
    EXPECT_FLOAT_EQ(loose->GetScalar(), 1.0f);
    EXPECT_FLOAT_EQ(loose->GetAddend(), 0.0f);
    EXPECT_TRUE(loose->IsActive());
    EXPECT_FALSE(loose->GetAutoOverride());
}

TEST_F(ColladaPropertyLinksTest, MastersMustBeInTheDocument)
{
    for (const bool masterExported : {true, false}) {
        SCOPED_TRACE(masterExported ? "master exported" : "master missing");
        // Removes the nodes of the round before, so that slave and master are each there once. The
        // document is new in every round as well.
        oxScene->clear();
        ColladaNodeDocument document;
        OxNode* slaveNode = addNode(QStringLiteral("slave"));
        OxNode* masterNode = addNode(QStringLiteral("master"));
        OxFloatProperty* slave = addFloat(slaveNode, QStringLiteral("follow"));
        OxFloatProperty* master = addFloat(masterNode, QStringLiteral("lead"));
        ASSERT_TRUE(slave->linkTo(master));
        ASSERT_TRUE(document.exportNode(slaveNode));
        if (masterExported) {
            ASSERT_TRUE(document.exportNode(masterNode));
        }
        OxColladaPropertyLinks links(document.d);
        // A master outside the document makes the whole call fail, unlike a controller outside it,
        // which merely leaves its link empty.
        EXPECT_EQ(links.linkNodeProperties(slaveNode), masterExported);
        if (masterExported) {
            EXPECT_EQ(OxColladaElementTable::documentProperty(document.d, slave)->GetMaster(),
                      OxColladaElementTable::documentProperty(document.d, master));
        }
        EXPECT_TRUE(links.linkNodeProperties(masterNode) == masterExported) << "a node outside the document fails";
    }
}

TEST_F(ColladaPropertyLinksTest, DeformerWithoutZoneBindsNothingAndStillLinks)
{
    ColladaNodeDocument document;
    auto* deformer = new OxWarpen(QStringLiteral("warpen"));
    auto* base = new OxWarpenBase(QStringLiteral("base"));
    // The base is set and a zone never is, so the binding is incomplete although both nodes are in
    // the scene and in the document.
    deformer->setBase(base);
    oxScene->addNode(deformer);
    oxScene->addNode(base);
    OxFloatProperty* strength = addFloat(deformer, QStringLiteral("strength"));
    ASSERT_TRUE(document.exportNode(deformer));
    ASSERT_TRUE(document.exportNode(base));
    // The incomplete binding is no failure, and the deformer's own properties must still get their
    // source.
    EXPECT_TRUE(OxColladaPropertyLinks(document.d).linkNodeProperties(deformer));
    EXPECT_EQ(OxColladaElementTable::documentProperty(document.d, strength)->GetSource(),
              static_cast<ICioDom*>(document.nodeOf(deformer)));
}

TEST_F(ColladaPropertyLinksTest, NodeCarriesItsObjectsChannelsFoundByTheirOwnNames)
{
    OxNode* node = addNode(QStringLiteral("prop"));
    OxFloatProperty* own = addFloat(node, QStringLiteral("own"));
    auto* object = new OxObject(QStringLiteral("propObject"));
    auto* morph = new OxMorph(new OxMorphDeltas(QStringLiteral("Smile")));
    morph->setName(QStringLiteral("Smile"));
    // Modifier and channel get different names, so the lookups below show which of the two counts.
    morph->getValueChannel()->setName(QStringLiteral("smileChannel"));
    object->addModifier(morph);
    node->setObject(object);

    QList<OxProperty*> carried;
    OxColladaPropertyLinks::collectNodeProperties(node, carried);
    ASSERT_TRUE(carried.contains(own));
    EXPECT_EQ(carried.last(), morph->getValueChannel()) << "the object's channels follow the node's own properties";
    EXPECT_EQ(OxColladaPropertyLinks::findNodeProperty(QStringLiteral("smileChannel"), node), morph->getValueChannel());
    // The modifier's name finds nothing: a channel answers to its own name alone.
    EXPECT_EQ(OxColladaPropertyLinks::findNodeProperty(QStringLiteral("Smile"), node), nullptr);
    // The two questions exclude each other for a channel. It counts as a morph property even
    // though collectNodeProperties lists it with those of the node.
    EXPECT_TRUE(OxColladaPropertyLinks::isMorphProperty(morph->getValueChannel()));
    EXPECT_FALSE(OxColladaPropertyLinks::isNodeProperty(morph->getValueChannel()));
    EXPECT_TRUE(OxColladaPropertyLinks::isNodeProperty(own));
    // The channel sits on a modifier of the object, and the answer is the node carrying that
    // object. Null in gives null out.
    EXPECT_EQ(OxColladaPropertyLinks::getPropertyNode(morph->getValueChannel()), node);
    EXPECT_EQ(OxColladaPropertyLinks::getPropertyNode(nullptr), nullptr);
    // No check follows: the call just has to return when given a null node.
    OxColladaPropertyLinks::collectNodeProperties(nullptr, carried);
}

TEST_F(ColladaPropertyLinksTest, MorphChannelPointsAtTheFigureMorphAndItsTarget)
{
    ColladaNodeDocument document;
    // The target is looked up as a geometry further down, so the test asks for morphs that are not
    // sparse.
    document.options.sparseMorphs = false;
    ColladaFigureScene scene;
    ASSERT_TRUE(document.exportNode(scene.figure));
    auto* morph = qobject_cast<OxMorph*>(scene.chest->getObject()->getModifier(0));
    ASSERT_NE(morph, nullptr);
    // The channel is written by hand to the chest's document node, since linking fills in document
    // properties that exist and this test needs the channel's to be one of them.
    QList<OxProperty*> channel{morph->getValueChannel()};
    QListIterator<OxProperty*> exported(channel);
    ASSERT_TRUE(OxColladaPropertyExport(document.d).exportProperties(exported, document.nodeOf(scene.chest), nullptr));

    ASSERT_TRUE(OxColladaPropertyLinks(document.d).linkNodeProperties(scene.chest));
    ICioProperty* written = OxColladaElementTable::documentProperty(document.d, morph->getValueChannel());
    ASSERT_NE(written, nullptr);
    // The morph is asked for under the figure, not under the chest that carries the modifier: the
    // channel of a bone points at the morph of its whole figure.
    ICioMorph* figureMorph = OxColladaElementTable::documentMorph(document.d, scene.figure);
    ASSERT_NE(figureMorph, nullptr);
    EXPECT_EQ(written->GetSource(), static_cast<ICioDom*>(figureMorph));
    // The table gives the target's id by modifier, and the id must go through the same text
    // conversion as names in the document before the search.
    ICioGeometry* target =
        document.d.document->FindGeometry(OxColladaText::name(document.d.morphTargetIds.value(morph)).constData());
    ASSERT_NE(target, nullptr) << "the target-id table names a written target";
    EXPECT_EQ(written->GetMorphTarget(), static_cast<ICioDom*>(target));
}

TEST_F(ColladaPropertyLinksTest, MaterialPropertiesPointAtTheirDocumentMaterial)
{
    ColladaNodeDocument document;
    // The shared pointer keeps the material alive while its property is looked up by address in
    // the element table.
    const OxTSharedPointer<OxDefaultMaterial> material(new OxDefaultMaterial(QStringLiteral("paint")));
    auto* gloss = new OxFloatProperty(QStringLiteral("gloss"), true);
    material->addProperty(gloss);
    // Has to come before the linking, which needs both the document material and its written
    // properties.
    ICioMaterial* written = OxColladaMaterialExport(document.d).exportMaterial(material.get());
    ASSERT_NE(written, nullptr);
    ASSERT_TRUE(OxColladaPropertyLinks(document.d).linkElementProperties(material.get()));
    ICioProperty* property = OxColladaElementTable::documentProperty(document.d, gloss);
    ASSERT_NE(property, nullptr);
    // Here the source is the material, where a property of a node would name the node.
    EXPECT_EQ(property->GetSource(), static_cast<ICioDom*>(written));
}

// Two materials sharing a colour map: merged, both stand for one document material.
TEST_F(ColladaPropertyLinksTest, MaterialPropertiesOfMergedMaterialsPointAtTheMergedMaterial)
{
    for (const bool merge : {true, false}) {
        SCOPED_TRACE(merge ? "merged" : "apart");
        ColladaNodeDocument document;
        // Set before the exporter is made and used, because the choice is between writing one
        // material or two.
        document.options.mergeMaterials = merge;
        const OxTSharedPointer<OxTexture> colours(new OxTexture(QStringLiteral("/maps/skin.png")));
        QList<OxTSharedPointer<OxDefaultMaterial>> materials;
        QList<OxFloatProperty*> glosses;
        for (const char* name : {"first", "second"}) {
            materials << OxTSharedPointer<OxDefaultMaterial>(new OxDefaultMaterial(QLatin1String(name)));
            // Both materials get the very same texture object, while their gloss properties are
            // separate.
            materials.last()->setColorMap(colours.get());
            glosses << new OxFloatProperty(QStringLiteral("gloss"), true);
            materials.last()->addProperty(glosses.last());
        }
        OxColladaMaterialExport exporter(document.d);
        // The order decides which one is kept when merging: the first is written, and the second
        // then gets the same document material back.
        ICioMaterial* first = exporter.exportMaterial(materials[0].get());
        ICioMaterial* second = exporter.exportMaterial(materials[1].get());
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first == second, merge);
        OxColladaPropertyLinks links(document.d);
        for (int i = 0; i < materials.size(); ++i) {
            // Must succeed for the merged second material too, although none of its properties has
            // a counterpart to fill.
            ASSERT_TRUE(links.linkElementProperties(materials[i].get()));
            ICioProperty* property = OxColladaElementTable::documentProperty(document.d, glosses[i]);
            // A merged material's own properties were not written: the kept one's stand for them.
            if (merge && i == 1) {
                EXPECT_EQ(property, nullptr);
                continue;
            }
            ASSERT_NE(property, nullptr);
            // When merging, just the first material gets this far. Apart, each gloss must name its
            // own material and not the other one that shares the map.
            EXPECT_EQ(property->GetSource(), static_cast<ICioDom*>(i == 0 ? first : second));
        }
    }
}

} // namespace
