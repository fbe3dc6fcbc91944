/*
 * Checks the helpers that tell which part of a node a property belongs to, collect and rename such
 * properties, find links between them and add scaled morph deltas. MixNode supplies one property
 * of each kind: a morph channel, a deformer channel, a joint's bend control, a standard node
 * property and a user property. The kind decides the outcome, since a channel goes by its
 * modifier's name while other properties go by their own. Tests that rename build a new MixNode
 * for each case, because a rename changes the node for whatever follows.
 */
#include "oxboolproperty.h"
#include "oxenumproperty.h"
#include "oxerclink.h"
#include "oxfiguremixerhub.h"
#include "oxfloatproperty.h"
#include "oxmixproperties.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxposerjoint.h"
#include "oxvec3.h"
#include "oxwarpenmodifier.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A node whose object carries a morph "Smile", a deformer "Belly" and a
// joint, and a user property "Dial" of its own.
struct MixNode {
    std::unique_ptr<OxNode> node = std::make_unique<OxNode>(QStringLiteral("chest"));
    OxMorph* smile = new OxMorph;
    OxWarpenModifier* belly = new OxWarpenModifier;
    OxPoserJoint* joint = new OxPoserJoint(QStringLiteral("joint"));
    OxFloatProperty* dial = new OxFloatProperty(QStringLiteral("Dial"), false, true);

    MixNode()
    {
        auto* object = new OxObject(QStringLiteral("chest"));
        node->setObject(object);
        smile->setName(QStringLiteral("Smile"));
        // The labels differ from the names, so a helper that read or changed the label in place of
        // the name would be noticed.
        smile->getValueChannel()->setLabel(QStringLiteral("Smile Dial"));
        belly->setName(QStringLiteral("Belly"));
        // The order in which the modifiers are added here is the order in which their properties
        // are expected when collected.
        object->addModifier(smile);
        object->addModifier(belly);
        object->addModifier(joint);
        dial->setLabel(QStringLiteral("Dial Knob"));
        node->addProperty(dial);
    }
};

