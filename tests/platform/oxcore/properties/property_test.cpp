/*
 * Checks the property classes and the element that holds them: clamping, keyed interpolation,
 * links that drive one property from another, editing, grouping by path, and the trip of
 * attributes through settings text. Most tests build their own properties on the stack or hand new
 * ones to an element, then compare results with values worked out by hand. A link or property that
 * is refused stays with the test, which deletes it; an accepted one is left to its new holder.
 */
#include "oxboolproperty.h"
#include "oxcolorproperty.h"
#include "oxelement.h"
#include "oxenumproperty.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oximagemgr.h"
#include "oxintproperty.h"
#include "oxnode.h"
#include "oxnodeproperty.h"
#include "oxpropertygrouptree.h"
#include "oxscene.h"
#include "oxsettings.h"
#include "oxskeleton.h"
#include "oxskeletonproperty.h"
#include "oxstringproperty.h"
#include "oxtexture.h"

#include <QSignalSpy>
#include <atomic>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

TEST(FloatProperty, clampsOnlyWhenClampedAndAnnouncesChanges)
{
    OxFloatProperty p(QStringLiteral("bend"), true, false, 0.5f);
    p.setMinMax(0.0f, 1.0f);
    QSignalSpy changed(&p, &OxProperty::currentValueChanged);
    QSignalSpy clamped(&p, &OxNumericProperty::clampedChanged);
    // The limits 0 to 1 are set but clamping is off, so 2 is kept as given.
    p.setValue(2.0f);
    EXPECT_FLOAT_EQ(p.getValue(), 2.0f);
    // Switching clamping on must act on the value already held: 2 reads as 1 without another
    // setValue.
    p.setIsClamped(true);
    EXPECT_EQ(clamped.count(), 1);
    EXPECT_FLOAT_EQ(p.getValue(), 1.0f);
    EXPECT_FLOAT_EQ(p.adjustValue(-3.0f), 0.0f);
    p.setValue(0.25f);
    EXPECT_FLOAT_EQ(p.getValue(), 0.25f);
    // At least three changes: to 2, down to 1 by the clamping, and to 0.25. The test allows
    // further signals.
    EXPECT_GE(changed.count(), 3);
    float min = 0, max = 0;
    EXPECT_TRUE(p.getMinMax(min, max));
    EXPECT_EQ(max, 1.0f);
    EXPECT_FLOAT_EQ(p.getDefaultValue(), 0.5f);
}

TEST(FloatProperty, keysInterpolateByTheirType)
{
    struct Case {
        int interpolation;
        double atQuarter;
    };
    // Time 1200 is a quarter of the way from 0 to 4800. Linear gives 0.25 * 10 = 2.5 and Step
    // still holds the first key's 0. The spline figure equals a cubic Hermite curve with a slope
    // of 5 at both ends: 0.15625 * 10 + 0.09375 * 5 = 2.03125.
    const Case cases[] = {{OxPropertyKey::Linear, 2.5}, {OxPropertyKey::Step, 0.0}, {OxPropertyKey::Spline, 2.03125}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interpolation);
        OxFloatProperty p(QStringLiteral("x"), true);
        p.setValue(0, 0.0f, c.interpolation);
        p.setValue(4800, 10.0f, c.interpolation);
        EXPECT_NEAR(p.getValue(1200), c.atQuarter, 1e-4);
        // Outside the keys the curve is flat: a time before the first key reads that key's value,
        // and a time after the last key reads the last one's.
        EXPECT_FLOAT_EQ(p.getValue(-100), 0.0f);
        EXPECT_FLOAT_EQ(p.getValue(9600), 10.0f);
        EXPECT_TRUE(p.isKey(4800));
    }
}

