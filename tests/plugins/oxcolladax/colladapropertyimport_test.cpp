/*
 * Runs the property import over small documents built in memory and checks what reaches the scene:
 * which property is matched or created, its value, limits and keys, and what is left for a later
 * pass. importOnto works on a whole element and its holder, while fill starts one step later, with
 * a scene property the test already owns. Both leave their results in the import state of the
 * document, whose table of imported properties and pending entries the tests read back. The
 * expected numbers rest on 4800 ticks a second and, for lengths, a factor of 100, so 1.5 arrives
 * as 150.
 */
#include "colladaexportfixture.h"
#include "colladaimportdocument.h"
#include "oxcolladainterestcodes.h"
#include "oxcolladanodeimport.h"
#include "oxcolladapropertyimport.h"
#include "oxcolladapropertyvalueimport.h"
#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxmaterial.h"
#include "oxmorph.h"
#include "oxscenekeys.h"

#include <climits>
#include <cmath>
#include <limits>

namespace {

// These go into the document as plain numbers, so the values are spelled out and need not be
// consecutive. The test for unmatched properties uses 42 as a type outside this set.
enum Type { Float = 0, Integer = 1, Enumeration = 3, Color = 5 };

// Properties filled from documents built in memory, the scene emptied around each test.
class ColladaPropertyImportTest : public ColladaExportFixture {
protected:
    // The importer lives for one call. What it learns stays in doc.state, so two calls in a test
    // see each other's records.
    void importOnto(OxElement* element, ICioPropertyHolder* holder, bool rigNode = false, bool zoneScale = false)
    {
        OxColladaPropertyImport(doc.state).importProperties(element, holder, rigNode, zoneScale);
    }
    // Skips the search by name and the creation of properties, so values, limits, keys and
    // interest can be checked alone. The caller owns the property.
    void fill(OxProperty* property, ICioProperty* source, bool zoneScale = false)
    {
        OxColladaPropertyValueImport(doc.state).importPropertyValues(property, source, zoneScale);
    }
    // Names come in stack order, so comparing the lists checks both which modifiers exist and
    // where they sit.
    static QStringList modifierNames(OxObject* object)
    {
        QStringList names;
        for (int i = 0; i < object->getNumModifiers(); ++i)
            names << object->getModifier(i)->getName();
        return names;
    }
    // Times come by key index, so an expected list fixes the number of keys, their order and the
    // indices used in later checks.
    static QList<OxTime> keyTimes(const OxNumericProperty* property)
    {
        QList<OxTime> times;
        for (int i = 0; i < property->getNumKeys(); ++i)
            times << property->getKeyTime(i);
        return times;
    }