TEST(MixProperties, mixNamesAndOwners)
{
    MixNode mix;
    // Each row but the last has exactly one owner flag set, so the four ownership tests exclude
    // one another for these properties. For null all are false and the name falls back to
    // "Unknown".
    const struct {
        const char* what;
        const OxProperty* property;
        QString mixName;
        bool byMorph, byNode, byWarpen, byJoint;
    } cases[] = {
        {"morph channel", mix.smile->getValueChannel(), QStringLiteral("Smile"), true, false, false, false},
        {"deformer channel", mix.belly->getValueChannel(), QStringLiteral("Belly"), false, false, true, false},
        {"node rotation", mix.node->getXRotControl(), mix.node->getXRotControl()->getName(), false, true, false, false},
        {"joint bend", mix.joint->getBendControl(), mix.joint->getBendControl()->getName(), false, false, false, true},
        {"null", nullptr, QStringLiteral("Unknown"), false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(getMixPropertyName(c.property), c.mixName);
        EXPECT_EQ(isOwnedByMorph(c.property), c.byMorph);
        EXPECT_EQ(isOwnedByNode(c.property), c.byNode);
        EXPECT_EQ(isOwnedByWarpenModifier(c.property), c.byWarpen);
        EXPECT_EQ(isOwnedByPoserJoint(c.property), c.byJoint);
        // Even a modifier's channel leads back to the node, by way of the modifier and the object
        // that holds it.
        EXPECT_EQ(findControlNode(c.property), c.property ? mix.node.get() : nullptr);
    }
    OxFloatProperty orphan(QStringLiteral("orphan"));
    EXPECT_EQ(findControlNode(&orphan), nullptr);
}

TEST(MixProperties, nodePropertiesComeInTheirOrder)
{
    MixNode mix;
    QList<OxProperty*> collected;
    collectNodeProperties(nullptr, collected);
    EXPECT_TRUE(collected.isEmpty());
    // An entry already in the list shows that the function appends and does not clear what the
    // caller has gathered.
    OxFloatProperty kept(QStringLiteral("kept"));
    collected << &kept;
    collectNodeProperties(mix.node.get(), collected);
    // The node's own properties come first, the user property "Dial" among them, then the object's
    // geometry control and then one property for each modifier, in modifier order.
    QList<OxProperty*> expected = {&kept};
    expected += mix.node->propertyList();
    expected << mix.node->getObject()->getGeometryControl() << mix.smile->getValueChannel() << mix.belly->getValueChannel()
             << mix.joint->getBendControl();
    EXPECT_EQ(collected, expected);
}

TEST(MixProperties, findLinkFromTakesTheFirstLinkOfTheDriver)
{
    OxFloatProperty driven(QStringLiteral("driven")), driver(QStringLiteral("driver")), other(QStringLiteral("other"));
    // Stands ahead of the wanted links, so the search has to compare drivers and cannot just take
    // index 0. The two links from the driver differ in type, which plays no part in the choice.
    auto* fromOther = new OxERCLink(OxERCLink::Times, &other, 1.0f, 0.0f);
    auto* first = new OxERCLink(OxERCLink::DeltaAdd, &driver, 1.0f, 0.0f);
    auto* second = new OxERCLink(OxERCLink::Plus, &driver, 2.0f, 0.0f);
    ASSERT_TRUE(driven.insertController(fromOther) && driven.insertController(first) && driven.insertController(second));
    EXPECT_EQ(findLinkFrom(&driven, &driver), first);
    // A property that does not drive itself gives null, as does a null on either side.
    EXPECT_EQ(findLinkFrom(&driven, &driven), nullptr);
    EXPECT_EQ(findLinkFrom(nullptr, &driver), nullptr);
    EXPECT_EQ(findLinkFrom(&driven, nullptr), nullptr);
}

TEST(MixProperties, renamingKeepsNamesApartWithinTheNode)
{
    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each picks its
        // property from the MixNode made for that case.
        OxProperty* (*property)(MixNode&);
        QString name;
        bool renamed;
        // The names expected afterwards, checked in every case, so a rename that touched the wrong
        // item would show too.
        QString morphName, dialName;
    } cases[] = {
        {"a morph channel to the name of the user property", [](MixNode& m) -> OxProperty* { return m.smile->getValueChannel(); },
         QStringLiteral("Dial"), false, QStringLiteral("Smile"), QStringLiteral("Dial")},
        {"a morph channel to the deformer's name", [](MixNode& m) -> OxProperty* { return m.smile->getValueChannel(); },
         QStringLiteral("Belly"), false, QStringLiteral("Smile"), QStringLiteral("Dial")},
        {"a morph channel to a free name", [](MixNode& m) -> OxProperty* { return m.smile->getValueChannel(); },
         QStringLiteral("Grin"), true, QStringLiteral("Grin"), QStringLiteral("Dial")},
        {"a morph channel to its own name", [](MixNode& m) -> OxProperty* { return m.smile->getValueChannel(); },
         QStringLiteral("Smile"), true, QStringLiteral("Smile"), QStringLiteral("Dial")},
        {"to blanks", [](MixNode& m) -> OxProperty* { return m.dial; }, QStringLiteral("   "), false, QStringLiteral("Smile"),
         QStringLiteral("Dial")},
        {"a user property to a free name padded with blanks", [](MixNode& m) -> OxProperty* { return m.dial; },
         QStringLiteral(" Knob"), true, QStringLiteral("Smile"), QStringLiteral(" Knob")},
        {"a joint's bend control", [](MixNode& m) -> OxProperty* { return m.joint->getBendControl(); }, QStringLiteral("Bend2"),
         false, QStringLiteral("Smile"), QStringLiteral("Dial")},
        {"a deformer's channel", [](MixNode& m) -> OxProperty* { return m.belly->getValueChannel(); }, QStringLiteral("Tummy"),
         false, QStringLiteral("Smile"), QStringLiteral("Dial")},
        {"a standard node property", [](MixNode& m) -> OxProperty* { return m.node->getXRotControl(); }, QStringLiteral("Twist"),
         false, QStringLiteral("Smile"), QStringLiteral("Dial")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MixNode mix;
        OxProperty* property = c.property(mix);
        // Label and name are read before the call, as there would be nothing to compare with
        // afterwards.
        const QString label = property->getLabel();
        const QString name = property->getName();
        EXPECT_EQ(renameMixProperty(property, c.name), c.renamed);
        EXPECT_EQ(mix.smile->getName(), c.morphName);
        EXPECT_EQ(mix.dial->getName(), c.dialName);
        EXPECT_EQ(property->getLabel(), label) << "the label stays";
        // The dial is left out because dialName above covers it already.
        if (property != mix.dial && !c.renamed)
            EXPECT_EQ(property->getName(), name);
    }
    OxFloatProperty orphan(QStringLiteral("orphan"), false, true);
    EXPECT_FALSE(renameMixProperty(&orphan, QStringLiteral("free"))) << "a property of no node";
}

TEST(MixProperties, scaledDeltasAddIntoTheTarget)
{
    OxFigureMixerHub hub;
    OxMorph source, target;
    // At the factor 0.5 vertex 0 moves by 0.002 and is added. Vertex 1 comes to (0.00075, 0.0005,
    // 0) and is skipped, although its 0.0015 is above the limit before scaling, so the limit
    // applies to the scaled delta.
    source.getDeltas()->addDelta(0, OxVec3(0.004f, 0.0f, 0.0f));
    source.getDeltas()->addDelta(1, OxVec3(0.0015f, 0.001f, 0.0f));
    source.getDeltas()->addDelta(2, OxVec3(0.0f, 0.2f, -0.4f));
    // Vertex 2 has a delta in the target already, so the scaled one is summed into it and no
    // second entry is made: (1, 1, 1) + (0, 0.1, -0.2) = (1, 1.1, 0.8).
    target.getDeltas()->addDelta(2, OxVec3(1.0f, 1.0f, 1.0f));
    addScaledDeltas(&hub, &target, &source, 0.5);
    const OxMorphDeltas* deltas = target.getDeltas();
    ASSERT_EQ(deltas->getNumDeltas(), 2) << "the delta that scales below 0.001 on every axis is skipped";
    // An index of -1 means that the vertex has no delta.
    EXPECT_EQ(deltas->getVertexDeltaIndex(1), -1);
    // Looked up by vertex, as the place of a new delta in the list is not part of what is checked.
    const int added = deltas->getVertexDeltaIndex(0);
    ASSERT_GE(added, 0);
    EXPECT_FLOAT_EQ(deltas->getDeltaVec(added).x, 0.002f);
    const OxVec3 summed = deltas->getDeltaVec(deltas->getVertexDeltaIndex(2));
    EXPECT_FLOAT_EQ(summed.x, 1.0f);
    EXPECT_FLOAT_EQ(summed.y, 1.1f);
    EXPECT_FLOAT_EQ(summed.z, 0.8f);
}

TEST(MixProperties, theTemplateNodeHasTheStandardNodeProperties)
{
    // Serves as the reference, so the expected names follow the node class when its standard
    // properties change.
    const OxNode fresh;
    QStringList expected, actual;
    for (const OxProperty* property : fresh.propertyList())
        expected << property->getName();
    for (const OxProperty* property : templateNode().propertyList())
        actual << property->getName();
    // Two empty lists would be equal as well, so this keeps the comparison below from passing on
    // nothing.
    EXPECT_FALSE(actual.isEmpty());
    EXPECT_EQ(actual, expected);
    // Every call returns the same node, so a change made to it would be seen by all later callers.
    EXPECT_EQ(&templateNode(), &templateNode());
}

} // namespace