TEST(FloatProperty, tcbShapesEvaluateWithinTheirRange)
{
    // Three keys 0, 10, 0: the middle key's shape decides the curve around it.
    const auto quarterValue = [](float tension, float continuity, float bias) {
        OxFloatProperty p(QStringLiteral("x"), true);
        p.setValue(0, 0.0f, OxPropertyKey::TCB, tension, continuity, bias);
        p.setValue(4800, 10.0f, OxPropertyKey::TCB, tension, continuity, bias);
        p.setValue(9600, 0.0f, OxPropertyKey::TCB, tension, continuity, bias);
        // Time 3600 lies between the first and the middle key, a quarter of their distance short
        // of the middle one, so the shape on the middle key's incoming side shows in the result.
        return p.getValue(3600);
    };
    // Each shape parameter is evaluated as if limited to -1 to 1: a tension of 2 counts as 1, a
    // bias of -7 as -1. The last row is within the range and must come through unchanged.
    const struct {
        float given[3];
        float evaluatedAs[3];
    } cases[] = {
        {{2, 0, 0}, {1, 0, 0}},
        {{-3, 0, 0}, {-1, 0, 0}},
        {{0, 1.5f, 0}, {0, 1, 0}},
        {{0, 0, -7}, {0, 0, -1}},
        {{0.5f, -0.25f, 0.75f}, {0.5f, -0.25f, 0.75f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.given[0] << " " << c.given[1] << " " << c.given[2]);
        EXPECT_FLOAT_EQ(quarterValue(c.given[0], c.given[1], c.given[2]),
                        quarterValue(c.evaluatedAs[0], c.evaluatedAs[1], c.evaluatedAs[2]));
    }
    OxFloatProperty p(QStringLiteral("x"), true);
    p.setValue(0, 0.0f, OxPropertyKey::TCB, 2, 0, 0);
    p.setValue(4800, 10.0f, OxPropertyKey::TCB, 2, 0, 0);
    // Ten steps of 480 check that the curve never falls between the keys 0 and 10. In the usual
    // TCB formula the tangents scale with 1 - tension, so an unlimited 2 would turn them round and
    // make the curve dip.
    for (OxTime t = 0; t < 4800; t += 480)
        EXPECT_LE(p.getValue(t), p.getValue(t + 480)) << "a tension of 2 must not turn the curve back at " << t;
    // The limit belongs to the evaluation alone, so reading the key back gives 2 and not 1. Null
    // is passed for the parameters that are not wanted.
    float tension = 0;
    p.getKeyInterpolationType(0, &tension, nullptr, nullptr);
    EXPECT_FLOAT_EQ(tension, 2.0f) << "the stored key keeps what it was given";
}

TEST(FloatProperty, deletingKeysKeepsTheRestInOrder)
{
    OxFloatProperty p(QStringLiteral("x"), true);
    for (int i = 0; i < 5; ++i)
        p.setValue(i * 100, float(i));
    // The keys stand at 0, 100, 200, 300 and 400. Removing the keys with index 1 and 2 leaves 0,
    // 300 and 400, so the key at 300 moves up to index 1.
    p.deleteKeys(1, 2);
    ASSERT_EQ(p.getNumKeys(), 3);
    EXPECT_EQ(p.getKeyTime(1), 300);
    // The range takes the keys at 300 and 400 and leaves the one at 0.
    p.deleteKeys(OxTimeRange(250, 450));
    EXPECT_EQ(p.getNumKeys(), 1);
    p.deleteAllKeys();
    EXPECT_FALSE(p.hasKeys());
}

// The default node obeys the value's rules and lets go of a node that is deleted.
TEST(NodeProperty, defaultNodeFollowsTheValuesRulesAndIsGuarded)
{
    OxSkeletonProperty skeletons(QStringLiteral("figure"));
    auto figure = std::make_unique<OxSkeleton>(QStringLiteral("figure"));
    auto plain = std::make_unique<OxNode>(QStringLiteral("plain"));
    const struct {
        OxNode* node;
        bool taken;
        OxNode* expected;
    } cases[] = {{figure.get(), true, figure.get()}, {plain.get(), false, figure.get()}, {nullptr, true, nullptr}};
    // The rows build on each other: the plain node is refused and must leave the figure set by the
    // row before, while null is accepted and clears the default.
    for (const auto& entry : cases) {
        EXPECT_EQ(skeletons.setDefaultValue(entry.node), entry.taken);
        EXPECT_EQ(skeletons.getDefaultValue(), entry.expected);
    }
    EXPECT_EQ(skeletons.getValue(), nullptr) << "the default leaves the value alone";

    OxNodeProperty any(QStringLiteral("any"));
    // An excluded node is refused as a default too, although this property takes nodes of other
    // types than skeletons.
    any.exclude(plain.get());
    EXPECT_FALSE(any.setDefaultValue(plain.get()));
    ASSERT_TRUE(any.setDefaultValue(figure.get()));
    // The property still has the figure as its default when the figure is destroyed; it must then
    // read null and not a dangling pointer.
    figure.reset();
    EXPECT_EQ(any.getDefaultValue(), nullptr);
}

TEST(ERCLink, eachTypeCombinesTheDriverAsDocumented)
{
    struct Case {
        int type;
        double expected;
    };
    // Driven value 6, driver 2, scalar 1.5, addend 1: t = 4.
    const Case cases[] = {{OxERCLink::DeltaAdd, 10},  {OxERCLink::DivideInto, 4.0 / 6.0},
                          {OxERCLink::DivideBy, 1.5}, {OxERCLink::Times, 24},
                          {OxERCLink::Minus, 2},      {OxERCLink::Plus, 10}};
    // t is 2 * 1.5 + 1. DivideInto puts t over the driven value, 4 / 6, and DivideBy the driven
    // value over t, 6 / 4 = 1.5. Times gives 6 * 4 = 24, Minus 6 - 4 = 2, and both DeltaAdd and
    // Plus 6 + 4 = 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The driver is declared first, so it is destroyed after the driven property whose link
        // points at it.
        OxFloatProperty driver(QStringLiteral("driver"), false, false, 2.0f);
        OxFloatProperty driven(QStringLiteral("driven"), false, false, 6.0f);
        ASSERT_TRUE(driven.insertController(new OxERCLink(c.type, &driver, 1.5f, 1.0f)));
        EXPECT_NEAR(driven.getValue(), c.expected, 1e-5);
        // The raw value is the stored one, before any link is applied, so it remains 6 whatever
        // the type.
        EXPECT_FLOAT_EQ(float(driven.getRawValue()), 6.0f);
    }
}