    // Carries the import state shared by both helpers. Tests that loop over cases needing a fresh
    // state make their own document each round instead.
    ColladaImportDocument doc{100.0};
};

TEST_F(ColladaPropertyImportTest, MorphPropertiesGoBeforeTheBendAndAfterItToTheEnd)
{
    // Each row gives the document's property order and the modifier stack expected from it. In the
    // first row m1 and m2 come before Bend and land ahead of joint and twist, while m3 comes after
    // it and lands at the end. Without a Bend, as in the second row, all morphs go to the front.
    const struct {
        QList<const char*> properties;
        QStringList stack;
    } cases[] = {
        {{"m1", "m2", "Bend", "m3"}, {"m1", "m2", "joint", "twist", "m3"}},
        {{"m1", "m2", "m3"}, {"m1", "m2", "m3", "joint", "twist"}},
        {{"Bend", "m1", "m2"}, {"joint", "twist", "m1", "m2"}},
    };
    int round = 0;
    for (const auto& c : cases) {
        ColladaImportDocument document;
        ICioNode* documentNode = document.node(QByteArray::number(++round).constData());
        ICioMorph* documentMorph = document.morph("morph", 1);
        for (const char* name : c.properties) {
            ICioProperty* property = ColladaImportDocument::property(documentNode, name, Float, 0.25);
            // Bend stays an ordinary float without source or target: its name and its place in the
            // list are what divide the morphs.
            if (qstrcmp(name, "Bend") == 0)
                continue;
            // A morph as source and a geometry as target set these floats apart from Bend. The
            // target has one point, as has the base object made below.
            property->SetSource(documentMorph);
            property->SetMorphTarget(document.geometry((QByteArray(name) + "-target").constData(), {OxVec3(1, 0, 0)}));
        }
        OxObject* object = ColladaImportDocument::objectWithBase({OxVec3()});
        // These stand for modifiers the object had before the import. Their own order must
        // survive, whichever side the morphs go to.
        for (const char* joint : {"joint", "twist"}) {
            auto* stand = new OxMorph;
            stand->setName(QString::fromLatin1(joint));
            object->addModifier(stand);
        }
        OxNode node(QStringLiteral("node"));
        node.setObject(object);
        OxColladaPropertyImport(document.state).importProperties(&node, documentNode, false, false);
        EXPECT_EQ(modifierNames(object), c.stack) << c.properties.size();
        // The value must reach the channel of the new modifier, and the state must name that
        // channel as the counterpart of the document property, since later passes look it up
        // there.
        auto* m1 = qobject_cast<OxMorph*>(object->findModifier(QStringLiteral("m1")));
        ASSERT_NE(m1, nullptr);
        EXPECT_FLOAT_EQ(m1->getValueChannel()->getValue(), 0.25f);
        EXPECT_EQ(document.state.findImportedProperty(documentNode->GetProperty(documentNode->FindProperty("m1"))),
                  m1->getValueChannel());
    }
}

// The properties of several holders as one list, as a file may give them:
// the document library itself refuses a second property of a name.
struct PropertyList : ICioPropertyHolder {
    // Plain pointers without a reference of their own, so the nodes that made the properties must
    // outlive the list. Null entries are allowed.
    QList<ICioProperty*> properties;
    void* QueryInterface(const char*, void** out) override { return *out = nullptr; }
    // Counting does nothing because the list lives on the stack: Release never reaches zero and
    // never deletes, so a smart pointer may come and go around it.
    void AddRef() override {}
    int Release() override { return 1; }
    bool IsEqual(ICioDom*) override { return false; }
    void* GetNativeObject() override { return nullptr; }
    // Calls that would create or change something report failure, which leaves the list read-only
    // for the importer.
    unsigned long Create() override { return CIO_E_FAILED; }
    unsigned long Attach(void*) override { return CIO_E_FAILED; }
    ICioDocument* GetDocument() override { return nullptr; }
    const char* GetId() override { return "list"; }
    const char* GetName() override { return "list"; }
    unsigned long SetName(const char*) override { return CIO_E_FAILED; }
    unsigned long CreateProperty(const char*, ICioProperty**) override { return CIO_E_FAILED; }
    int GetPropertyCount() override { return properties.size(); }
    // An index outside the list gives null as well, so a caller can't tell it from a null entry.
    ICioProperty* GetProperty(int index) override { return properties.value(index); }
    // Nothing is ever found by name. The entries can be reached by index alone, which is how two
    // of the same name can both be seen.
    int FindProperty(const char*) override { return -1; }
    ICioCustomSettings* GetCustomSettings() override { return nullptr; }
};

TEST_F(ColladaPropertyImportTest, UnmatchedPropertiesAreCreatedUnderUniqueNamesButNoEnumerations)
{
    PropertyList list;
    // One node for each property, since first and second share the name glow and can't sit on the
    // same node.
    ICioProperty* first = ColladaImportDocument::property(doc.node("a"), "glow", Float, 1);
    ICioProperty* second = ColladaImportDocument::property(doc.node("b"), "glow", Integer, 2);
    ICioProperty* choice = ColladaImportDocument::property(doc.node("c"), "choice", Enumeration, 1);
    ICioProperty* unknown = ColladaImportDocument::property(doc.node("d"), "odd", 42, 1);
    // The null in second place must be passed over without ending the import, or the entries after
    // it would never arrive.
    list.properties = {first, nullptr, second, choice, unknown};
    OxNode node(QStringLiteral("node"));
    importOnto(&node, &list);

    auto* glow = qobject_cast<OxFloatProperty*>(node.findProperty(QStringLiteral("glow")));
    ASSERT_NE(glow, nullptr);
    // The first to come takes the plain name.
    EXPECT_EQ(doc.state.findImportedProperty(first), glow);
    // The new name is not fixed by the test, so the property is found through the state, and the
    // node must then find the same one under whatever name it got.
    OxProperty* renamed = doc.state.findImportedProperty(second);
    ASSERT_NE(renamed, nullptr);
    EXPECT_NE(renamed->getName(), QStringLiteral("glow"));
    EXPECT_EQ(node.findProperty(renamed->getName()), renamed);
    EXPECT_EQ(qobject_cast<OxIntProperty*>(renamed)->getValue(), 2);
    // The enumeration must be absent from the node and from the state alike: a record without a
    // property would mislead a later lookup. The same goes for the unknown type.
    EXPECT_EQ(node.findProperty(QStringLiteral("choice")), nullptr);
    EXPECT_EQ(doc.state.findImportedProperty(choice), nullptr);
    EXPECT_EQ(doc.state.findImportedProperty(unknown), nullptr);
}

TEST_F(ColladaPropertyImportTest, PropertyOfAnotherClassIsCreatedBesideTheExistingOne)
{
    ICioNode* documentNode = doc.node("node");
    ICioProperty* property = ColladaImportDocument::property(documentNode, "weight", Integer, 3);
    OxNode node(QStringLiteral("node"));
    // Same name but a float, whereas the document holds an integer, so the name alone must not
    // count as a match.
    auto* existing = new OxFloatProperty(QStringLiteral("weight"));
    node.addProperty(existing);
    importOnto(&node, documentNode);
    OxProperty* made = doc.state.findImportedProperty(property);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, existing);
    EXPECT_TRUE(qobject_cast<OxIntProperty*>(made));
    // Still at zero: the document's 3 went to the new integer property and did not spill into the
    // float.
    EXPECT_FLOAT_EQ(existing->getValue(), 0.0f);
}

