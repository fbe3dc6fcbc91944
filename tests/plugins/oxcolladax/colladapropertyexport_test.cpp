/*
 * Exports scene properties into a bare document and checks type codes, limits, values, keys and
 * names on the document side. exportAll passes a list through OxColladaPropertyExport and fetches
 * the results from the element table, which links a scene property to the document property made
 * for it. Further tests cover the animation range, which is followed through ERC links and must
 * end even when the links form a cycle. The last two export whole nodes, where properties and
 * transforms come together. Scene times are in ticks, 4800 to the second, while document times are
 * in seconds.
 */
#include "colladaexportfixture.h"
#include "colladanodedocument.h"
#include "oxboolproperty.h"
#include "oxcolladaanimationrange.h"
#include "oxcolladaelementtable.h"
#include "oxcolladapropertyexport.h"
#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxerclink.h"
#include "oxfileproperty.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxnumericnodeproperty.h"
#include "oxobject.h"
#include "oxstringproperty.h"
#include "oxwarpenmodifier.h"

#include <climits>
#include <memory>
#include <vector>

namespace {

using ColladaPropertyExportTest = ColladaExportFixture;

// Exports `properties` into the document's root node and returns the document property made for each.
std::vector<ICioProperty*> exportAll(ColladaNodeDocument& document, const QList<OxProperty*>& properties)
{
    // The result has one entry per input in the same order, with null where no document property
    // was made. A skipped property does not make exportProperties return false, so callers have to
    // look at the entries themselves.
    QListIterator<OxProperty*> list(properties);
    EXPECT_TRUE(OxColladaPropertyExport(document.d).exportProperties(list, document.root.Get(), nullptr));
    std::vector<ICioProperty*> made;
    for (OxProperty* property : properties)
        made.push_back(OxColladaElementTable::documentProperty(document.d, property));
    return made;
}

// A link whose driver the core does not see, so that a cycle of links can be built around the core's refusal.
class HiddenLink : public OxERCLink {
public:
    // The source given to setProperty is still held by the link. With the driver reported as null,
    // insertController accepts a link that closes a cycle, while the range search still gets to
    // the source.
    OxProperty* getDriver() const override { return nullptr; }
};

TEST_F(ColladaPropertyExportTest, ModifierChannelsGoUnderTheModifierName)
{
    OxMorph morph;
    morph.setName(QStringLiteral("Smile"));
    OxWarpenModifier warpen;
    warpen.setName(QStringLiteral("Bulge"));
    OxFloatProperty plain(QStringLiteral("scale"));
    // A modifier's value channel is exported under the name of its modifier, a plain property
    // keeps its own name, and a null property gives "Unknown" instead of failing.
    struct Case {
        const OxProperty* property;
        QString name;
    } cases[] = {
        {morph.getValueChannel(), "Smile"}, {warpen.getValueChannel(), "Bulge"}, {&plain, "scale"}, {nullptr, "Unknown"}};
    for (const Case& c : cases)
        EXPECT_EQ(OxColladaPropertyExport::getPropertyExportName(c.property), c.name);
}

TEST_F(ColladaPropertyExportTest, EachClassGetsItsTypeLimitsAndValues)
{
    ColladaNodeDocument document;
    OxEnumProperty choice(QStringLiteral("choice"));
    for (const char* item : {"Näh", "Medium", "Far"})
        choice.addItem(QString::fromUtf8(item));
    // The limits match the three items, so the values are item indexes: 2 is "Far" and the default
    // 1 is "Medium".
    choice.setMinMaxDouble(0, 2);
    choice.setDoubleValue(2);
    choice.setDefaultDoubleValue(1);
    OxBoolProperty flag(QStringLiteral("flag"));
    flag.setDoubleValue(1);
    OxIntProperty count(QStringLiteral("count"));
    count.setMinMaxDouble(-3, 7);
    count.setDoubleValue(5);
    OxFloatProperty bend(QStringLiteral("bend"), true);
    bend.setMinMaxDouble(-2, 2);
    bend.setSensitivity(0.25f);
    bend.setDisplayAsPercent(true);
    bend.setDoubleValue(0.5);
    bend.setDefaultDoubleValue(1);
    bend.setLabel(QString::fromUtf8("Biegung ä"));
    bend.setPath(QString::fromUtf8("Körper/Form"));
    bend.setXYZInterest(OxNumericProperty::YInterest);
    bend.setIsClamped(true);
    OxColorProperty tint(QStringLiteral("tint"), true);
    // The plain value is set before the keys. The keys at 0 and 4800 ticks lie one second apart,
    // and two is the smallest number that gets exported.
    tint.setColorValue(QColor(255, 0, 51));
    tint.setColorValue(0, QColor(255, 0, 0));
    tint.setColorValue(4800, QColor(0, 0, 255));
    OxNumericNodeProperty reach(QStringLiteral("reach"), true);
    reach.setMinMaxDouble(0, 10);
    reach.setSensitivity(0.5f);
    reach.setMustHaveNode(true);
    reach.setValue(0, 1.0f);
    reach.setValue(4800, 3.0f);
    OxFileProperty file(QStringLiteral("file"));
    file.setFilter(QString::fromUtf8("Bilder (*.png) – ü"));
    file.setType(2);
    file.setValue(QString::fromUtf8("/tmp/naïve.png"));
    OxStringProperty note(QStringLiteral("note"));
    note.setValue(QString::fromUtf8("grüß"));

    // The checks below address the results by position: 0 is choice, 3 is bend and 7 is note. A
    // property added to the middle of this list shifts the indexes after it.
    const auto made = exportAll(document, {&choice, &flag, &count, &bend, &tint, &reach, &file, &note});
    // Stops the test before a null entry is dereferenced below.
    for (ICioProperty* property : made)
        ASSERT_NE(property, nullptr);
    ICioProperty* e = made[0];
    // Across this test the type codes are 0 for float, 1 for int, 2 for bool, 3 for enum, 4 for
    // numeric node, 5 for colour, 9 for string and 10 for file.
    EXPECT_EQ(e->GetPropertyType(), 3);
    ASSERT_EQ(e->GetEnumLabelCount(), 3);
    EXPECT_EQ(QString::fromUtf8(e->GetEnumLabel(0)), QString::fromUtf8("Näh"));
    EXPECT_STREQ(e->GetEnumLabel(2), "Far");
    EXPECT_EQ(e->GetMin(), 0.0);
    EXPECT_EQ(e->GetMax(), 2.0);
    EXPECT_EQ(e->GetValue(), 2.0);
    EXPECT_EQ(e->GetDefaultValue(), 1.0);
    EXPECT_EQ(made[1]->GetPropertyType(), 2);
    EXPECT_EQ(made[1]->GetValue(), 1.0);
    EXPECT_EQ(made[2]->GetPropertyType(), 1);
    EXPECT_EQ(made[2]->GetMin(), -3.0);
    EXPECT_EQ(made[2]->GetValue(), 5.0);

    ICioProperty* f = made[3];
    EXPECT_EQ(f->GetPropertyType(), 0);
    EXPECT_FLOAT_EQ(f->GetSensitivity(), 0.25f);
    EXPECT_TRUE(f->IsPercent());
    EXPECT_TRUE(f->IsClamped());
    EXPECT_TRUE(f->CanAnimate());
    EXPECT_EQ(f->GetInterest(), 1) << "the core's Y is the document's 1";
    EXPECT_EQ(QString::fromUtf8(f->GetLabel()), QString::fromUtf8("Biegung ä"));
    EXPECT_EQ(QString::fromUtf8(f->GetGroupPath()), QString::fromUtf8("Körper/Form"));
    EXPECT_EQ(f->GetValue(), 0.5);
    EXPECT_EQ(f->GetDefaultValue(), 1.0);

    ICioProperty* c = made[4];
    EXPECT_EQ(c->GetPropertyType(), 5);
    EXPECT_EQ(c->GetMin(), -1.0) << "a colour keeps the document's limits";
    EXPECT_EQ(c->GetMax(), 1.0);
    ASSERT_EQ(c->GetColorKeyCount(), 2);
    // The starting values differ from the expected ones, so a call that returned true without
    // filling its outputs would fail the checks below.
    int interpolation = -1;
    float time = 0, r = 0, g = 0, b = 0, a = 0;
    // Key 1 is the blue one at 4800 ticks, hence a time of 1 second and a blue of 1. Alpha is 1
    // because a QColor made from three components is opaque.
    ASSERT_TRUE(c->GetColorKey(1, &interpolation, &time, &r, &g, &b, &a));
    EXPECT_EQ(interpolation, 0);
    EXPECT_FLOAT_EQ(time, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(a, 1.0f);

    ICioProperty* n = made[5];
    EXPECT_EQ(n->GetPropertyType(), 4);
    EXPECT_TRUE(n->IsInvalidWithoutNode());
    EXPECT_FLOAT_EQ(n->GetSensitivity(), 0.5f);
    EXPECT_EQ(n->GetMax(), 10.0);
    EXPECT_EQ(n->GetNumericKeyCount(), 2);

    EXPECT_EQ(made[6]->GetPropertyType(), 10);
    EXPECT_EQ(made[6]->GetFileFilterType(), 2);
    EXPECT_EQ(QString::fromUtf8(made[6]->GetFileFilter()), QString::fromUtf8("Bilder (*.png) – ü"));
    EXPECT_EQ(QString::fromUtf8(made[6]->GetStringValue()), QString::fromUtf8("/tmp/naïve.png"));
    EXPECT_EQ(made[7]->GetPropertyType(), 9);
    EXPECT_EQ(QString::fromUtf8(made[7]->GetStringValue()), QString::fromUtf8("grüß"));
}

TEST_F(ColladaPropertyExportTest, InterestAxesMapByMeaning)
{
    ColladaNodeDocument document;
    // The numbering differs between the two sides: no interest is 3 in the document and X starts
    // at 0. A core value outside the known four, here 42, also becomes no interest.
    struct Case {
        int core;
        int document;
    } cases[] = {{OxNumericProperty::NoInterest, 3},
                 {OxNumericProperty::XInterest, 0},
                 {OxNumericProperty::YInterest, 1},
                 {OxNumericProperty::ZInterest, 2},
                 {42, 3}};
    for (const Case& c : cases) {
        // The passes export into the same root node, where a second property of one name is
        // skipped, so each case needs a name of its own.
        OxFloatProperty channel(QStringLiteral("axis%1").arg(c.core));
        channel.setXYZInterest(c.core);
        const auto made = exportAll(document, {&channel});
        ASSERT_NE(made[0], nullptr);
        EXPECT_EQ(made[0]->GetInterest(), c.document) << "core " << c.core;
        // The table is keyed by address and the channel ends with this pass. The next channel may
        // be placed at the same address and would then be taken for this one.
        document.d.elements.erase(&channel);
    }
}

TEST_F(ColladaPropertyExportTest, KeysNeedTwoAndMapTheirInterpolation)
{
    ColladaNodeDocument document;
    OxFloatProperty single(QStringLiteral("single"), true);
    single.setValue(960, 2.0f);
    OxFloatProperty keyed(QStringLiteral("keyed"), true);
    keyed.setValue(0, 1.0f, OxPropertyKey::Linear);
    keyed.setValue(2400, 2.0f, OxPropertyKey::Step);
    keyed.setValue(4800, 3.0f, OxPropertyKey::Spline);
    // It has the same name as keyed but is a separate object, so the collision is one of names and
    // not of addresses.
    OxFloatProperty duplicate(QStringLiteral("keyed"), true);
    const auto made = exportAll(document, {&single, &keyed, &duplicate});
    EXPECT_EQ(made[0]->GetNumericKeyCount(), 0) << "one key exports none";
    ASSERT_EQ(made[1]->GetNumericKeyCount(), 3);
    // Linear becomes 1, Step 0 and Spline 2, in the order the keys were set. The ticks 0, 2400 and
    // 4800 divided by 4800 give the times.
    const int codes[] = {1, 0, 2};
    const float times[] = {0.0f, 0.5f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        int interpolation = -1;
        float time = -1, value = 0;
        ASSERT_TRUE(made[1]->GetNumericKey(i, &interpolation, &time, &value));
        EXPECT_EQ(interpolation, codes[i]) << i;
        EXPECT_FLOAT_EQ(time, times[i]);
        EXPECT_FLOAT_EQ(value, float(i + 1));
    }
    EXPECT_EQ(made[2], nullptr) << "a second property of one name is skipped";
}

TEST_F(ColladaPropertyExportTest, AnimationRangeFollowsLinksAndEndsOnCycles)
{
    int start = 0, end = 0;
    // Without a property the outputs become an empty range, with INT_MAX as start and 0 as end, so
    // that taking minimum and maximum over real keys works from there.
    EXPECT_FALSE(OxColladaAnimationRange::getAnimationRange(nullptr, &start, &end));
    EXPECT_EQ(start, INT_MAX);
    EXPECT_EQ(end, 0);

    OxFloatProperty driver(QStringLiteral("driver"), true);
    driver.setValue(480, 0.0f);
    driver.setValue(9600, 1.0f);
    OxFloatProperty driven(QStringLiteral("driven"), true);
    // Once the link is accepted the property owns it, hence the plain new. The driven property has
    // no keys of its own, so the range of 480 to 9600 must come from its driver.
    ASSERT_TRUE(driven.insertController(new OxERCLink(&driver, 1.0f, 0.0f)));
    EXPECT_TRUE(OxColladaAnimationRange::getAnimationRange(&driven, &start, &end));
    EXPECT_EQ(start, 480);
    EXPECT_EQ(end, 9600);
    EXPECT_TRUE(OxColladaAnimationRange::hasAnimatedProperty({&driven}));
    OxERCLink closing(&driven, 1.0f, 0.0f); // refused, so it stays ours
    EXPECT_FALSE(driver.insertController(&closing)) << "the core refuses the closing link";

    // A cycle the core cannot see: a drives b drives a, and only b has keys.
    OxFloatProperty a(QStringLiteral("a"), true), b(QStringLiteral("b"), true);
    b.setValue(0, 0.0f);
    b.setValue(1600, 1.0f);
    // The core's change signals would run round the cycle.
    a.blockSignals(true);
    b.blockSignals(true);
    // The first pair makes b the source of a, the second makes a the source of b. The range is
    // then asked of a, which has no keys.
    for (auto [controlled, source] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        auto* link = new HiddenLink;
        ASSERT_TRUE(link->setProperty(source));
        ASSERT_TRUE(controlled->insertController(link));
    }
    // A search that did not remember where it had been would never return here. The end falls from
    // the earlier 9600 to 1600, so the call starts a new range and does not widen the one passed
    // in.
    EXPECT_TRUE(OxColladaAnimationRange::getAnimationRange(&a, &start, &end));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 1600);
    // Being able to animate is not enough: without keys or a driver the property does not count as
    // animated.
    OxFloatProperty still(QStringLiteral("still"), true);
    EXPECT_FALSE(OxColladaAnimationRange::hasAnimatedProperty({&still}));
}

TEST_F(ColladaPropertyExportTest, AngleCurvesComeOnlyForAnimatedChannels)
{
    ColladaNodeDocument document;
    ASSERT_EQ(document.root->AddRotation(10.0f, 20.0f, 30.0f, 0), CIO_OK);
    OxFloatProperty keyed(QStringLiteral("keyed"), true), still(QStringLiteral("still"), true);
    keyed.setValue(320, 0.0f);
    keyed.setValue(960, 1.0f);
    struct Case {
        // When this is true and a second channel is given, no curve is made, even though the first
        // channel has keys, as the last row shows.
        bool skipWhenSecond;
        OxNumericProperty* a;
        OxNumericProperty* b;
        bool curve;
    } cases[] = {{false, &keyed, nullptr, true},
                 {false, &still, &keyed, true},
                 {false, &still, nullptr, false},
                 {true, &keyed, &still, false}};
    for (const Case& c : cases) {
        // Both ends start at 640, between the keys at 320 and 960, so a curve has to move start
        // down and end up. Without a curve the range must stay at 640.
        int start = 640, end = 640;
        bool animated = false;
        ICioAnimationCurve* curve = nullptr;
        // The cases share the root node and its rotation, so rows without a curve must return null
        // although earlier rows produced one there.
        OxColladaAnimationRange::getTransformAngleCurve(c.skipWhenSecond, c.a, c.b, document.root.Get(), &start, &end, 0,
                                                        &animated, &curve);
        EXPECT_EQ(curve != nullptr, c.curve);
        EXPECT_EQ(animated, c.curve);
        EXPECT_EQ(start, c.curve ? 320 : 640);
        EXPECT_EQ(end, c.curve ? 960 : 640);
    }
}

TEST_F(ColladaPropertyExportTest, NodeDrivenInACycleExportsItsTransformAndProperties)
{
    ColladaNodeDocument document;
    document.options.animateTransforms = true;
    // A step of 160 ticks is 30 steps per second, so the key at 960 ticks falls exactly on step 6.
    oxScene->setTimeStep(160);
    auto* node = new OxNode(QStringLiteral("looped"));
    OxFloatProperty* x = node->getXPosControl();
    OxFloatProperty* y = node->getYPosControl();
    y->setValue(0, 0.0f);
    y->setValue(960, 1.0f);
    // x has no keys and takes its value from y. This first link is an ordinary one that the core
    // accepts.
    ASSERT_TRUE(x->insertController(new OxERCLink(y, 1.0f, 0.0f)));
    OxERCLink closing(x, 1.0f, 0.0f); // refused, so it stays ours
    EXPECT_FALSE(y->insertController(&closing)) << "the core refuses the closing link";
    // Signals have to be blocked before the hidden link closes the cycle, because change signals
    // would otherwise run from x to y and back without end.
    x->blockSignals(true);
    y->blockSignals(true);
    auto* back = new HiddenLink;
    ASSERT_TRUE(back->setProperty(x));
    ASSERT_TRUE(y->insertController(back));
    oxScene->addNode(node);

    ASSERT_TRUE(document.exportNode(node));
    ICioNode* exported = document.nodeOf(node);
    ASSERT_NE(exported, nullptr);
    ICioTransform* translate = exported->GetTransform(0);
    ASSERT_NE(translate, nullptr);
    ICioAnimationCurve* curve = translate->GetAnimatedParameter()->GetCurve(0);
    ASSERT_NE(curve, nullptr);
    // 0.2 seconds is 960 ticks, where y has the value 1, and x follows y one to one.
    EXPECT_NEAR(curve->Evaluate(0.2f), 1.0f, 1e-4) << "x is animated through y";
    EXPECT_GE(exported->GetPropertyCount(), 1);
}

TEST_F(ColladaPropertyExportTest, ANodeWritesTheChannelsOfItsObjectToo)
{
    ColladaNodeDocument document;
    auto* node = new OxNode(QStringLiteral("prop"));
    auto* object = new OxObject;
    auto* morph = new OxMorph;
    morph->setName(QStringLiteral("Smile"));
    morph->getValueChannel()->setValue(0.5f);
    object->addModifier(morph);
    node->setObject(object);
    oxScene->addNode(node);

    ASSERT_TRUE(document.exportNode(node));
    ICioNode* exported = document.nodeOf(node);
    ASSERT_NE(exported, nullptr);
    // The node's own properties come first, then its object's geometry control and the morph's channel.
    EXPECT_EQ(exported->GetPropertyCount(), node->propertyList().size() + 2);
    const int smile = exported->FindProperty("Smile");
    ASSERT_GE(smile, 0);
    EXPECT_EQ(exported->GetProperty(smile)->GetValue(), 0.5);
    // The element table must point at the very property found by name, not at a second one made
    // for the same channel.
    EXPECT_EQ(OxColladaElementTable::documentProperty(document.d, morph->getValueChannel()), exported->GetProperty(smile));
}

} // namespace