TEST(ERCLink, followsTheDriverAndRefusesCycles)
{
    OxFloatProperty a(QStringLiteral("a")), b(QStringLiteral("b")), c(QStringLiteral("c"));
    ASSERT_TRUE(b.insertController(new OxERCLink(OxERCLink::DeltaAdd, &a, 1.0f, 0.0f)));
    ASSERT_TRUE(c.insertController(new OxERCLink(OxERCLink::DeltaAdd, &b, 1.0f, 0.0f)));
    // The spy sits at the far end of the chain: a change of a has to be announced through b to c.
    // With scalar 1 and addend 0 each link passes the 4 on as it is.
    QSignalSpy cChanged(&c, &OxProperty::currentValueChanged);
    a.setValue(4.0f);
    EXPECT_FLOAT_EQ(c.getValue(), 4.0f);
    EXPECT_GE(cChanged.count(), 1);
    // a <- c would close a -> b -> c -> a.
    auto* closing = new OxERCLink(OxERCLink::DeltaAdd, &c, 1.0f, 0.0f);
    // A refused controller is not taken over, so the test deletes it. Accepted ones must not be
    // deleted here.
    EXPECT_FALSE(a.insertController(closing));
    delete closing;
    // The shortest cycle, a property that drives itself, is refused as well.
    auto* self = new OxERCLink(OxERCLink::Times, &a, 1.0f, 0.0f);
    EXPECT_FALSE(a.insertController(self));
    delete self;
    // A link without a driver can close no cycle and is accepted. The check must therefore run
    // again when setProperty gives it a driver, or a cycle could be made in two steps.
    auto* link = new OxERCLink;
    ASSERT_TRUE(a.insertController(link));
    EXPECT_FALSE(link->setProperty(&c));
    // linkTo is another way to make the same link and has to refuse the cycle too.
    EXPECT_FALSE(a.linkTo(&c));
}

