/*
 * Drives the dialog that creates properties through its real widgets, found by object name, and
 * checks the properties that end up on the nodes. PropertyDialog wraps the dialog with short calls
 * for filling fields and pressing buttons, while CreatePropertyTest supplies nodes in the global
 * scene and clears it after each test. Warnings go through OxQuestions, where a test queues the
 * answer before the click and reads the text afterwards. With reset on show switched on, fields
 * have to be filled after show(), because showing puts the defaults back. The tests cover
 * validation, the property made for each type, morph creation, refusal by a node, cancel and
 * reset, and saving with the scene.
 */
#include "oxcreatepropertydlg.h"

#include "createpropertydlgsupport.h"
#include "oxboolbutton.h"
#include "oxboolproperty.h"
#include "oxcolorproperty.h"
#include "oxcolorwgt.h"
#include "oxenumproperty.h"
#include "oxfloatslider.h"
#include "oximagemenu.h"
#include "oximageproperty.h"
#include "oxintproperty.h"
#include "oxintslider.h"
#include "oxmodifierproperty.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxnodemenu.h"
#include "oxnumericnodeproperty.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxskeletonproperty.h"
#include "oxtexture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace {

using namespace propertydlgtest;

// The warning is this heading followed by one line per problem. The tests join these pieces in the
// order the dialog reports them, so a changed order fails as well as a changed text.
const QString kHeading = QStringLiteral("Could not create properties for the following reasons:\n");
const QString kNodesLine = QStringLiteral("   - No nodes have been specified\n");
const QString kNameLine = QStringLiteral("   - Name cannot be empty\n");
const QString kLabelLine = QStringLiteral("   - Label cannot be empty\n");
const QString kOrderLine = QStringLiteral("   - Min is greater than Max\n");
const QString kValueLine = QStringLiteral("   - Value is not within limits\n");
const QString kDefaultLine = QStringLiteral("   - Default Value is not within limits\n");

// A dialog of any type (not fixed) with accessors for its fields.
class PropertyDialog {
public:
    // createOnAccept decides whether accepting adds the property to the nodes, and resetOnShow
    // whether each showing starts from the defaults. The fixed false leaves the type open.
    PropertyDialog(int type, bool createOnAccept, bool resetOnShow)
        : dialog(nullptr, QStringLiteral("OxCreatePropertyDlg"), false, type, createOnAccept, resetOnShow)
    {
    }
    template <class Widget> Widget* field(const char* name) { return child<Widget>(dialog, name); }
    QLineEdit* text(const char* name) { return field<QLineEdit>(name); }
    void setName(const QString& name, const QString& label)
    {
        text("OxPropertyInternalNameAttrib")->setText(name);
        text("OxPropertyLabelAttrib")->setText(label);
    }
    // Sets the fields one by one without any check, so impossible combinations can be entered: (0,
    // 0, 2, 1) gives a minimum of 2 above a maximum of 1. The argument order is value, default,
    // minimum, maximum.
    void setFloats(float value, float defaultValue, float min, float max)
    {
        field<OxFloatSlider>("OxFloatVal")->setValue(value);
        field<OxFloatSlider>("OxDefaultFloatVal")->setValue(defaultValue);
        field<OxFloatSlider>("OxFloatMinAttrib")->setValue(min);
        field<OxFloatSlider>("OxFloatMaxAttrib")->setValue(max);
    }
    void setInts(int value, int defaultValue, int min, int max)
    {
        field<OxIntSlider>("OxIntVal")->setValue(value);
        field<OxIntSlider>("OxDefaultIntVal")->setValue(defaultValue);
        field<OxIntSlider>("OxIntMinAttrib")->setValue(min);
        field<OxIntSlider>("OxIntMaxAttrib")->setValue(max);
    }
    void toggle(const char* name, int state) { field<OxBoolButton>(name)->setState(state); }
    // click() does nothing on a disabled button, so a press that should not be possible has no
    // effect here either.
    void press(const char* button) { field<QPushButton>(button)->click(); }
    void create() { press("OxCreatePropButton"); }
    void cancel() { press("OxCancelCreatePropButton"); }
    // The item list and the value slider share one object name, and the widget type alone tells
    // them apart.
    QTreeWidget* enumList() { return field<QTreeWidget>("OxEnumAttrib"); }
    OxEnumSlider* enumValue() { return field<OxEnumSlider>("OxEnumAttrib"); }

    OxCreatePropertyDlg dialog;
};

