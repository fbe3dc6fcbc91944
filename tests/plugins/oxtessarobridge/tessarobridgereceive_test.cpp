// What the bridge does with a shape the modeller sends back: the user's
// choices in its dialogs, the figure's control property, copied materials
// and new props.
#include "bridgetestsupport.h"
#include "oxbridgetestprop.h"
#include "returnedshapebridge.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxcolorproperty.h"
#include "oxdefaultmaterial.h"
#include "oxfigurewelder.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxmainwindowtest.h"
#include "oxmaterial.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxsharedmemory.h"
#include "oxskeleton.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "oxtestvec3.h"
#include "oxtexture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The value under this key picks the dialog for a returned shape: with nothing stored the tests
// expect OxBridgeMorphDlg, with 1 they expect OxQuillenDlg. A value left behind would change the
// dialog in later tests, so the fixture removes it after each one.
const QString toolsKey = QStringLiteral("TessaroBridgeTools");

// Puts a prop into the scene with two materials: "a" in the given colour and "b" left at its
// default. With "a" white at the start, a red "a" later shows that the returned shape's material
// was copied. The node is handed to the scene, so callers don't delete it.
OxNode* addProp(const QString& label, const QColor& color = Qt::white)
{
    auto* a = new OxDefaultMaterial(QStringLiteral("a"));
    a->setDiffuseColor(color);
    OxNode* prop = oxtest::makeBridgeTestProp(a, new OxDefaultMaterial(QStringLiteral("b")));
    prop->setLabel(label);
    oxScene->addNode(prop);
    return prop;
}

OxShape* shapeOf(const OxNode* node)
{
    // Gives null for a null node and for a node without an object, which lets the loops over a
    // figure's bones pass every bone through here unchecked.
    return node && node->getObject() ? node->getObject()->getCurrentShape() : nullptr;
}

// A missing shape or material gives an invalid QColor, which equals none of the colours the tests
// expect, so the comparison fails instead of the test crashing.
QColor colorOf(const OxNode* node, const char* material)
{
    OxShape* shape = shapeOf(node);
    OxMaterial* found = shape ? shape->findMaterial(QLatin1String(material)) : nullptr;
    return found ? found->getDiffuseColor() : QColor();
}

// A shape as the modeller sends one back: `geometry` (taken) and the materials
// "a" in red and "c", which no node has, in green.
std::unique_ptr<OxShape> returnedShape(const QString& name, OxVertexMesh* geometry)
{
    auto shape = std::make_unique<OxPolyShape>(name);
    shape->setGeometry(geometry);
    auto* a = new OxDefaultMaterial(QStringLiteral("a"));
    a->setDiffuseColor(Qt::red);
    auto* c = new OxDefaultMaterial(QStringLiteral("c"));
    c->setDiffuseColor(Qt::green);
    shape->addMaterial(a);
    shape->addMaterial(c);
    return shape;
}

// The geometry is a clone, so the returned shape and the node each own a mesh and either can be
// deleted first. The node must have a shape, as the result of shapeOf() is used directly.
std::unique_ptr<OxShape> returnedCopyOf(const OxNode* node)
{
    return returnedShape(node->getLabel(), shapeOf(node)->getGeometry()->clone());
}

// Lets go of a shape that a prop took.
void settleOwnership(std::unique_ptr<OxShape>& shape)
{
    // A parent means that a prop now owns the shape, and the unique_ptr has to let go of it or it
    // would be deleted twice. Without a parent the pointer keeps it and deletes it at the end of
    // its scope.
    if (shape->parent())
        shape.release();
}

// Chooses `action` in the dialog's action box as the user does.
void chooseAction(QDialog* dialog, const QString& action)
{
    // The fixture sends both dialogs through this helper, and their action boxes carry different
    // object names, so the second name is tried when the first finds nothing.
    auto* box = dialog->findChild<QComboBox*>(QStringLiteral("TsBridgehAction"));
    if (!box)
        box = dialog->findChild<QComboBox*>(QStringLiteral("TessaroBridgehAction"));
    // A failed ASSERT leaves only this function. The failure is recorded, but the calling test
    // carries on with the dialog as it was.
    ASSERT_TRUE(box);
    // Setting the text from code doesn't send textActivated, which Qt keeps for choices made by
    // the user. The signal is therefore sent by hand, or code listening to it would never learn of
    // the choice.
    box->setCurrentText(action);
    emit box->textActivated(action);
}