TEST_F(ColladaPropertyImportTest, GeometryControlIsLeftToTheRigNodeSetUp)
{
    // The same document is imported with and without the rig flag, and that flag alone decides
    // between waiting and filling at once.
    for (const bool rig : {true, false}) {
        SCOPED_TRACE(rig);
        ColladaImportDocument document;
        ICioNode* documentNode = document.node("node");
        ICioProperty* control = ColladaImportDocument::property(documentNode, OxSceneKeys::kGeometry.latin1(), Enumeration, 1);
        control->AddEnumLabel("low");
        control->AddEnumLabel("high");
        OxNode node(QStringLiteral("node"));
        node.setObject(ColladaImportDocument::objectWithBase({OxVec3()}));
        // The control belongs to the object, not to the node, so it exists before the import and
        // has to be matched rather than created.
        OxEnumProperty* geometryControl = node.getObject()->getGeometryControl();
        OxColladaPropertyImport(document.state).importProperties(&node, documentNode, rig, false);
        // With the flag the document property is parked here and not recorded as imported. Without
        // it the property is filled and recorded, and nothing is left waiting.
        EXPECT_EQ(document.state.pendingGeometryControl, rig ? control : nullptr);
        EXPECT_EQ(document.state.findImportedProperty(control), rig ? nullptr : geometryControl);
        // One item is what the control holds before it is filled, and two are the document's
        // labels low and high, which take its place.
        EXPECT_EQ(geometryControl->getNumItems(), rig ? 1 : 2);
        // On neither path may a second property of that name appear on the node.
        EXPECT_EQ(node.findProperty(OxSceneKeys::kGeometry), nullptr);
    }
}