TEST(IntKinds, boolEnumAndColourKeepTheirRanges)
{
    OxBoolProperty flag(QStringLiteral("flag"));
    // Any integer can be passed in; a non-zero one is stored as 1, so that getValue and
    // getBoolValue agree.
    flag.setValue(5);
    EXPECT_TRUE(flag.getBoolValue());
    EXPECT_EQ(flag.getValue(), 1);

    OxEnumProperty choice(QStringLiteral("choice"));
    choice.addItem(QStringLiteral("one"));
    choice.addItem(QStringLiteral("three"));
    // Inserted at index 1, "two" pushes "three" to index 2. The call returns the index the item
    // received.
    EXPECT_EQ(choice.addItem(QStringLiteral("two"), 1), 1);
    // With three items the highest index is 2, so 7 is brought down to it and the text is that of
    // the last item.
    choice.setValue(7);
    EXPECT_EQ(choice.getValue(), 2);
    EXPECT_EQ(choice.getStringValue(), QStringLiteral("three"));

    OxColorProperty color(QStringLiteral("color"), true);
    // An invalid QColor must not be stored as such: the property reads white afterwards.
    color.setColorValue(QColor());
    EXPECT_EQ(color.getColorValue(), QColor(Qt::white));
    color.setColorValue(0, QColor(0, 0, 0));
    color.setColorValue(100, QColor(200, 100, 50));
    // Time 50 is halfway between the keys, and each channel is interpolated by itself: 200, 100
    // and 50 become 100, 50 and 25.
    EXPECT_EQ(color.getColorValue(50), QColor(100, 50, 25));
}