// Gives each test an unattended question queue and helpers for nodes and warnings. The global
// scene is shared by the whole process, so TearDown empties it.
class CreatePropertyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OxQuestions::reset();
        OxQuestions::setUnattended(true);
    }
    void TearDown() override
    {
        oxScene->clear();
        OxQuestions::reset();
    }
    // The node goes into the global scene, and the returned pointer must not be used after
    // oxScene->clear(). Without withObject the node has no object, which the morph test relies on.
    OxNode* addNode(const QString& name, bool withObject = false)
    {
        auto* node = new OxNode(name);
        node->setLabel(name);
        if (withObject)
            node->setObject(new OxObject);
        oxScene->addNode(node);
        return node;
    }
    // The warnings the dialog showed, each as its text.
    static QStringList warnings()
    {
        QStringList texts;
        // Questions are recorded as title, colon, space and text. Taking everything from the
        // second section on drops the title but keeps later colons, so "Create Property: Unable to
        // add" becomes "Unable to add".
        for (const QString& asked : OxQuestions::askedQuestions())
            texts << asked.section(QStringLiteral(": "), 1);
        return texts;
    }
};

// Each case fills a fresh dialog and presses Create. Either the dialog is accepted without a word,
// or one warning lists the problems and the dialog stays open.
TEST_F(CreatePropertyTest, validationListsEveryProblemInOrder)
{
    OxNode* node = addNode(QStringLiteral("Box"));
    // The type numbers used here are 0 for float, 1 for int, 4 for enumeration and 8 for numeric
    // node. The enumeration without items is refused with the bare heading, as no line is added
    // for it.
    const struct {
        const char* what;
        int type;
        std::function<void(PropertyDialog&)> fill;
        bool withNode;
        QString message; // empty when the dialog accepts
    } cases[] = {
        {"a name of spaces", 0, [](PropertyDialog& d) { d.setName("   ", "Label"); }, true, kHeading + kNameLine},
        {"a name with surrounding spaces", 0, [](PropertyDialog& d) { d.setName(" Smile ", "Smile"); }, true, {}},
        {"float limits crossed, limits not obeyed", 0,
         [](PropertyDialog& d) {
             d.setName("n", "l");
             // With limits not obeyed the value and the default are not judged, so the crossed
             // limits are the sole complaint.
             d.toggle("OxObeyLimitsAttrib", 0);
             d.setFloats(0, 0, 2, 1);
         },
         true, kHeading + kOrderLine},
        {"float limits crossed and obeyed", 0,
         [](PropertyDialog& d) {
             d.setName("n", "l");
             // Limits are obeyed by default. Zero lies below the minimum of 2, so the value and
             // the default are reported besides the crossed limits.
             d.setFloats(0, 0, 2, 1);
         },
         true, kHeading + kOrderLine + kValueLine + kDefaultLine},
        {"float values on the limits",
         0,
         [](PropertyDialog& d) {
             d.setName("n", "l");
             // The limits are inclusive: -1 and 1 are both accepted between -1 and 1.
             d.setFloats(-1, 1, -1, 1);
         },
         true,
         {}},
        {"float default outside", 0,
         [](PropertyDialog& d) {
             d.setName("n", "l");
             // The value 0 is inside and the default 1.5 is above 1, so one line is expected. The
             // two are judged separately.
             d.setFloats(0, 1.5f, -1, 1);
         },
         true, kHeading + kDefaultLine},
        {"int limits crossed and obeyed", 1,
         [](PropertyDialog& d) {
             d.setName("n", "l");
             d.setInts(0, 0, 2, 1);
         },
         true, kHeading + kOrderLine + kValueLine + kDefaultLine},
        {"int values on the limits",
         1,
         [](PropertyDialog& d) {
             d.setName("n", "l");
             // The upper and the lower limit themselves are valid for integers too.
             d.setInts(5, -5, -5, 5);
         },
         true,
         {}},
        {"numeric node limits are not judged",
         8,
         [](PropertyDialog& d) {
             d.setName("n", "l");
             // The same numbers a plain float refuses pass for this type.
             d.setFloats(0, 0, 2, 1);
         },
         true,
         {}},
        {"an enumeration without items", 4, [](PropertyDialog& d) { d.setName("n", "l"); }, true, kHeading},
        {"no nodes and no label", 0, [](PropertyDialog& d) { d.setName("n", ""); }, false, kHeading + kNodesLine + kLabelLine},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        OxQuestions::reset();
        // Creating on accept is off, so the cases share one node without leaving properties on it.
        PropertyDialog d(entry.type, false, true);
        // Shown before it is filled, since this dialog resets its fields when shown.
        d.dialog.show();
        if (entry.withNode)
            d.dialog.setCreationNode(node);
        entry.fill(d);
        // The spy has to be connected before Create is pressed, or the signal would be missed.
        QSignalSpy accepted(&d.dialog, &QDialog::accepted);
        if (!entry.message.isEmpty())
            OxQuestions::queueChoice(0);
        d.create();
        // An answer still queued would mean that the expected warning did not appear.
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
        EXPECT_EQ(accepted.count(), entry.message.isEmpty() ? 1 : 0);
        EXPECT_EQ(d.dialog.isVisible(), !entry.message.isEmpty()) << "a failure keeps the dialog open";
        EXPECT_EQ(warnings(), entry.message.isEmpty() ? QStringList() : QStringList(entry.message));
        if (!entry.message.isEmpty())
            EXPECT_TRUE(OxQuestions::askedQuestions().first().startsWith(QStringLiteral("Create Property: ")));
        // Closes the dialogs that a failure left open; the accepted ones are hidden already.
        d.dialog.reject();
    }
    EXPECT_EQ(node->findProperty(QStringLiteral(" Smile ")), nullptr) << "creating on accept was off";
}