// Runs each test with a main window, since without one the bridge asks nothing. Dialogs and
// message boxes are answered from the OxQuestions queue: a test queues the answers first, in the
// order the questions will come, and then calls the bridge. TearDown fails the test if an answer
// is left over or a question came that nobody expected, so the queue also fixes how many questions
// are asked.
class ReturnedShapeTest : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Starts from an empty queue, so that no answer or question from an earlier test is
        // counted in this one.
        OxQuestions::reset();
    }
    void TearDown() override
    {
        // Removed ahead of the checks and the base class's TearDown, while the application is
        // still set up as the test used it.
        OxAppSettings(QString()).removeValue(toolsKey);
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0) << "every queued answer is asked for";
        EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
        MainWindowTest::TearDown();
    }
    // In a scene of a lamp alone, the bridge handles the lamp's shape sent
    // back, its dialog answered with `action` (null: Cancel) after `more`.
    OxNode* handleLampsShapeChoosing(ReturnedShapeBridge& bridge, const char* action,
                                     const std::function<void(QDialog*)>& more = {})
    {
        // Callers run this in a loop and count nodes afterwards, so every round has to begin with
        // the lamp as the only node.
        oxScene->clear();
        OxNode* lamp = addProp(QStringLiteral("Lamp"));
        std::unique_ptr<OxShape> shape = returnedCopyOf(lamp);
        bridge.fill = [&](QDialog* dialog) {
            // With a null action the box stays untouched but `more` still runs. The Cancel case
            // thus covers a user who filled in the fields and then backed out.
            if (action)
                chooseAction(dialog, QLatin1String(action));
            if (more)
                more(dialog);
        };
        // The answer has to be waiting before the call below, because the dialog opens and closes
        // inside it.
        OxQuestions::queueDialogResult(action ? QDialog::Accepted : QDialog::Rejected);
        // True is expected for Cancel too: the result says that the shape was dealt with, not that
        // the scene changed.
        EXPECT_TRUE(bridge.handleReturnedShape(shape.get(), lamp));
        // The callback refers to this function's parameters, while the bridge belongs to the
        // caller and lives on. Left in place, it would refer to variables that are gone.
        bridge.fill = nullptr;
        settleOwnership(shape);
        return lamp;
    }

    // Holds the files the tests write, such as the test figure and the image map.
    OxTestFolder folder;
};

// Each row states the morph loads, the added nodes and whether the lamp's "a" turns red. "Create
// Morph And Copy Materials", for example, must give one load, no new node and a red lamp, while
// Cancel must leave all three as they were.
TEST_F(ReturnedShapeTest, eachActionOfTheCreateMorphDialogDoesWhatItNamesAndCancelNothing)
{
    const struct {
        const char* action; // null: Cancel
        int loads;
        int props;
        bool copied;
    } cases[] = {
        {nullptr, 0, 0, false},         {"Create Morph", 1, 0, false},
        {"Create Prop", 0, 1, false},   {"Create Morph And Copy Materials", 1, 0, true},
        {"Copy Materials", 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action ? c.action : "Cancel");
        ReturnedShapeBridge bridge;
        // The group and name are typed in for every row, including those that make no morph, where
        // they must have no effect.
        OxNode* lamp = handleLampsShapeChoosing(bridge, c.action, [](QDialog* dialog) {
            dialog->findChild<QComboBox*>(QStringLiteral("TsBridgeMorphGroup"))->setEditText(QStringLiteral("Morphs\\Face"));
            dialog->findChild<QLineEdit*>(QStringLiteral("TsBridgeMorphName"))->setText(QStringLiteral("Wink"));
        });
        EXPECT_EQ(bridge.dialogs, QStringList{QStringLiteral("OxBridgeMorphDlg")});
        // This has to stop the test on a mismatch, as the code below takes the first load without
        // looking again.
        ASSERT_EQ(bridge.loads.size(), c.loads);
        EXPECT_EQ(oxScene->getNumNodes(), 1 + c.props);
        EXPECT_EQ(colorOf(lamp, "a"), c.copied ? QColor(Qt::red) : QColor(Qt::white));
        if (c.loads == 0)
            continue;
        const ReturnedShapeBridge::Load& load = bridge.loads.first();
        EXPECT_EQ(load.targets, QList<OxNode*>{lamp});
        EXPECT_EQ(load.name, QStringLiteral("Wink"));
        // The group was typed with a backslash, "Morphs\Face", and must reach the load with a
        // forward slash.
        EXPECT_EQ(load.group, QStringLiteral("Morphs/Face"));
        EXPECT_EQ(load.override, 0);
        EXPECT_FALSE(load.createControl) << "a prop's morph has no figure control";
        // This is the colour of the lamp at the time of the load, not at the end. Red here shows
        // the copy was already done, which the check of the final colour above can't tell.
        EXPECT_EQ(load.firstColor, c.copied ? QColor(Qt::red) : QColor(Qt::white)) << "materials come before the morph";
    }
}