TEST_F(ColladaPropertyImportTest, RigNodeSetUpFillsTheGeometryControlAfterTheOtherProperties)
{
    ICioNode* documentNode = doc.node("node");
    CioSmartPtr<ICioPoserRig> rig;
    // No flag is passed by hand here: the rig on the document node is the sign that this is a rig
    // node.
    ASSERT_EQ(documentNode->GetOrCreatePoserRig(rig.Slot()), CIO_OK);
    ICioProperty* control = ColladaImportDocument::property(documentNode, OxSceneKeys::kGeometry.latin1(), Enumeration, 1);
    control->AddEnumLabel("low");
    control->AddEnumLabel("high");
    ColladaImportDocument::property(documentNode, "XTranslate", Float, 0.5);
    OxNode node(QStringLiteral("node"));
    node.setObject(ColladaImportDocument::objectWithBase({OxVec3()}));
    OxColladaNodeImport(doc.state).setupNode(&node, documentNode, false);
    OxEnumProperty* geometryControl = node.getObject()->getGeometryControl();
    // The whole round trip is over when setupNode returns: the parked control has been filled with
    // both labels, recorded in the state and cleared from the pending slot.
    EXPECT_EQ(geometryControl->getNumItems(), 2);
    EXPECT_EQ(doc.state.findImportedProperty(control), geometryControl);
    EXPECT_EQ(doc.state.pendingGeometryControl, nullptr);
    // Created on the node and scaled from metres.
    auto* length = qobject_cast<OxFloatProperty*>(node.findProperty(QStringLiteral("XTranslate")));
    ASSERT_NE(length, nullptr);
    EXPECT_FLOAT_EQ(length->getValue(), 50.0f);
}

TEST_F(ColladaPropertyImportTest, PropertyDrivenByADeformerWaitsForTheLinkPass)
{
    ICioNode* documentNode = doc.node("node");
    ICioNode* base = doc.node("base");
    ICioNode* zone = doc.node("zone");
    // Base and zone get their roles before the deformer is tied to them, and the result of that
    // call is asserted because the rest of the test depends on it.
    base->SetDeformerBase();
    zone->SetDeformerZone();
    ICioNode* deformer = doc.node("deformer");
    ASSERT_EQ(deformer->SetDeformer(base, zone), CIO_OK);
    ICioProperty* driven = ColladaImportDocument::property(documentNode, "warp", Float, 1);
    driven->SetSource(deformer);
    OxNode node(QStringLiteral("node"));
    importOnto(&node, documentNode);
    // The entry must hold all that the later pass needs: the document property, the scene node and
    // the document's deformer. At this stage the deformer may not have a scene node yet.
    ASSERT_EQ(doc.state.pendingDeformerLinks.size(), 1U);
    EXPECT_EQ(doc.state.pendingDeformerLinks[0].property.Get(), driven);
    EXPECT_EQ(doc.state.pendingDeformerLinks[0].node, &node);
    EXPECT_EQ(doc.state.pendingDeformerLinks[0].deformer, deformer);
    // No plain float may be created meanwhile, or the node would carry a property that is not the
    // one the link pass binds.
    EXPECT_EQ(node.findProperty(QStringLiteral("warp")), nullptr);
}

TEST_F(ColladaPropertyImportTest, KeyTimesBecomeTicksTruncatedAndUnusableTimesAreSkipped)
{
    // Ticks are seconds times 4800 with the fraction cut off: 0.99999 gives 4799.95 and so 4799,
    // and 0.00001 gives 0.048 and so 0. Negative times are valid. Times too large for a tick
    // count, infinities and NaN are refused, since converting such a float to an integer is
    // undefined.
    const struct {
        float seconds;
        bool usable;
        OxTime ticks;
    } cases[] = {
        {0.5f, true, 2400},
        {2.0f, true, 9600},
        {1.0f / 3.0f, true, 1600},
        {0.00001f, true, 0},
        {0.99999f, true, 4799},
        {-0.5f, true, -2400},
        {1e30f, false, 0},
        {-1e30f, false, 0},
        {std::numeric_limits<float>::quiet_NaN(), false, 0},
        {std::numeric_limits<float>::infinity(), false, 0},
    };
    for (const auto& c : cases) {
        OxTime ticks = 0;
        EXPECT_EQ(OxColladaPropertyValueImport::keyTicks(c.seconds, &ticks), c.usable) << c.seconds;
        // The tick value means something only after a true result, so it is not looked at for
        // refused times.
        if (c.usable) {
            EXPECT_EQ(ticks, c.ticks) << c.seconds;
        }
    }
}

