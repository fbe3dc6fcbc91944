/*
 * Checks how master links, ERC links, drivers, deformer parts and target nodes are bound after the
 * import has made the objects at both ends. The tests that call resolveLinks directly build a
 * document in memory, enter hand-made scene objects in the import state under their document
 * counterparts, and then look at what was bound. The last two tests go through a file and the
 * complete import. One test covers the sharing of progress steps and needs no document.
 */
#include "colladaimportfixture.h"
#include "oxbone.h"
#include "oxcolladaimportdata.h"
#include "oxcolladalinkimport.h"
#include "oxcolladaprogressshare.h"
#include "oxcolladatext.h"
#include "oxcolorproperty.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxmainwindowtest.h"
#include "oxnodeproperty.h"
#include "oxobject.h"
#include "oxposerbendparam.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenzone.h"

#include <QFile>

namespace {

// A document in memory with one scene and the root node "root", whose
// properties the tests create and link.
struct LinkDocument {
    // Each step needs the one before it: the scene is created in the document, the root in the
    // scene. The state gets the document last.
    LinkDocument()
    {
        *document.Slot() = CioCreateDocument();
        document->NewDocument(nullptr);
        document->CreateScene("scene", scene.Slot());
        scene->CreateNode("root", root.Slot());
        state.document = document;
    }
    // The body runs before the members are destroyed, so the state lets go of its entries while
    // the document, whose nodes and properties are their keys, still exists.
    ~LinkDocument() { state.clear(); }
    // Returns a plain pointer although the local smart pointer ends here, so it relies on the root
    // node to keep the property alive.
    ICioProperty* property(const char* name)
    {
        CioSmartPtr<ICioProperty> made;
        root->CreateProperty(name, made.Slot());
        return made;
    }
    CioSmartPtr<ICioNode> node(const char* id)
    {
        CioSmartPtr<ICioNode> made;
        root->CreateChild(id, made.Slot());
        return made;
    }
    // Scalar is the one value that differs between links, and the tests tell them apart by it;
    // addend, type and active state are fixed. If the assertion fails it leaves this function but
    // not the calling test.
    static void addLink(ICioProperty* target, ICioProperty* controller, float scalar)
    {
        CioSmartPtr<ICioPropertyLink> link;
        ASSERT_EQ(target->CreateLink(link.Slot()), CIO_OK);
        link->SetController(controller);
        link->SetScalar(scalar);
        link->SetAddend(0.5f);
        link->SetType(OxERCLink::Times);
        link->SetActive(true);
    }
    // Registers `made` as the property imported for `source`.
    template <class T> T* imported(ICioProperty* source, T* made)
    {
        // resolveLinks finds the scene's property through this entry. A document property that is
        // not entered counts as not imported, which the test with the "missing" controller uses.
        state.importedProperties[source] = made;
        return made;
    }