// One property per type, made on two nodes through "Create".
TEST_F(CreatePropertyTest, eachTypeGivesItsPropertyOnEveryNode)
{
    // Two nodes, so that a property shared between them would be noticed.
    OxNode* first = addNode(QStringLiteral("First"));
    OxNode* second = addNode(QStringLiteral("Second"));
    OxSkeleton* figure = new OxSkeleton(QStringLiteral("Figure"));
    oxScene->addNode(figure);
    QTemporaryDir folder;
    auto* texture = new OxTexture(folder.filePath(QStringLiteral("map.png")));
    // The test holds its own reference so that the texture outlives the dialog and can still be
    // compared afterwards. It is given back at the end. The file itself is not written; the path
    // alone is enough here.
    texture->ref();

    // fill sets what is special to the type, and check looks at the property and runs once for
    // each node. Name, label and path are common to the types and are handled in the loop.
    const struct {
        const char* what;
        int type;
        std::function<void(PropertyDialog&)> fill;
        std::function<void(OxProperty*)> check;
    } cases[] = {
        {"Float", 0,
         [](PropertyDialog& d) {
             // The value and the default lie below the minimum of 5 on purpose. They are kept as
             // typed because limits are switched off two lines further down.
             d.setFloats(0.5f, 0.25f, 5, 10);
             d.field<OxFloatSlider>("OxFloatSensitivityAttrib")->setValue(0.5f);
             d.toggle("OxObeyLimitsAttrib", 0);
             d.toggle("OxDisplayAsPercentAttrib", 0);
         },
         [](OxProperty* property) {
             auto* made = qobject_cast<OxFloatProperty*>(property);
             ASSERT_TRUE(made);
             // qobject_cast also accepts derived classes, so the meta object is compared to make
             // sure this is a plain float property.
             EXPECT_EQ(made->metaObject(), &OxFloatProperty::staticMetaObject);
             EXPECT_FLOAT_EQ(made->getValue(), 0.5f);
             EXPECT_FLOAT_EQ(made->getDefaultValue(), 0.25f);
             EXPECT_FLOAT_EQ(made->getMin(), 5.0f);
             EXPECT_FLOAT_EQ(made->getMax(), 10.0f);
             EXPECT_FLOAT_EQ(made->getSensitivity(), 0.5f);
             EXPECT_FALSE(made->isClamped());
             EXPECT_FALSE(made->getDisplayAsPercent());
         }},
        {"Int", 1,
         [](PropertyDialog& d) {
             // Value and default lie within 2 to 7. The limits switch is not touched, which is why
             // the property is expected to be clamped.
             d.setInts(3, 4, 2, 7);
             d.field<OxIntSlider>("OxIntSensitivityAttrib")->setValue(2);
         },
         [](OxProperty* property) {
             auto* made = qobject_cast<OxIntProperty*>(property);
             ASSERT_TRUE(made);
             EXPECT_EQ(made->metaObject(), &OxIntProperty::staticMetaObject);
             EXPECT_EQ(made->getValue(), 3);
             EXPECT_EQ(made->getDefaultValue(), 4);
             EXPECT_EQ(made->getMin(), 2);
             EXPECT_EQ(made->getMax(), 7);
             EXPECT_FLOAT_EQ(made->getSensitivity(), 2.0f);
             EXPECT_TRUE(made->isClamped());
         }},
        {"Bool", 2, [](PropertyDialog& d) { d.toggle("OxDefaultBoolValueAttrib", 1); },
         [](OxProperty* property) {
             // Only the default was switched on, so the value has to stay false: the two fields
             // are independent.
             auto* made = qobject_cast<OxBoolProperty*>(property);
             ASSERT_TRUE(made);
             EXPECT_FALSE(made->getBoolValue());
             EXPECT_EQ(made->getDefaultValue(), 1);
         }},
        {"Color", 3,
         [](PropertyDialog& d) {
             d.field<OxColorWgt>("OxColorAttrib")->setValue(QColor(10, 20, 30));
             d.field<OxColorWgt>("OxDefaultColorAttrib")->setValue(QColor(40, 50, 60));
         },
         [](OxProperty* property) {
             auto* made = qobject_cast<OxColorProperty*>(property);
             ASSERT_TRUE(made);
             EXPECT_EQ(made->getColorValue(), QColor(10, 20, 30));
             // The default colour is stored as a number with opaque alpha in front: 40, 50 and 60
             // are 0x28, 0x32 and 0x3C.
             EXPECT_EQ(quint32(made->getDefaultDoubleValue()), 0xFF28323Cu);
         }},
        {"Enum", 4,
         [](PropertyDialog& d) {
             // The items have to exist before an index can be chosen. Index 2 is then "High" and
             // the default index 1 is "Mid".
             addEnumItems(d.enumList(), {"Low", "Mid", "High"});
             d.enumValue()->setIndex(2);
             d.field<OxEnumSlider>("OxDefaultEnumAttrib")->setIndex(1);
         },
         [](OxProperty* property) {
             auto* made = qobject_cast<OxEnumProperty*>(property);
             ASSERT_TRUE(made);
             ASSERT_EQ(made->getNumItems(), 3);
             EXPECT_EQ(made->getItem(0), QStringLiteral("Low"));
             EXPECT_EQ(made->getItem(2), QStringLiteral("High"));
             EXPECT_EQ(made->getValue(), 2);
             EXPECT_EQ(made->getDefaultValue(), 1);
         }},
        {"Image", 5, [texture](PropertyDialog& d) { d.field<OxImageMenu>("OxImageAttrib")->selectImage(texture); },
         [texture](OxProperty* property) {
             auto* made = qobject_cast<OxImageProperty*>(property);
             ASSERT_TRUE(made);
             EXPECT_EQ(made->getValue(), texture);
         }},
        {"Node", 6,
         [first, second](PropertyDialog& d) {
             // The value and the default get different nodes, so swapping the two fields would be
             // noticed.
             d.field<OxNodeMenu>("OxNodeAttrib")->selectNode(second);
             d.field<OxNodeMenu>("OxDefaultNodeAttrib")->selectNode(first);
         },
         [first, second](OxProperty* property) {
             auto* made = qobject_cast<OxNodeProperty*>(property);
             ASSERT_TRUE(made);
             // A plain node property is wanted here, not one of a derived class that the cast
             // would let through.
             EXPECT_EQ(made->metaObject(), &OxNodeProperty::staticMetaObject);
             EXPECT_EQ(made->getValue(), second);
             EXPECT_EQ(made->getDefaultValue(), first);
         }},
        {"Skeleton", 7,
         [figure](PropertyDialog& d) {
             // The skeleton type is filled through the same two node menus as the node type.
             d.field<OxNodeMenu>("OxNodeAttrib")->selectNode(figure);
             d.field<OxNodeMenu>("OxDefaultNodeAttrib")->selectNode(figure);
         },
         [figure](OxProperty* property) {
             auto* made = qobject_cast<OxSkeletonProperty*>(property);
             ASSERT_TRUE(made);
             EXPECT_EQ(made->getValue(), figure);
             EXPECT_EQ(made->getDefaultValue(), figure);
         }},
        {"Numeric Node", 8,
         [second](PropertyDialog& d) {
             // This type has a node menu of its own but uses the same value and limit fields as
             // the float type.
             d.field<OxNodeMenu>("OxNumericNodeAttrib")->selectNode(second);
             d.toggle("OxRequiresNodeAttrib", 1);
             d.setFloats(0.5f, 0, -2, 2);
         },
         [second](OxProperty* property) {
             auto* made = qobject_cast<OxNumericNodeProperty*>(property);
             ASSERT_TRUE(made);
             EXPECT_EQ(made->getNode(), second);
             EXPECT_TRUE(made->getMustHaveNode());
             EXPECT_FLOAT_EQ(made->getValue(), 0.5f);
             EXPECT_FLOAT_EQ(made->getMin(), -2.0f);
             EXPECT_FLOAT_EQ(made->getMax(), 2.0f);
             EXPECT_TRUE(made->isClamped());
         }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        // The two nodes collect the properties of all the cases, so each type needs its own name:
        // made0, made1 and so on.
        const QString name = QStringLiteral("made") + QString::number(entry.type);
        PropertyDialog d(entry.type, true, true);
        // Set before the showing and still in force afterwards: the reset on show does not drop
        // the nodes.
        d.dialog.setCreationNodes({first, second});
        d.dialog.show();
        // Typed after show(), because the reset would clear it again.
        d.setName(name, QStringLiteral("Made"));
        d.text("OxPathAttrib")->setText(QStringLiteral("Custom/Made"));
        entry.fill(d);
        d.create();
        EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(d.dialog.result(), int(QDialog::Accepted));
        OxProperty* onFirst = first->findProperty(name);
        OxProperty* onSecond = second->findProperty(name);
        ASSERT_TRUE(onFirst);
        ASSERT_TRUE(onSecond);
        EXPECT_NE(onFirst, onSecond) << "every node gets a property of its own";
        for (OxProperty* made : {onFirst, onSecond}) {
            // An ASSERT inside check leaves that lambda only, so the common checks below still
            // run.
            entry.check(made);
            EXPECT_EQ(made->getPath(), QStringLiteral("Custom/Made"));
            EXPECT_EQ(made->getLabel(), QStringLiteral("Made"));
            EXPECT_TRUE(made->isUserProperty());
            // Animation is on by default; none of the cases switches it off.
            EXPECT_TRUE(made->canAnimate());
        }
    }
    texture->unref();
}

// With the morph option on, a float is not added as a property. Each node's object gets a morph
// whose value channel plays that part, at the front of the modifiers or behind them.
TEST_F(CreatePropertyTest, emptyMorphsGoFirstOrAfterTheJoint)
{
    for (bool afterJoint : {false, true}) {
        SCOPED_TRACE(afterJoint ? "after the joint" : "first");
        OxNode* withObject = addNode(QStringLiteral("Held"), true);
        // The one node with a modifier of its own is what tells the two positions apart: the order
        // becomes Smile, Existing or Existing, Smile. On the other nodes the morph is alone and
        // first and last are the same.
        auto* existing = new OxMorph;
        existing->setName(QStringLiteral("Existing"));
        ASSERT_EQ(withObject->getObject()->addModifier(existing), 0);
        OxNode* bare = addNode(QStringLiteral("Bare"));
        OxNode* other = addNode(QStringLiteral("Other"));
        PropertyDialog d(0, true, true);
        d.dialog.setCreationNodes({withObject, bare, other});
        d.dialog.show();
        d.setName(QStringLiteral("Smile"), QStringLiteral("Smile Label"));
        d.field<QCheckBox>("OxCreateAsMorphOption")->setChecked(true);
        // None of the objects is given a joint here, and the morph is then expected at the end of
        // the list.
        d.field<QCheckBox>("OxCreateAfterJointOption")->setChecked(afterJoint);
        d.create();
        EXPECT_TRUE(warnings().isEmpty());
        for (OxNode* node : {withObject, bare, other}) {
            SCOPED_TRACE(node->getName().toStdString());
            OxObject* object = node->getObject();
            ASSERT_TRUE(object) << "a node without an object gets one";
            EXPECT_EQ(node->findProperty(QStringLiteral("Smile")), nullptr) << "the morph holds the channel";
            const int count = object->getNumModifiers();
            // With two modifiers this reads index 1 when placed after the joint and index 0
            // otherwise.
            auto* morph = qobject_cast<OxMorph*>(object->getModifier(afterJoint ? count - 1 : 0));
            ASSERT_TRUE(morph);
            EXPECT_EQ(morph->getName(), QStringLiteral("Smile"));
            OxFloatProperty* channel = morph->getValueChannel();
            // A throwaway morph supplies the standard channel name. The typed name goes to the
            // morph itself and the label to its channel.
            EXPECT_EQ(channel->getName(), OxMorph().getValueChannel()->getName()) << "the channel keeps its own name";
            EXPECT_EQ(channel->getLabel(), QStringLiteral("Smile Label"));
            EXPECT_TRUE(isModifierProperty(channel));
        }
        // The existing modifier has to remain next to the new one.
        EXPECT_EQ(withObject->getObject()->getNumModifiers(), 2);
        // Removes this round's nodes, as the next round adds nodes of the same names.
        oxScene->clear();
    }
    // Without an owner to take it no morph is made: the property stands alone.
    PropertyDialog d(0, false, true);
    // The dialog is not shown in this part, so the fields can be filled straight away without a
    // reset.
    d.setName(QStringLiteral("Alone"), QStringLiteral("Alone"));
    d.field<QCheckBox>("OxCreateAsMorphOption")->setChecked(true);
    // The property made here belongs to the caller, since no node takes it; the unique_ptr deletes
    // it.
    std::unique_ptr<OxProperty> alone(d.dialog.createProperty());
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->getName(), QStringLiteral("Alone"));
    EXPECT_FALSE(isModifierProperty(alone.get()));
}