TEST_F(ColladaPropertyImportTest, FloatKeysAreAddedWithTheirInterpolationAndBadTimesLeftOut)
{
    ICioNode* documentNode = doc.node("node");
    ICioProperty* source = ColladaImportDocument::property(documentNode, "bend", Float, 0);
    // The first argument is the document's interpolation code: 0 becomes Step, 1 Linear and 2
    // Spline. The key with 9, a code outside those, falls back to Spline.
    source->AddNumericKey(0, 0.5f, 1.0f);
    source->AddNumericKey(1, 1.0f, 2.0f);
    source->AddNumericKey(2, 1.5f, 3.0f);
    source->AddNumericKey(9, 2.0f, 4.0f);
    // The last two keys have no usable time. They must be dropped whole, not moved to the end of
    // the range, so the values 5 and 6 appear nowhere.
    source->AddNumericKey(1, 1e30f, 5.0f);
    source->AddNumericKey(1, std::numeric_limits<float>::quiet_NaN(), 6.0f);
    OxFloatProperty property(QStringLiteral("bend"), true);
    // A key from before the import, at a time the document doesn't use, shows whether old float
    // keys survive.
    property.setValue(100, 9.0f);
    fill(&property, source);
    // The value goes in before the keys: on a keyed property it keys the current time.
    EXPECT_EQ(keyTimes(&property), (QList<OxTime>{0, 100, 2400, 4800, 7200, 9600}));
    // Index 0 is the key made by setting the value, index 1 the old key at 100, still with its 9.
    // Float keys are thus merged with those already there, unlike colour keys.
    EXPECT_FLOAT_EQ(property.getKeyValue(1), 9.0f);
    const int expected[] = {OxPropertyKey::Step, OxPropertyKey::Linear, OxPropertyKey::Spline, OxPropertyKey::Spline};
    // The offset of 2 steps over those two keys to the four that came from the document.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(property.getKeyInterpolationType(i + 2), expected[i]) << i;
    EXPECT_FLOAT_EQ(property.getKeyValue(5), 4.0f);
}

TEST_F(ColladaPropertyImportTest, LengthsAreScaledOnceAndTheDocumentKeepsItsValue)
{
    // Translate names count as lengths whatever their case, and rotations don't. A scale is left
    // alone unless zoneScale is set, and then it is treated as a length too.
    const struct {
        const char* name;
        bool zoneScale;
        float expected;
    } cases[] = {
        {"XTranslate", false, 150}, {"ztranslate", false, 150}, {"YRotate", false, 1.5f},
        {"scale", false, 1.5f},     {"scale", true, 150},       {"Scale", true, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.zoneScale ? " zone" : ""));
        ICioProperty* source = ColladaImportDocument::property(doc.node(c.name), c.name, Float, 1.5);
        source->AddNumericKey(1, 0.0f, 1.5f);
        source->AddNumericKey(1, 1.0f, 2.0f);
        // The same document property is read twice. If the first pass scaled it in place, the
        // second would end at 15000 instead of 150.
        for (int pass = 0; pass < 2; ++pass) {
            OxFloatProperty property(QString::fromLatin1(c.name));
            // Limits wide enough for the largest scaled key, 200, so that clamping can't blur the
            // result.
            property.setMinMax(-1e6f, 1e6f);
            fill(&property, source, c.zoneScale);
            EXPECT_FLOAT_EQ(float(property.getRawValue()), c.expected) << pass;
            ASSERT_EQ(property.getNumKeys(), 2);
            EXPECT_FLOAT_EQ(property.getKeyValue(0), c.expected) << pass;
            // Works out the factor from the expected value and applies it to the second key: 150 /
            // 1.5 * 2 is 200 for a length, and 1.5 / 1.5 * 2 stays 2 otherwise.
            EXPECT_FLOAT_EQ(property.getKeyValue(1), c.expected / 1.5f * 2.0f) << pass;
        }
        EXPECT_DOUBLE_EQ(source->GetValue(), 1.5);
    }
}