    CioSmartPtr<ICioDocument> document;
    CioSmartPtr<ICioScene> scene;
    CioSmartPtr<ICioNode> root;
    // Declared last and so destroyed first, ahead of the root, the scene and the document.
    OxColladaImportData state;
};

// Reads the whole log, so a test interested in its own messages notes the size beforehand and
// searches what follows. Gives an empty text if the log cannot be opened.
QString logText()
{
    QFile log(oxApp->getLogFilePath());
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

class ColladaLinkImportTest : public ColladaImportFixture {};

TEST_F(ColladaLinkImportTest, SpreadsItsStepsOverTheItemsInWholeSteps)
{
    const struct {
        int steps, items, advances, expected;
    } cases[] = {
        {10, 31, 30, 7}, // a step at every fourth item; the fraction left at the end is dropped
        {10, 31, 31, 7}, {31, 31, 31, 31}, {62, 31, 31, 62}, // two steps per item
        {0, 5, 5, 0},    {3, 0, 4, 0},                       // no items: nothing to share
    };
    for (const auto& c : cases) {
        OxColladaProgressShare share(c.steps, c.items);
        int taken = 0;
        // An advance can yield no step, one or several. With 10 steps over 31 items it yields one
        // at items 4, 8 and so on up to 28, which makes 7; the three items after that do not fill
        // another step.
        for (int i = 0; i < c.advances; ++i)
            taken += share.advance();
        EXPECT_EQ(taken, c.expected) << c.steps << " steps over " << c.items << " items";
    }
}

TEST_F(ColladaLinkImportTest, BuildsTheERCLinksWhoseControllerWasImported)
{
    LinkDocument doc;
    ICioProperty* missing = doc.property("missing");
    ICioProperty* driverSource = doc.property("driver");
    ICioProperty* targetSource = doc.property("target");
    // The link that cannot be bound comes first, so the second one also shows that the import goes
    // on after it.
    LinkDocument::addLink(targetSource, missing, 1.0f);
    LinkDocument::addLink(targetSource, driverSource, 2.0f);
    OxFloatProperty driver(QStringLiteral("driver"));
    OxFloatProperty target(QStringLiteral("target"));
    doc.imported(driverSource, &driver);
    doc.imported(targetSource, &target);

    // Has to exist before the links are resolved in order to catch the warning.
    oxtest::WarningCatcher catcher;
    OxColladaLinkImport(doc.state).resolveLinks(0);
    EXPECT_EQ(catcher.warnings(), QStringList{QStringLiteral("Missing ercLink")});
    // One controller, not two: the link without an imported controller leaves nothing behind on
    // the target.
    ASSERT_EQ(target.getNumControllers(), 1);
    auto* link = qobject_cast<OxERCLink*>(target.getController(0));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->getProperty(), &driver);
    EXPECT_EQ(link->getType(), int(OxERCLink::Times));
    // The scalar of 2 identifies the link to the driver; the one that was dropped had 1.
    EXPECT_FLOAT_EQ(link->getScalar(), 2.0f);
    EXPECT_FLOAT_EQ(link->getAddend(), 0.5f);
    EXPECT_TRUE(link->isActive());
}

TEST_F(ColladaLinkImportTest, LinksMastersOnlyBetweenNumericProperties)
{
    LinkDocument doc;
    ICioProperty* numericMaster = doc.property("numericMaster");
    ICioProperty* colourMaster = doc.property("colourMaster");
    ICioProperty* followsNumber = doc.property("followsNumber");
    ICioProperty* followsColour = doc.property("followsColour");
    followsNumber->SetMaster(numericMaster);
    // Both ends of this pair are entered below like those of the first, so what keeps it from
    // being linked is the kind of its master and not a missing property.
    followsColour->SetMaster(colourMaster);
    OxFloatProperty master(QStringLiteral("numericMaster"));
    OxColorProperty colour(QStringLiteral("colourMaster"));
    OxFloatProperty first(QStringLiteral("followsNumber"));
    OxFloatProperty second(QStringLiteral("followsColour"));
    doc.imported(numericMaster, &master);
    doc.imported(colourMaster, &colour);
    doc.imported(followsNumber, &first);
    doc.imported(followsColour, &second);

    OxColladaLinkImport(doc.state).resolveLinks(0);
    EXPECT_EQ(first.getLinkProperty(), &master);
    EXPECT_FALSE(second.isLinked());
}

TEST_F(ColladaLinkImportTest, RefusesAndLogsLinksThatWouldCloseACycle)
{
    // a follows b as its master; b is driven by a through an ERC link, and c by itself.
    LinkDocument doc;
    ICioProperty* a = doc.property("a");
    ICioProperty* b = doc.property("b");
    ICioProperty* c = doc.property("c");
    a->SetMaster(b);
    LinkDocument::addLink(b, a, 1.0f);
    // The shortest possible cycle, a property that is its own controller.
    LinkDocument::addLink(c, c, 1.0f);
    OxFloatProperty first(QStringLiteral("a"));
    OxFloatProperty second(QStringLiteral("b"));
    OxFloatProperty third(QStringLiteral("c"));
    doc.imported(a, &first);
    doc.imported(b, &second);
    doc.imported(c, &third);

    OxColladaLinkImport(doc.state).resolveLinks(0);
    // Whichever came first stands; the link that would close the cycle is refused.
    EXPECT_NE(first.isLinked(), second.getNumControllers() == 1);
    // For c there is no earlier link that could stand, so nothing may be left.
    EXPECT_EQ(third.getNumControllers(), 0);
    EXPECT_FALSE(first.dependsOn(&second) && second.dependsOn(&first));
    // Evaluating a closed cycle would go round without end, so for these two calls it is enough
    // that they return.
    first.getValue(0);
    second.getValue(0);
    const QString log = logText();
    // Both names can be given for c. For a and b they depend on which of the two links was made
    // first.
    EXPECT_TRUE(log.contains(QStringLiteral("c is not linked to c, the link would close a cycle"))) << qPrintable(log);
    EXPECT_TRUE(log.contains(QStringLiteral("the link would close a cycle")));
}

TEST_F(ColladaLinkImportTest, BindsDriversDeformerPartsAndTargetNodes)
{
    LinkDocument doc;
    CioSmartPtr<ICioNode> driverNode = doc.node("driver");
    CioSmartPtr<ICioNode> plainNode = doc.node("plain");
    CioSmartPtr<ICioNode> deformerNode = doc.node("deformer");
    CioSmartPtr<ICioNode> baseNode = doc.node("base");
    CioSmartPtr<ICioNode> zoneNode = doc.node("zone");
    baseNode->SetDeformerBase();
    zoneNode->SetDeformerZone();
    // Deformer, base and zone are separate nodes in the document; the deformer just refers to the
    // other two, so its parts can be bound once all three have been made.
    deformerNode->SetDeformer(baseNode, zoneNode);
    CioSmartPtr<ICioPoserRig> rig;
    ASSERT_EQ(doc.root->GetOrCreatePoserRig(rig.Slot()), CIO_OK);
    CioSmartPtr<ICioPoserJoint> byBone, byPlainNode;
    rig->CreateJoint("byBone", byBone.Slot());
    rig->CreateJoint("byPlainNode", byPlainNode.Slot());
    byBone->SetDriver(driverNode);
    byPlainNode->SetDriver(plainNode);
    ICioProperty* pointer = doc.property("pointer");
    pointer->SetTargetNode(plainNode);

    OxBone bone(QStringLiteral("driver"));
    OxNode plain(QStringLiteral("plain"));
    OxWarpen deformer(QStringLiteral("deformer"));
    OxWarpenBase base;
    OxWarpenZone zone;
    // The Z axis given here decides which of the bone's rotation controls is expected as the
    // driver.
    OxPoserBendParam boneDriven(nullptr, OxPoserJointParam::ZAxis), nodeDriven;
    OxNodeProperty target(QStringLiteral("pointer"));
    // The keys are plain pointers to the document's nodes and joints, hence the casts from the
    // smart pointers. An object entered under another key would not be found.
    auto& made = doc.state.createdObjects;
    made[static_cast<ICioNode*>(driverNode)] = &bone;
    made[static_cast<ICioNode*>(plainNode)] = &plain;
    made[static_cast<ICioNode*>(deformerNode)] = &deformer;
    made[static_cast<ICioNode*>(baseNode)] = &base;
    made[static_cast<ICioNode*>(zoneNode)] = &zone;
    made[static_cast<ICioPoserJoint*>(byBone)] = &boneDriven;
    made[static_cast<ICioPoserJoint*>(byPlainNode)] = &nodeDriven;
    doc.imported(pointer, &target);

    OxColladaLinkImport(doc.state).resolveLinks(0);
    // The bone's rotation about the parameter's axis drives it; a plain node drives nothing.
    EXPECT_EQ(boneDriven.getDriver(), bone.getZRotControl());
    // The plain node is entered as well, so the driver is null because the node is no bone and not
    // because it was not found.
    EXPECT_EQ(nodeDriven.getDriver(), nullptr);
    EXPECT_EQ(deformer.getBase(), &base);
    EXPECT_EQ(deformer.getZone(), &zone);
    EXPECT_EQ(target.getValue(), &plain);
}

TEST_F(ColladaLinkImportTest, AppliesAPendingDeformerLinkOnceAndImportsItsValue)
{
    LinkDocument doc;
    CioSmartPtr<ICioNode> deformerNode = doc.node("deformer");
    ICioProperty* first = doc.property("first");
    ICioProperty* second = doc.property("second");
    OxWarpen deformer(QStringLiteral("deformer"));
    doc.state.createdObjects[static_cast<ICioNode*>(deformerNode)] = &deformer;
    OxNode target(QStringLiteral("target"));
    // The modifier is attached to the node's object, so the target needs one.
    target.setObject(new OxObject);
    OxNode withoutObject(QStringLiteral("empty"));
    doc.state.pendingDeformerLinks.push_back({first, &target, deformerNode});
    // Same target and same deformer as the link before, but another property: this has to reuse
    // the modifier that the first link makes.
    doc.state.pendingDeformerLinks.push_back({second, &target, deformerNode});
    // This node has no object to carry a modifier. The link reuses the property "first", which
    // must still lead to the target's channel afterwards.
    doc.state.pendingDeformerLinks.push_back({first, &withoutObject, deformerNode});

    // The values are set after the links were queued and still count, since they are read when the
    // links are resolved.
    first->SetValue(0.5);
    second->SetValue(0.25);
    OxColladaLinkImport(doc.state).resolveLinks(0);
    // Three pending links, one modifier: the second shares the first one's.
    ASSERT_EQ(target.getObject()->getNumModifiers(), 1);
    auto* modifier = qobject_cast<OxWarpenModifier*>(target.getObject()->getModifier(0));
    ASSERT_TRUE(modifier);
    EXPECT_EQ(modifier->getWarpen(), &deformer);
    // Both values were imported into the one channel, in the links' order.
    EXPECT_FLOAT_EQ(modifier->getValueChannel()->getValue(), 0.25f);
    // The channel is registered, so that links to it are bound as well.
    EXPECT_EQ(doc.state.findImportedProperty(first), modifier->getValueChannel());
    // Two document properties lead to one channel, so a link to either of them ends up at the same
    // place.
    EXPECT_EQ(doc.state.findImportedProperty(second), modifier->getValueChannel());
}

TEST_F(ColladaLinkImportTest, AnExportedDeformerComesBackWithItsBaseAndZone)
{
    // The fixture's deformer is looked up below under the names "deformer", "base" and "zone".
    addDeformer();
    OxFileIOSettings options = profileOptions(OxOXACOLLADAExporter::OXACollada);
    const QString file = filePath(QStringLiteral("deformer.dae"));
    ASSERT_EQ(OxOXACOLLADAExporter().write(file, &options), 0U);
    oxScene->clear();

    ASSERT_EQ(importFile(file), 0U);
    auto* made = qobject_cast<OxWarpen*>(node(QStringLiteral("deformer")));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getBase(), node(QStringLiteral("base")));
    EXPECT_EQ(made->getZone(), node(QStringLiteral("zone")));
    // The comparison with the base above would also hold if both sides were null; this rules that
    // out.
    EXPECT_TRUE(made->getBase());
}