// Posing reads rigging values on several threads at once: one thread's
// evaluation of a linked property must not make another's skip its links.
TEST(ERCLink, linkedValuesReadAlikeOnManyThreadsAtOnce)
{
    OxFloatProperty driver(QStringLiteral("driver"), false, false, 2.0f);
    OxFloatProperty rigged(QStringLiteral("rigged"), false, false, 1.0f);
    // The result is 1 + 2 * 3 = 7. A read that skipped the link would give 1. These numbers are
    // exact in a float, so the threads can compare without a tolerance.
    ASSERT_TRUE(rigged.insertController(new OxERCLink(OxERCLink::DeltaAdd, &driver, 3.0f, 0.0f)));
    // The threads only count mismatches, in an atomic, and the single expectation runs after they
    // have ended.
    std::atomic<int> wrong(0);
    std::vector<std::thread> readers;
    for (int t = 0; t < 8; ++t)
        readers.emplace_back([&rigged, &wrong] {
            for (int i = 0; i < 20000; ++i)
                if (rigged.getValue() != 7.0f)
                    ++wrong;
        });
    // The readers hold references to locals, so each has to be joined before the test returns;
    // destroying a joinable std::thread would also end the program.
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(IntKinds, adjustValueGivesWhatSettingWouldLeave)
{
    OxIntProperty count(QStringLiteral("count"));
    count.setMinMax(0, 10);
    EXPECT_EQ(count.adjustValue(12), 12) << "limits bind only when clamped";
    count.setIsClamped(true);
    const int cases[][2] = {{12, 10}, {-3, 0}, {5, 5}};
    // adjustValue is asked before the value is set, so its answer cannot come from the stored
    // value. Both must agree: 12 gives 10, -3 gives 0, and 5 stays.
    for (const auto& c : cases) {
        EXPECT_EQ(count.adjustValue(c[0]), c[1]) << c[0];
        count.setValue(c[0]);
        EXPECT_EQ(count.getValue(), c[1]) << c[0];
    }
}

// A damaged file can store any double in an integer property.
TEST(IntKinds, valuesOutsideTheIntRangeReadSaturated)
{
    // Converting a double that does not fit into an int is undefined in C++, so the value has to
    // be limited before the cast. 2.5e9 is an ordinary number just past the largest 32-bit int,
    // 2147483647, and must read as that maximum, not wrap to a negative one.
    const struct {
        double stored;
        int read;
    } cases[] = {{1e300, std::numeric_limits<int>::max()},
                 {-1e300, std::numeric_limits<int>::min()},
                 {2.5e9, std::numeric_limits<int>::max()},
                 {-7.0, -7}};
    for (const auto& c : cases) {
        OxIntProperty number(QStringLiteral("number"));
        number.setDoubleValue(c.stored);
        EXPECT_EQ(number.getValue(), c.read) << c.stored;
        EXPECT_EQ(number.getRawValue(), c.read) << c.stored;
    }
}

TEST(Element, addsPropertiesByUniqueNameAndGroupsThemByPath)
{
    OxElement element(QStringLiteral("e"));
    auto* x = new OxFloatProperty(QStringLiteral("x"));
    // Adding x has to create both folders of its path, Transform and Move below it. y then goes
    // into the existing Transform, so only two paths are listed.
    x->setPath(QStringLiteral("Transform/Move"));
    auto* y = new OxFloatProperty(QStringLiteral("y"));
    y->setPath(QStringLiteral("Transform"));
    EXPECT_EQ(element.addProperty(x), OxElement::PropertyAdded);
    EXPECT_EQ(element.addProperty(y), OxElement::PropertyAdded);
    auto* clash = new OxFloatProperty(QStringLiteral("x"));
    // The name is already taken, so the element does not take this property over and the test
    // still has to delete it.
    EXPECT_EQ(element.addProperty(clash), OxElement::PropertyNameExists);
    delete clash;
    // With true as second argument the name is also changed in place to a free one: x becomes x1.
    QString name = QStringLiteral("x");
    EXPECT_FALSE(element.isPropertyNameUnique(name, true));
    EXPECT_EQ(name, QStringLiteral("x1"));
    EXPECT_EQ(element.getPropertyGroups()->getAllPaths(),
              (QStringList{QStringLiteral("Transform"), QStringLiteral("Transform/Move")}));
    OxPropertyGroup* move = element.getPropertyGroups()->findChild(QStringLiteral("Transform/Move"));
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->getProperty(0), x);
    EXPECT_EQ(x->getOwner(), &element);
}

TEST(Property, cancelEditRestoresTheValueAtBeginEdit)
{
    OxFloatProperty p(QStringLiteral("x"), true, false, 1.0f);
    p.beginEdit();
    p.setValue(5.0f);
    p.setValue(7.0f);
    // Cancelling goes back to the value that beginEdit found, 1, and not just to the one before
    // the last change, 5.
    p.cancelEdit();
    EXPECT_FLOAT_EQ(p.getValue(), 1.0f);
    EXPECT_FALSE(p.isEditing());
}

TEST(Element, groupTreeKeepsItsFoldersAcrossChanges)
{
    OxElement element(QStringLiteral("e"));
    auto* x = new OxFloatProperty(QStringLiteral("x"));
    x->setPath(QStringLiteral("Transform"));
    element.addProperty(x);
    OxPropertyGroup* transform = element.getPropertyGroups()->findChild(QStringLiteral("Transform"));
    ASSERT_NE(transform, nullptr);
    // The collapsed state lives in the group object, so it would be lost if adding a property
    // rebuilt the tree with new groups. The pointer comparison below checks that the same object
    // stays.
    transform->setCollapsed(true);
    auto* y = new OxFloatProperty(QStringLiteral("y"));
    y->setPath(QStringLiteral("Other"));
    element.addProperty(y);
    EXPECT_EQ(element.getPropertyGroups()->findChild(QStringLiteral("Transform")), transform);
    EXPECT_TRUE(transform->getCollapsed());
    // Other follows Transform although it sorts before it by letter: siblings stand in the order
    // they were added.
    EXPECT_EQ(transform->getNextSibling()->getName(), QStringLiteral("Other"));
    // Other held y alone, so the folder disappears with it, while Transform keeps its own
    // property.
    element.removeProperty(QStringLiteral("y"));
    EXPECT_EQ(element.getPropertyGroups()->findChild(QStringLiteral("Other")), nullptr);
    EXPECT_EQ(transform->getNumProperties(), 1);
}