TEST_F(ReturnedShapeTest, aNonZeroToolsSettingAsksWithTheQuillenDialogInstead)
{
    // Set once for all three rows, since the helper clears the scene but not the settings.
    OxAppSettings(QString()).setIntValue(toolsKey, 1);
    const struct {
        const char* action; // null: Cancel
        int props;
        bool copied;
    } cases[] = {{nullptr, 0, false}, {"Copy Materials", 0, true}, {"Create Prop", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action ? c.action : "Cancel");
        ReturnedShapeBridge bridge;
        OxNode* lamp = handleLampsShapeChoosing(bridge, c.action);
        EXPECT_EQ(bridge.dialogs, QStringList{QStringLiteral("OxQuillenDlg")});
        EXPECT_TRUE(bridge.loads.isEmpty()) << "the Quillen dialog makes its morphs itself";
        EXPECT_EQ(oxScene->getNumNodes(), 1 + c.props);
        EXPECT_EQ(colorOf(lamp, "a"), c.copied ? QColor(Qt::red) : QColor(Qt::white));
    }
}

// Uses the real engine on a welded figure, so the control on the figure and the morphs on its
// bones are really made. The rows differ in the property that already has the morph's name and in
// whether the override box is checked.
TEST_F(ReturnedShapeTest, aFiguresMorphGetsItsControlPropertyByTheOverrideMode)
{
    const QString name = QStringLiteral("My Morph");
    const struct {
        const char* what;
        // A function rather than a finished property, so that each row makes its own once its
        // figure exists and can take it over.
        OxNumericProperty* (*existing)(const QString& name);
        bool overrideExisting;
        // The net change in the figure's property count. Reusing a property and replacing one both
        // give 0, the latter as one removed and one added, so `reused` is needed to tell them
        // apart.
        int addedProperties;
        bool reused;
    } cases[] = {
        {"none yet", [](const QString&) -> OxNumericProperty* { return nullptr; }, false, 1, false},
        {"override 0 beside a float one", [](const QString& n) -> OxNumericProperty* { return new OxFloatProperty(n); }, false, 1,
         false},
        {"override 1 reuses a float one", [](const QString& n) -> OxNumericProperty* { return new OxFloatProperty(n); }, true, 0,
         true},
        {"override 1 replaces another kind", [](const QString& n) -> OxNumericProperty* { return new OxIntProperty(n); }, true, 0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the figure of the row before, along with the control and the morphs it was given.
        oxScene->clear();
        OxSkeleton* figure = bridgetest::importTestFigure(folder);
        ASSERT_TRUE(figure);
        OxNumericProperty* existing = c.existing(name);
        if (existing)
            ASSERT_EQ(figure->addProperty(existing), OxElement::PropertyAdded);
        // Counted after the existing property went in, so the difference at the end is the
        // bridge's work alone.
        const int before = figure->getNumProperties();
        // A QPointer turns null when its object is deleted. The checks below can therefore ask
        // whether the old property is gone without touching freed memory.
        const QPointer<OxNumericProperty> kept(existing);
        // Welded with off, on, on, on, the same settings the load is expected to record below, so
        // the mesh sent back fits the one the split works from.
        const OxFigureWelder welder(figure, false, true, true, true);
        ASSERT_TRUE(welder.geometry());
        OxVertexMesh* moved = welder.geometry()->clone();
        // Moves every vertex by 3 along z, which gives the morph a real difference to store. An
        // unmoved copy would hold none.
        moved->translate(OxVec3(0, 0, 3));
        std::unique_ptr<OxShape> shape = returnedShape(figure->getLabel(), moved);
        ReturnedShapeBridge bridge;
        bridge.engine = ReturnedShapeBridge::Real;
        bridge.fill = [&](QDialog* dialog) {
            auto* check = dialog->findChild<QWidget*>(QStringLiteral("TsOverrideExistingCheck"));
            check->setProperty("checked", c.overrideExisting);
        };
        OxQuestions::queueDialogResult(QDialog::Accepted);
        EXPECT_TRUE(bridge.handleReturnedShape(shape.get(), figure));

        ASSERT_EQ(bridge.loads.size(), 1);
        const ReturnedShapeBridge::Load& load = bridge.loads.first();
        QList<OxBone*> bones;
        figure->getAllBones(bones);
        // The lists are compared element by element, so the order of getAllBones() counts as well
        // as the bones themselves.
        EXPECT_EQ(load.targets, QList<OxNode*>(bones.cbegin(), bones.cend()));
        EXPECT_TRUE(load.kyExported && load.welded && load.removedUnused && !load.ignoredInvisible)
            << "the split uses the welding of a figure sent: off, on, on, on";
        // The morphs on the bones are labelled with "p_" before the name, "p_My Morph", while the
        // figure's control keeps the plain "My Morph".
        EXPECT_EQ(load.customLabel, QStringLiteral("p_My Morph"));
        EXPECT_TRUE(load.useCustomLabel && load.hideSecondary && load.createControl);
        EXPECT_EQ(load.controlLabel, name);
        // `kept` is tested first because it is null when there was no property or it was deleted,
        // and a null control must not pass as a reused one.
        EXPECT_EQ(kept && load.control == kept, c.reused);
        if (existing)
            EXPECT_EQ(kept.isNull(), c.overrideExisting && !c.reused) << "only another kind is removed";
        // For the integer property the count includes it beforehand, loses it and gains the float
        // control: before - 1 + 1. With override off beside a float one, nothing is removed and
        // the count grows by 1.
        EXPECT_EQ(figure->getNumProperties(), before + c.addedProperties);

        auto* control = qobject_cast<OxFloatProperty*>(load.control);
        ASSERT_TRUE(control);
        EXPECT_EQ(control->getOwner(), figure);
        EXPECT_EQ(control->getLabel(), name);
        // These settings are only promised for a control that the bridge makes. A reused one was
        // made by the test with just a name.
        if (!c.reused) {
            EXPECT_FLOAT_EQ(control->getValue(), 1.0f);
            EXPECT_FLOAT_EQ(control->getMin(), -1.0f);
            EXPECT_FLOAT_EQ(control->getMax(), 1.0f);
            EXPECT_TRUE(control->isClamped() && control->canAnimate() && !control->isHidden());
            EXPECT_EQ(control->getPath(), QStringLiteral("Morphs/TessaroBridge"));
        }
        // Both properties now have the same name and the search by name finds the older, which is
        // why the new control is taken from the load and not looked up.
        if (existing && !c.overrideExisting)
            EXPECT_EQ(figure->findProperty(name), kept.data()) << "the old property stays beside the new control";
        if (!c.reused && c.overrideExisting)
            EXPECT_TRUE(qobject_cast<OxFloatProperty*>(figure->findProperty(name))) << "the other kind was replaced";
        // Bones without an object or without this morph are passed over. Where a morph exists, its
        // own channel must be hidden, leaving the figure's control as the visible one.
        for (OxBone* bone : bones) {
            auto* morph = bone->getObject() ? qobject_cast<OxMorph*>(bone->getObject()->findModifier(name)) : nullptr;
            if (!morph)
                continue;
            EXPECT_TRUE(morph->getValueChannel()->isHidden());
            EXPECT_EQ(morph->getValueChannel()->getLabel(), QStringLiteral("p_My Morph"));
        }
    }
}

// Takes the whole way in: a record is written to shared memory as the modeller would do, and the
// bridge reads it, finds the nodes by label and asks about each.
TEST_F(ReturnedShapeTest, aShapeOfTwoNodesLabelsGoesToEachInTurnAndThenBecomesAPropWhileThePollWaits)
{
    const QByteArray record = bridgetest::incomingRecord(QStringLiteral("full"));
    ASSERT_FALSE(record.isEmpty());
    OxNode* first = addProp(QStringLiteral("Returned"));
    OxNode* second = addProp(QStringLiteral("Returned"));
    // This object stays in scope for the whole test, which keeps the segment alive while the
    // bridge reads it. It is made exactly as large as the record, and detached after writing and
    // before the bridge looks.
    OxSharedMemory modellerData(QByteArray("TESSARO_BRIDGE_DYNAMIC_MAP"));
    ASSERT_TRUE(modellerData.create(record.size()));
    ASSERT_TRUE(modellerData.attach(1));
    std::memcpy(modellerData.data(), record.constData(), size_t(record.size()));
    modellerData.detach();

    ReturnedShapeBridge bridge;
    // Loads are recorded but fail, and that failure is what brings up the "Changed Geometry"
    // question.
    bridge.engine = ReturnedShapeBridge::Fail;
    bridge.setDataLockWait(200);
    bridge.attachMessageMap(true);
    // The poll has to be running beforehand, or finding that it didn't run during a dialog would
    // prove nothing.
    ASSERT_TRUE(bridge.pollTimer()->isActive());
    // For each node the dialog comes first and the message box second, so the answers are queued
    // in pairs.
    for (int node = 0; node < 2; ++node) {
        OxQuestions::queueDialogResult(QDialog::Accepted);
        OxQuestions::queueButton(QMessageBox::Yes); // "Changed Geometry": take it as a prop
    }
    bridge.receiveData(0);

    ASSERT_EQ(bridge.loads.size(), 2);
    EXPECT_EQ(bridge.loads[0].targets, QList<OxNode*>{first});
    EXPECT_EQ(bridge.loads[1].targets, QList<OxNode*>{second});
    EXPECT_EQ(OxQuestions::askedQuestions().filter(QStringLiteral("Changed Geometry")).size(), 2);
    // Two nodes and one prop: although both questions were answered Yes, the shape is added only
    // once.
    ASSERT_EQ(oxScene->getNumNodes(), 3);
    // Both nodes already use "Returned", so the prop takes the first free number.
    EXPECT_EQ(oxScene->getNode(2)->getLabel(), QStringLiteral("Returned (1)"));
    EXPECT_FALSE(bridge.pollRanDuringDialog) << "no second block is taken inside the first one's dialog";
    EXPECT_TRUE(bridge.pollTimer()->isActive()) << "the poll goes on";
}

// After No the shape stays with the unique_ptr, so nothing has to be released here.
TEST_F(ReturnedShapeTest, aChangedGeometryAnsweredNoKeepsTheShapeOutOfTheScene)
{
    OxNode* lamp = addProp(QStringLiteral("Lamp"));
    std::unique_ptr<OxShape> shape = returnedCopyOf(lamp);
    ReturnedShapeBridge bridge;
    bridge.engine = ReturnedShapeBridge::Fail;
    OxQuestions::queueDialogResult(QDialog::Accepted);
    OxQuestions::queueButton(QMessageBox::No);
    EXPECT_TRUE(bridge.handleReturnedShape(shape.get(), lamp));
    EXPECT_EQ(oxScene->getNumNodes(), 1);
    // Without a node there is nothing to apply the shape to, and the bridge reports it as not
    // handled. No answer is queued for this call, as no dialog is due.
    EXPECT_FALSE(bridge.handleReturnedShape(shape.get(), nullptr));
}

TEST_F(ReturnedShapeTest, materialsAreCopiedByNameOnAPropAndOnEveryBoneOfAFigure)
{
    OxTexture* map = oxtest::writeImageMap(folder.filePath(QStringLiteral("red.png")), 0xffff0000);
    // The test holds its own reference until the end, so the map outlives whatever the materials
    // do with theirs and can still be compared.
    map->ref();
    OxNode* lamp = addProp(QStringLiteral("Lamp"));
    OxSkeleton* figure = bridgetest::importTestFigure(folder);
    ASSERT_TRUE(figure);
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    // A returned shape with a material of the name the figure's first material has.
    QString boneMaterial;
    // Keeps the name of the first material on the first bone that has any; the isEmpty() test
    // stops later bones from replacing it.
    for (OxBone* bone : bones)
        if (OxShape* shape = shapeOf(bone))
            if (shape->getNumMaterials() > 0 && boneMaterial.isEmpty())
                boneMaterial = shape->getMaterial(0)->getName();
    ASSERT_FALSE(boneMaterial.isEmpty());
    std::unique_ptr<OxShape> shape = returnedCopyOf(lamp);
    auto* forBones = new OxDefaultMaterial(boneMaterial);
    forBones->setDiffuseColor(Qt::blue);
    shape->addMaterial(forBones);
    // Gives the returned "a" an image besides its colour, so that the copy has to bring both.
    qobject_cast<OxColorProperty*>(shape->findMaterial(QStringLiteral("a"))->findProperty(QStringLiteral("Diffuse Color")))
        ->setMap(map);

    OxTessaroBridge bridge;
    bridge.copyMaterials(shape.get(), lamp);
    EXPECT_EQ(colorOf(lamp, "a"), QColor(Qt::red));
    // Compares pointers: the lamp's material must use the same map object, not an equal one.
    EXPECT_EQ(qobject_cast<OxColorProperty*>(
                  shapeOf(lamp)->findMaterial(QStringLiteral("a"))->findProperty(QStringLiteral("Diffuse Color")))
                  ->getMapValue(),
              map);
    EXPECT_EQ(colorOf(lamp, "b"), QColor(Qt::white)) << "a name the shape lacks is left alone";
    EXPECT_FALSE(shapeOf(lamp)->findMaterial(QStringLiteral("c"))) << "nothing is added";

    bridge.copyMaterials(shape.get(), figure);
    // Counts the bones that have the material. A copy that stopped at one bone would fail on the
    // next, and more than one such bone is needed for that to be tested at all.
    int copied = 0;
    for (OxBone* bone : bones) {
        if (!shapeOf(bone) || !shapeOf(bone)->findMaterial(boneMaterial))
            continue;
        EXPECT_EQ(colorOf(bone, boneMaterial.toLatin1().constData()), QColor(Qt::blue)) << bone->getName().toStdString();
        ++copied;
    }
    EXPECT_GT(copied, 1) << "every bone of the figure takes the colour";
    map->unref();
}

TEST_F(ReturnedShapeTest, aPropIsCentredOnItsGeometryAndTakesAFreeLabel)
{
    // The lamp only supplies geometry to clone; its label doesn't compete with "Chair".
    OxNode* lamp = addProp(QStringLiteral("Lamp"));
    OxTessaroBridge bridge;
    for (const char* label : {"Chair", "Chair (1)", "Chair (2)"}) {
        std::unique_ptr<OxShape> shape = returnedShape(QStringLiteral("Chair"), shapeOf(lamp)->getGeometry()->clone());
        // Released before the call because the prop takes the shape over; the plain pointer serves
        // to check that this very shape was placed and not a copy.
        OxShape* placed = shape.release();
        bridge.addAsProp(placed);
        // A new node goes to the end of the scene's list.
        OxNode* prop = oxScene->getNode(oxScene->getNumNodes() - 1);
        EXPECT_EQ(prop->getLabel(), QLatin1String(label));
        EXPECT_EQ(prop->getName(), QLatin1String(label));
        EXPECT_EQ(shapeOf(prop), placed);
        // Every round clones the same geometry, so the centre is the same for all three props and
        // they lie on top of each other.
        oxtest::expectNear(prop->getOrigin(), OxVec3(15, 7.5f, 0), 1e-5f);
    }
}

// Without a main window nobody is asked: the morph "MyMorph" in "Morphs" is made.
TEST(ReturnedShapeUnattended, withoutAMainWindowTheMorphIsMadeWithoutAsking)
{
    // This test has no fixture, so it clears the scene and the question queue itself, and clears
    // the scene again at the end.
    oxScene->clear();
    OxQuestions::reset();
    // With an interface present the bridge would open its dialog, for which no answer is queued
    // here.
    ASSERT_FALSE(oxApp->getInterface());
    OxNode* lamp = addProp(QStringLiteral("Lamp"));
    std::unique_ptr<OxShape> shape = returnedCopyOf(lamp);
    ReturnedShapeBridge bridge;
    EXPECT_TRUE(bridge.handleReturnedShape(shape.get(), lamp));
    EXPECT_TRUE(bridge.dialogs.isEmpty());
    ASSERT_EQ(bridge.loads.size(), 1);
    EXPECT_EQ(bridge.loads[0].name, QStringLiteral("MyMorph"));
    EXPECT_EQ(bridge.loads[0].group, QStringLiteral("Morphs"));
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
    oxScene->clear();
}

} // namespace