TEST_F(ColladaLinkImportTest, ACraftedCycleOfMastersAndLinksImportsWithTheCycleRefused)
{
    LinkDocument doc;
    CioSmartPtr<ICioNode> a = doc.node("a");
    CioSmartPtr<ICioNode> b = doc.node("b");
    // Makes a rotation channel under the name by which the import finds the node's own control, so
    // the links can be checked on the Y and X rotations of the imported nodes.
    const auto channel = [](ICioNode* node, const char* name) {
        CioSmartPtr<ICioProperty> made;
        node->CreateProperty(name, made.Slot());
        made->SetPropertyType(0);
        return made;
    };
    CioSmartPtr<ICioProperty> aY = channel(a, "yRot"), bY = channel(b, "yRot");
    CioSmartPtr<ICioProperty> aX = channel(a, "xRot"), bX = channel(b, "xRot");
    // The first cycle consists of masters: each Y rotation follows the other.
    aY->SetMaster(bY);
    bY->SetMaster(aY);
    // A link without a controller. It accounts for the single "Missing ercLink" warning expected
    // below and must not add a controller to the X rotation.
    CioSmartPtr<ICioPropertyLink> dangling;
    aX->CreateLink(dangling.Slot());
    // The second cycle consists of ERC links: each X rotation drives the other.
    LinkDocument::addLink(aX, bX, 1.0f);
    LinkDocument::addLink(bX, aX, 1.0f);
    const QString file = filePath(QStringLiteral("cycle.dae"));
    // Saved to disk so that the links pass through the file and the complete import, not through a
    // state filled by hand.
    ASSERT_EQ(doc.document->Save(OxColladaText::path(file).constData()), CIO_OK);

    // Noted before the import, so that the messages of earlier tests are not counted at the end.
    const int logged = logText().size();
    oxtest::WarningCatcher catcher;
    ASSERT_EQ(importFile(file), 0U);
    EXPECT_EQ(catcher.warnings(), QStringList{QStringLiteral("Missing ercLink")});
    OxNode* first = node(QStringLiteral("a"));
    OxNode* second = node(QStringLiteral("b"));
    ASSERT_TRUE(first && second);
    // The two states have to differ: one master link stands and the one that would close the cycle
    // is refused, whichever was made first.
    EXPECT_NE(first->getYRotControl()->isLinked(), second->getYRotControl()->isLinked());
    EXPECT_EQ(first->getXRotControl()->getNumControllers() + second->getXRotControl()->getNumControllers(), 1);
    // Both evaluate: nothing depends on itself.
    first->getYRotControl()->getValue(0);
    second->getXRotControl()->getValue(0);
    // One refusal for the pair of masters and one for the pair of ERC links.
    EXPECT_EQ(logText().mid(logged).count(QStringLiteral("the link would close a cycle")), 2);
}

} // namespace