// One node already has a property of the typed name. The failure there must neither stop the work
// on the next node nor harm the old property.
TEST_F(CreatePropertyTest, aNodeThatRefusesThePropertyIsReportedAndTheNextServed)
{
    OxNode* taken = addNode(QStringLiteral("Taken"));
    auto* holder = new OxFloatProperty(QStringLiteral("Smile"));
    // addProperty() gives 0 on success; the same name is then taken for the dialog's attempt.
    ASSERT_EQ(taken->addProperty(holder), 0);
    OxNode* free = addNode(QStringLiteral("Free"));
    // An integer is made while the existing property is a float, so the type shows which of the
    // two a node holds.
    PropertyDialog d(1, true, true);
    d.dialog.setCreationNodes({taken, free});
    d.dialog.show();
    d.setName(QStringLiteral("Smile"), QStringLiteral("Smile"));
    // The answer to the one expected warning. It has to be queued before Create opens it.
    OxQuestions::queueChoice(0);
    d.create();
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty());
    EXPECT_EQ(warnings(), QStringList{QStringLiteral("Unable to add property to Taken node")});
    // The very same object as before, so it was neither replaced nor changed for a new one.
    EXPECT_EQ(taken->findProperty(QStringLiteral("Smile")), holder);
    EXPECT_TRUE(qobject_cast<OxIntProperty*>(free->findProperty(QStringLiteral("Smile"))));
}