TEST_F(ColladaPropertyImportTest, MaterialBoundToTwoShapesGetsItsLengthScaledOnce)
{
    ICioMaterial* documentMaterial = doc.material("skin");
    // The raised maximum leaves room for the scaled 150.
    ColladaImportDocument::property(documentMaterial, "XTranslate", Float, 1.5)->SetMax(1e6);
    OxMaterial first(QStringLiteral("first")), second(QStringLiteral("second"));
    importOnto(&first, documentMaterial);
    // The second import starts from the same document property and the same state as the first, so
    // neither may carry over a value that has already been scaled.
    importOnto(&second, documentMaterial);
    for (OxMaterial* material : {&first, &second}) {
        auto* length = qobject_cast<OxFloatProperty*>(material->findProperty(QStringLiteral("XTranslate")));
        ASSERT_NE(length, nullptr);
        EXPECT_FLOAT_EQ(length->getValue(), 150.0f) << material->getName().toStdString();
    }
}

TEST_F(ColladaPropertyImportTest, IntegerNumbersAreTruncatedAndClampedToTheIntRange)
{
    // Fractions are cut towards zero, so -0.7 becomes 0 and -2.5 becomes -2. Numbers beyond the
    // int range stop at INT_MIN or INT_MAX, and NaN becomes 0. In the first row the default of -2
    // stays below the minimum of 0: it is not pulled into the limits.
    const struct {
        double min, max, value, defaultValue;
        int expectedMin, expectedMax, expectedValue, expectedDefault;
    } cases[] = {
        {-0.7, 10.9, 3.9, -2.5, 0, 10, 3, -2},
        {-1e12, 1e12, 1e12, -1e12, INT_MIN, INT_MAX, INT_MAX, INT_MIN},
        {std::nan(""), 5, std::nan(""), std::nan(""), 0, 5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ICioProperty* source = ColladaImportDocument::property(doc.node("n"), "count", Integer, c.value);
        source->SetMin(c.min);
        source->SetMax(c.max);
        source->SetDefaultValue(c.defaultValue);
        OxIntProperty property(QStringLiteral("count"));
        fill(&property, source);
        EXPECT_EQ(property.getMin(), c.expectedMin);
        EXPECT_EQ(property.getMax(), c.expectedMax);
        EXPECT_EQ(property.getRawValue(), c.expectedValue);
        EXPECT_EQ(property.getDefaultValue(), c.expectedDefault);
    }
}

TEST_F(ColladaPropertyImportTest, EnumerationItemsAreReplaced)
{
    ICioProperty* source = ColladaImportDocument::property(doc.node("n"), "choice", Enumeration, 1);
    // The limits span the indices of the three labels, and the value 1 picks the second.
    source->SetMin(0);
    source->SetMax(2);
    for (const char* item : {"near", "middle", "far"})
        source->AddEnumLabel(item);
    OxEnumProperty property(QStringLiteral("choice"));
    // Were this item kept, the count would be 4 and index 1 would mean near, so the checks on the
    // count and on the current string both notice it.
    property.addItem(QStringLiteral("old"));
    fill(&property, source);
    EXPECT_EQ(property.getNumItems(), 3);
    EXPECT_EQ(property.getItem(0), QStringLiteral("near"));
    EXPECT_EQ(property.getItem(2), QStringLiteral("far"));
    EXPECT_EQ(property.getStringValue(), QStringLiteral("middle"));
}

TEST_F(ColladaPropertyImportTest, ColourKeysReplaceTheKeysThePropertyHad)
{
    ICioProperty* source = ColladaImportDocument::property(doc.node("n"), "tint", Color);
    // The plain value is green, a colour that no key has, and must not turn into a key of its own.
    source->SetColor(0, 1, 0, 1);
    source->AddColorKey(0, 0.5f, 1, 0, 0, 1);
    source->AddColorKey(0, 1.0f, 0, 0, 1, 1);
    OxColorProperty property(QStringLiteral("tint"), true);
    property.setColorValue(100, QColor(Qt::white));
    fill(&property, source);
    // The white key at 100 is gone and there is none at the current time: two keys in the
    // document, two in the property. Float properties, in contrast, keep their old keys.
    EXPECT_EQ(keyTimes(&property), (QList<OxTime>{2400, 4800}));
    EXPECT_EQ(property.getColorValue(2400), QColor(255, 0, 0));
    EXPECT_EQ(property.getColorValue(4800), QColor(0, 0, 255));
}

TEST_F(ColladaPropertyImportTest, AxisOfInterestComesBackThroughTheExportTable)
{
    for (const int core : {int(OxNumericProperty::NoInterest), int(OxNumericProperty::XInterest),
                           int(OxNumericProperty::YInterest), int(OxNumericProperty::ZInterest)}) {
        ICioProperty* source = ColladaImportDocument::property(doc.node("n"), "axis", Float);
        // The code is taken from the table used for export, so the test holds as long as both
        // directions agree and doesn't depend on the codes themselves.
        source->SetInterest(OxColladaInterestCodes::toDocument(core));
        OxFloatProperty property(QStringLiteral("axis"));
        // Starts from a different interest than the expected one, so an import that leaves it
        // untouched fails in every round.
        property.setXYZInterest(core == OxNumericProperty::XInterest ? OxNumericProperty::YInterest
                                                                     : OxNumericProperty::XInterest);
        fill(&property, source);
        EXPECT_EQ(property.getXYZInterest(), core);
    }
    ICioProperty* odd = ColladaImportDocument::property(doc.node("n"), "axis", Float);
    // A code for which the import finds no interest: the property must keep the Y it had instead
    // of falling back to none.
    odd->SetInterest(7);
    OxFloatProperty property(QStringLiteral("axis"));
    property.setXYZInterest(OxNumericProperty::YInterest);
    fill(&property, odd);
    EXPECT_EQ(property.getXYZInterest(), int(OxNumericProperty::YInterest));
}

TEST_F(ColladaPropertyImportTest, HeadlessImportGrowsBothRangesWithoutAQuestion)
{
    oxScene->setAnimRange(OxTimeRange(0, 4800));
    // The play range starts later and ends earlier than the animation range, so a change to either
    // end of either range can be told apart.
    oxScene->setPlayRange(OxTimeRange(480, 2400));
    ICioProperty* source = ColladaImportDocument::property(doc.node("n"), "bend", Float);
    source->AddNumericKey(1, 0.5f, 1.0f);
    // 2.0 seconds is tick 9600, past both ends, while the first key at 2400 fits into both ranges.
    // Only the ends may move, and both go to 9600.
    source->AddNumericKey(1, 2.0f, 2.0f);
    OxFloatProperty property(QStringLiteral("bend"), true);
    fill(&property, source);
    EXPECT_EQ(oxScene->getAnimRange().start, 0);
    EXPECT_EQ(oxScene->getAnimRange().end, 9600);
    EXPECT_EQ(oxScene->getPlayRange().start, 480);
    EXPECT_EQ(oxScene->getPlayRange().end, 9600);
    // Growing the ranges has to happen silently here, as there is no main window to put the
    // question to.
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
}

} // namespace