TEST(Element, attributesCarryLabelsAndValuesAndSkipWhatTheyCannotUse)
{
    OxElement source(QStringLiteral("source"));
    source.setLabel(QStringLiteral("Skin"));
    // The four bytes all differ, so a lost alpha or two swapped channels would show after the
    // round trip.
    auto* colour = new OxColorProperty(QStringLiteral("tint"), true, false, 0xFF102030);
    colour->setIsMappable(true);
    colour->setMap(OxImageMgr::sharedImage(QStringLiteral("maps/skin.tdl")));
    // 0.1f has no short exact decimal form. The comparison as doubles below holds only if the text
    // carries enough digits.
    auto* weight = new OxFloatProperty(QStringLiteral("weight"), true, false, 0.1f);
    weight->setLabel(QStringLiteral("Weight"));
    auto* note = new OxStringProperty(QStringLiteral("note"));
    // The quotes inside the note must be escaped in the settings text, or they would end the
    // string early.
    note->setValue(QStringLiteral("a \"quoted\" note"));
    // The three pointers have different types, so the list's element type must be spelled out for
    // the loop.
    for (OxProperty* p : std::initializer_list<OxProperty*>{colour, weight, note})
        source.addProperty(p);

    OxSettings attributes;
    source.getAttributes(&attributes);
    OxSettings text;
    // The attributes go through their text form and are parsed again, so the writer and the parser
    // are tested along with the element.
    ASSERT_TRUE(text.fromString(attributes.toString()));
    OxElement target(QStringLiteral("target"));
    auto* targetColour = new OxColorProperty(QStringLiteral("tint"));
    targetColour->setIsMappable(true);
    auto* targetWeight = new OxFloatProperty(QStringLiteral("weight"));
    auto* targetNote = new OxStringProperty(QStringLiteral("note"));
    for (OxProperty* p : std::initializer_list<OxProperty*>{targetColour, targetWeight, targetNote})
        target.addProperty(p);
    // setAttributes returns the element itself, also when it could use nothing and when it is
    // given null, as the end of the test shows.
    EXPECT_EQ(target.setAttributes(&text), &target);
    EXPECT_EQ(target.getLabel(), QStringLiteral("Skin"));
    EXPECT_EQ(targetColour->getRgbaValue(), 0xFF102030u) << "every bit of the colour survives the text";
    ASSERT_TRUE(targetColour->getMapValue());
    EXPECT_EQ(targetColour->getMapValue()->getFilename(), QStringLiteral("maps/skin.tdl"));
    EXPECT_DOUBLE_EQ(targetWeight->getDoubleValue(), weight->getDoubleValue());
    EXPECT_EQ(targetWeight->getLabel(), QStringLiteral("Weight"));
    EXPECT_EQ(targetNote->getValue(), note->getValue());

    // Values of no use leave their property as it is.
    OxSettings junk;
    // The text parses but its contents do not fit: a number and a boolean as labels, a value that
    // is not a number, a plain 7 where the note's block belongs, and a property the element lacks.
    // Each is passed over without stopping the rest.
    ASSERT_TRUE(junk.fromString(QStringLiteral("\"Label\" = 3; \"Properties\" = { \"weight\" = { \"Value\" = \"nan\"; "
                                               "\"Label\" = true; }; \"note\" = 7; \"missing\" = { \"Value\" = \"1\"; }; };")));
    EXPECT_EQ(target.setAttributes(&junk), &target);
    EXPECT_EQ(target.getLabel(), QStringLiteral("Skin"));
    EXPECT_DOUBLE_EQ(targetWeight->getDoubleValue(), weight->getDoubleValue());
    EXPECT_EQ(targetWeight->getLabel(), QStringLiteral("Weight"));
    EXPECT_EQ(target.setAttributes(nullptr), &target);
}