// Compares the two ways a dialog can start its next showing: from what the fields held before, or
// from the defaults.
TEST_F(CreatePropertyTest, cancelRestoresTheShowingAndResetStartsFromTheDefaults)
{
    OxNode* node = addNode(QStringLiteral("Box"));
    {
        SCOPED_TRACE("reset on show off: Cancel takes the fields back");
        PropertyDialog d(0, false, false);
        d.dialog.show();
        // These texts are the state to come back to. reject() called directly leaves them in the
        // fields, so the next showing starts with "Kept".
        d.setName(QStringLiteral("Kept"), QStringLiteral("Kept"));
        d.dialog.reject();
        d.dialog.show();
        d.setName(QStringLiteral("Typed"), QStringLiteral("Typed"));
        d.setFloats(0.5f, 0.5f, -3, 3);
        d.toggle("OxPropertyHiddenAttrib", 1);
        d.field<QCheckBox>("OxCreateAsMorphOption")->setChecked(true);
        d.field<QCheckBox>("OxCreateAfterJointOption")->setChecked(true);
        // The Cancel button, unlike the plain reject() above, takes the fields back to what they
        // were when this showing began.
        d.cancel();
        EXPECT_FALSE(d.dialog.isVisible());
        d.dialog.show();
        EXPECT_EQ(d.text("OxPropertyInternalNameAttrib")->text(), QStringLiteral("Kept"));
        // The minimum was set to -3 in the cancelled showing and returns to -1.
        EXPECT_FLOAT_EQ(d.field<OxFloatSlider>("OxFloatMinAttrib")->getValue(), -1.0f);
        EXPECT_EQ(d.field<OxBoolButton>("OxPropertyHiddenAttrib")->getState(), 0);
        EXPECT_FALSE(d.field<QCheckBox>("OxCreateAsMorphOption")->isChecked());
        // The joint option is available only together with the morph option, which has just been
        // restored to off.
        EXPECT_FALSE(d.field<QCheckBox>("OxCreateAfterJointOption")->isEnabled());
        EXPECT_TRUE(d.field<QCheckBox>("OxCreateAfterJointOption")->isChecked()) << "the mark stays";
    }
    {
        SCOPED_TRACE("reset on show on: every showing starts from the defaults");
        PropertyDialog d(0, false, true);
        d.dialog.setCreationNode(node);
        d.dialog.show();
        d.setName(QStringLiteral("Typed"), QStringLiteral("Typed"));
        // Nearly everything is moved off its default here, because a field left alone could not
        // show whether the reset reached it.
        d.setFloats(0.5f, 0.5f, -3, 3);
        d.field<OxFloatSlider>("OxFloatSensitivityAttrib")->setValue(2);
        d.toggle("OxObeyLimitsAttrib", 0);
        d.toggle("OxDisplayAsPercentAttrib", 0);
        d.toggle("OxPropertyAnimationAttrib", 0);
        d.field<QCheckBox>("OxCreateAsMorphOption")->setChecked(true);
        d.field<QCheckBox>("OxCreateAfterJointOption")->setChecked(true);
        // Ends the showing with an accept, so the next one shows that the reset does not depend on
        // a cancel. Nothing is added to the node, as creating on accept is off.
        d.create();
        ASSERT_EQ(d.dialog.result(), int(QDialog::Accepted));
        d.dialog.show();
        EXPECT_FLOAT_EQ(d.field<OxFloatSlider>("OxFloatMinAttrib")->getValue(), -1.0f);
        EXPECT_FLOAT_EQ(d.field<OxFloatSlider>("OxFloatMaxAttrib")->getValue(), 1.0f);
        EXPECT_FLOAT_EQ(d.field<OxFloatSlider>("OxFloatSensitivityAttrib")->getValue(), 0.04f);
        // These three are on by default and were switched off above, so state 1 proves the reset.
        for (const char* toggle : {"OxObeyLimitsAttrib", "OxDisplayAsPercentAttrib", "OxPropertyAnimationAttrib"})
            EXPECT_EQ(d.field<OxBoolButton>(toggle)->getState(), 1) << toggle;
        EXPECT_TRUE(d.text("OxPropertyInternalNameAttrib")->text().isEmpty());
        EXPECT_TRUE(d.text("OxPropertyLabelAttrib")->text().isEmpty());
        EXPECT_TRUE(d.field<QCheckBox>("OxCreateAfterJointOption")->isChecked()) << "initValues leaves it";
        d.dialog.reject();

        // A preset name survives one reset only.
        d.dialog.setDefaultName(QStringLiteral("Preset"));
        d.dialog.show();
        EXPECT_EQ(d.text("OxPropertyInternalNameAttrib")->text(), QStringLiteral("Preset"));
        d.dialog.reject();
        d.dialog.show();
        EXPECT_TRUE(d.text("OxPropertyInternalNameAttrib")->text().isEmpty());
        d.dialog.reject();
    }
}

// These fields hold more than plain text: item rows with two sliders that follow them, an image
// that may disappear meanwhile, and a node.
TEST_F(CreatePropertyTest, cancelRestoresTheEnumerationTheImageAndTheNodes)
{
    OxNode* chosen = addNode(QStringLiteral("Chosen"));
    // Reset on show is off, so what the first showing leaves is the starting point of the second.
    // The image and node menus can be filled although the type is an enumeration.
    PropertyDialog d(4, false, false);
    QTreeWidget* list = d.enumList();
    d.dialog.show();
    addEnumItems(list, {"A", "B"});
    // Selects "B", the index expected back after the cancel.
    d.enumValue()->setIndex(1);
    QTemporaryDir folder;
    auto* image = new OxTexture(folder.filePath(QStringLiteral("gone.png")));
    // Keeps the texture alive until the matching unref() below, which removes it while the dialog
    // is still open.
    image->ref();
    d.field<OxImageMenu>("OxImageAttrib")->selectImage(image);
    d.field<OxNodeMenu>("OxNumericNodeAttrib")->selectNode(chosen);
    // Keeps the entries, as a direct reject() does not restore anything.
    d.dialog.reject();

    d.dialog.show();
    // Added behind the kept rows, giving A, B, C. Deleting the first row then leaves B and C.
    addEnumItems(list, {"C"});
    list->setCurrentItem(list->topLevelItem(0));
    d.press("OxDeleteEnumDownButton");
    ASSERT_EQ(sliderItems(d.enumValue()), (QStringList{"B", "C"}));
    // The selection and the node are changed as well, so the cancel has something to restore in
    // each field.
    d.enumValue()->setIndex(0);
    d.field<OxNodeMenu>("OxNumericNodeAttrib")->selectNode(nullptr);
    // The menu drops the image at this point, as the next check confirms. The cancel must not
    // bring back a pointer to the removed texture.
    image->unref();
    ASSERT_EQ(d.field<OxImageMenu>("OxImageAttrib")->currentImage(), nullptr);
    d.cancel();

    EXPECT_EQ(enumRows(list), expectedEnumRows({"A", "B"}));
    EXPECT_EQ(sliderItems(d.enumValue()), (QStringList{"A", "B"}));
    // The slider for the default value follows the same rows and has to be rebuilt with them.
    EXPECT_EQ(sliderItems(d.field<OxEnumSlider>("OxDefaultEnumAttrib")), (QStringList{"A", "B"}));
    EXPECT_EQ(d.enumValue()->getIndex(), 1);
    EXPECT_EQ(d.field<OxImageMenu>("OxImageAttrib")->currentImage(), nullptr) << "the removed image comes back as none";
    EXPECT_EQ(d.field<OxNodeMenu>("OxNumericNodeAttrib")->getCurrent(), chosen);

    // The restored rows are items as typed ones are: a rename reaches both sliders.
    ASSERT_TRUE(renameEnumRow(list, 1, 1, QStringLiteral("Bee")));
    EXPECT_EQ(sliderItems(d.enumValue()), (QStringList{"A", "Bee"}));
}

// Makes two properties through the dialog, saves and reloads the scene and checks that the
// settings come back. The node property also shows that references to other nodes are found again.
TEST_F(CreatePropertyTest, madePropertiesAreSavedWithTheScene)
{
    OxNode* holder = addNode(QStringLiteral("holder"));
    OxNode* target = addNode(QStringLiteral("target"));
    OxNode* fallback = addNode(QStringLiteral("fallback"));
    {
        PropertyDialog d(0, true, true);
        d.dialog.setCreationNode(holder);
        d.dialog.show();
        d.setName(QStringLiteral("Every"), QStringLiteral("Every Label"));
        d.text("OxPathAttrib")->setText(QStringLiteral("Made/Here"));
        // Four different numbers, so that a mix-up between value, default and limits on saving
        // would be noticed.
        d.setFloats(0.5f, 0.25f, -2, 3);
        for (const char* toggle : {"OxPropertyHiddenAttrib", "OxPropertyLockedAttrib"})
            d.toggle(toggle, 1);
        // On by default, so off is the setting that proves it was saved. Hidden and locked are
        // switched on for the same reason.
        d.toggle("OxPropertyAnimationAttrib", 0);
        d.create();
    }
    {
        PropertyDialog d(6, true, true);
        d.dialog.setCreationNode(holder);
        d.dialog.show();
        d.setName(QStringLiteral("Pointer"), QStringLiteral("Pointer"));
        // Different nodes for value and default, as each has to be stored on its own.
        d.field<OxNodeMenu>("OxNodeAttrib")->selectNode(target);
        d.field<OxNodeMenu>("OxDefaultNodeAttrib")->selectNode(fallback);
        d.create();
    }
    // Makes sure that both properties were accepted before the file is trusted as a record of
    // them.
    ASSERT_TRUE(warnings().isEmpty());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("made.kys"));
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    // Without this the old nodes would still be found by name. From here on holder, target and
    // fallback must not be used, which is why the nodes are looked up again.
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();

    OxNode* loaded = oxScene->findNode(QStringLiteral("holder"));
    ASSERT_TRUE(loaded);
    auto* every = qobject_cast<OxFloatProperty*>(loaded->findProperty(QStringLiteral("Every")));
    ASSERT_TRUE(every);
    EXPECT_EQ(every->getPath(), QStringLiteral("Made/Here"));
    EXPECT_EQ(every->getLabel(), QStringLiteral("Every Label"));
    EXPECT_FLOAT_EQ(every->getMin(), -2.0f);
    EXPECT_FLOAT_EQ(every->getMax(), 3.0f);
    EXPECT_FLOAT_EQ(every->getValue(), 0.5f);
    EXPECT_FLOAT_EQ(every->getDefaultValue(), 0.25f);
    EXPECT_TRUE(every->isHidden());
    EXPECT_TRUE(every->isLocked());
    EXPECT_FALSE(every->canAnimate());
    EXPECT_TRUE(every->isUserProperty());
    EXPECT_TRUE(every->isClamped());
    auto* pointer = qobject_cast<OxNodeProperty*>(loaded->findProperty(QStringLiteral("Pointer")));
    ASSERT_TRUE(pointer);
    // Compared with the node now in the scene, so the reference has to lead to the loaded node.
    EXPECT_EQ(pointer->getValue(), oxScene->findNode(QStringLiteral("target")));
    EXPECT_EQ(pointer->getDefaultValue(), oxScene->findNode(QStringLiteral("fallback")));
    // The comparison above would also hold if both sides were null, so this rules that out.
    EXPECT_NE(pointer->getDefaultValue(), nullptr);
}

} // namespace
