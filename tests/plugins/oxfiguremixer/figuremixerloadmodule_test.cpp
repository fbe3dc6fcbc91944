/*
 * These tests drive the figure mixer as a built module: they fetch it with `oxtest::stagedPlugin`
 * and reach its classes through class factories, meta-object calls, seed scenes and scripts. The
 * in-process tests share the global `oxApp`, `oxScene` and `oxUndoStack`, so those that fill the
 * scene empty it before they start and again when they end. Two tests run a script in a process of
 * its own and judge it by its exit code and printed lines. The mix checks are in a helper, so the
 * seed scene and a saved copy of it must pass the same ones.
 */
#include "headlessscript.h"
#include "oxapp.h"
#include "oxarmfigure.h"
#include "oxbone.h"
#include "oxclassfactory.h"
#include "oxelementdata.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstagedplugin.h"
#include "oxtestfolder.h"
#include "oxundostack.h"
#include "oxvertexmesh.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaType>
#include <QScriptEngine>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The entries pair up by index with `kGuids`, and their order is the registration order the first
// test expects, so a new class needs its place in both arrays.
const char* const kClasses[] = {"OxFigureMixerHub", "OxFigureMixer", "OxFigureMixerFreeze"};
const char* const kGuids[] = {"34C5BACE-C9F3-4600-86AF-BB90122A5B78", "01D8E0BD-9DC3-4A55-868A-7B2772CAB26E",
                              "701ED573-1D29-4c97-82AF-035F73CB1D94"};

TEST(StagedFigureMixer, registersItsThreeClassesInOrder)
{
    std::vector<oxtest::ExpectedFactory> factories;
    // The bound of 3 is the length of both arrays and has to grow with them.
    for (int i = 0; i < 3; ++i)
        factories.push_back({kClasses[i], OxGUID::fromString(QLatin1String(kGuids[i]))});
    oxtest::expectStagedModule(
        {QStringLiteral("oxfiguremixer.so"), QStringLiteral("Figure Mixer"), 0x01000520UL,
         QStringLiteral("Mixes compatible figures into one base figure with morphing geometry and rigging."), factories});
}

TEST(StagedFigureMixer, theFactoriesMakeANamedHubAndEditActions)
{
    // The assertion ends the test when the module isn't there; the factory looked up next is
    // dereferenced without a check of its own.
    ASSERT_NE(oxtest::stagedPlugin(QStringLiteral("oxfiguremixer.so")), nullptr);
    QObject* hub = oxApp->findClassFactory(QStringLiteral("OxFigureMixerHub"))->newInstance();
    ASSERT_NE(qobject_cast<OxElementData*>(hub), nullptr);
    EXPECT_EQ(hub->objectName(), QStringLiteral("FigureHub"));
    // The script interface: the hub's slots in their order.
    const QMetaObject* meta = hub->metaObject();
    QStringList methods;
    // Starting at `methodOffset` leaves out what the hub inherits, so the list holds just the
    // methods its own class declares. They come in declaration order, so moving or inserting a
    // slot in the class changes this list.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        methods << QString::fromLatin1(meta->method(i).name());
    EXPECT_EQ(methods, QStringList({"updateProperties", "propertyDeleted", "needUpdate", "setFigureToUpdate", "getFigureToUpdate",
                                    "event", "sceneLoadStart", "sceneLoadEnd", "setControlsEqual", "freezeFigure",
                                    "getOriginalModifierName", "getFigureControl", "skelRemoved", "skelAdded"}));
    delete hub;
    const struct {
        const char* className;
        const char* text;
    } actions[] = {{"OxFigureMixer", "Figure Mixer..."}, {"OxFigureMixerFreeze", "Figure Mixer Freeze..."}};
    for (const auto& a : actions) {
        SCOPED_TRACE(a.className);
        QObject* action = oxApp->findClassFactory(QLatin1String(a.className))->newInstance();
        // `inherits` compares class names as text, so the test needs no header of the action
        // classes.
        ASSERT_TRUE(action->inherits("OxEditAction"));
        EXPECT_EQ(action->property("text").toString(), QLatin1String(a.text));
        QString menu;
        // The call returns false when no invokable method of that name and return type exists, so
        // the assertion also shows that the method can be reached through the meta-object.
        ASSERT_TRUE(QMetaObject::invokeMethod(action, "getDefaultMenuPath", Q_RETURN_ARG(QString, menu)));
        EXPECT_EQ(menu, QStringLiteral("Edit"));
        delete action;
    }
}

TEST(StagedFigureMixer, registeringAClassTwiceRegistersItsMetaTypeOnce)
{
    ASSERT_NE(oxtest::stagedPlugin(QStringLiteral("oxfiguremixer.so")), nullptr);
    const OxClassFactory* factory = oxApp->findClassFactory(QStringLiteral("OxFigureMixerHub"));
    // Two engines separate the two kinds of repeat: the same class again in one engine, and the
    // same class in another.
    QScriptEngine first, second;
    factory->registerClass(&first);
    // The id is taken after the first registration, so the later comparison shows whether the
    // repeats changed it.
    const int id = QMetaType::type("OxFigureMixerHub*");
    factory->registerClass(&first);
    factory->registerClass(&second);
    // An unregistered name gives `UnknownType` on every lookup, and two such results would be
    // equal. This check keeps the next one from passing that way.
    EXPECT_NE(id, QMetaType::UnknownType);
    EXPECT_EQ(QMetaType::type("OxFigureMixerHub*"), id);
    // The second engine was registered last, so building a hub in it shows that the repeat still
    // gave that engine a usable constructor. A script error would appear as text in the failure
    // message.
    const QScriptValue made = second.evaluate(QStringLiteral("new OxFigureMixerHub().getName()"));
    EXPECT_EQ(made.toString(), QStringLiteral("FigureHub")) << made.toString().toStdString();
}

// The hub finds its figure controls by the mix names made from them.
bool hasControl(QObject* hub, const char* name)
{
    // Registering the same type under the same name again just gives back its id, so each call of
    // the helper may do it.
    qRegisterMetaType<OxFloatProperty*>("OxFloatProperty*");
    OxFloatProperty* control = nullptr;
    // For the name A the hub is asked about `__morph_A_Smile` and has to find control A from it. A
    // failed call leaves `control` null and reads as false too, so a false result means something
    // only beside a true one from the same hub.
    QMetaObject::invokeMethod(hub, "getFigureControl", Q_RETURN_ARG(OxFloatProperty*, control),
                              Q_ARG(QString, QStringLiteral("__morph_%1_Smile").arg(QLatin1String(name))));
    return control && control->getName() == QLatin1String(name);
}

// The seed scene: a base skeleton whose hub has the figure controls A, B, C.
TEST(StagedFigureMixer, aStoredHubIsFoundUnderItsLookupNameAndSavesWhatItHolds)
{
    ASSERT_NE(oxtest::stagedPlugin(QStringLiteral("oxfiguremixer.so")), nullptr);
    // Nodes are found by name below, so figures left by another test must not be in the scene.
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(QStringLiteral(OXFIGUREMIXER_SEEDS "/hub.kys")), OxScene::Ok)
        << oxScene->getLastError().toStdString();
    auto* skeleton = qobject_cast<OxSkeleton*>(oxScene->findNode(QStringLiteral("Base")));
    ASSERT_NE(skeleton, nullptr);
    OxElementData* hub = skeleton->findDataItem(QStringLiteral("OxFigureMixerControlData"));
    ASSERT_NE(hub, nullptr);
    // The class is checked by its name, since this test doesn't include the hub's header.
    EXPECT_STREQ(hub->metaObject()->className(), "OxFigureMixerHub");
    for (const char* name : {"A", "B", "C"})
        EXPECT_TRUE(hasControl(hub, name)) << name;
    EXPECT_FALSE(hasControl(hub, "D"));

    // Only the skeleton's property is removed and the hub isn't told by the test. The reloaded hub
    // must still come back without B and with A and C.
    ASSERT_TRUE(skeleton->removeProperty(QStringLiteral("B")));
    OxTestFolder folder;
    ASSERT_TRUE(oxScene->saveScene(folder.filePath("without-b.kys")));
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(folder.filePath("without-b.kys")), OxScene::Ok) << oxScene->getLastError().toStdString();
    // Clearing the scene ended the life of the first skeleton and hub, so the hub has to be looked
    // up again.
    hub = oxScene->findNode(QStringLiteral("Base"))->findDataItem(QStringLiteral("OxFigureMixerControlData"));
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hasControl(hub, "A"));
    EXPECT_FALSE(hasControl(hub, "B"));
    EXPECT_TRUE(hasControl(hub, "C"));
    oxScene->clear();
    oxUndoStack->clear();
}

// The mix seed: FigB (radius 3, a Smile of 1, its elbow at (0.6, 11, -0.4))
// mixed half and half into FigA (radius 2, a Smile of 0.4, its elbow at
// (0, 10, 0)). Loaded and saved through the staged module, FigA's forearm
// is the mean arm, its Smile dial lifts by the mean smile, and its elbow
// sits halfway; the hub still keeps the controls summing to one.
void expectMeanArm()
{
    // A failed assertion in here leaves only this helper, and the calling test goes on.
    const oxtest::ArmFigure mixed = oxtest::ArmFigure::find(QStringLiteral("FigA"));
    ASSERT_TRUE(mixed.forearm && mixed.skeleton);
    auto* figA = qobject_cast<OxFloatProperty*>(mixed.skeleton->findProperty(QStringLiteral("FigA")));
    auto* figB = qobject_cast<OxFloatProperty*>(mixed.skeleton->findProperty(QStringLiteral("FigB")));
    auto* dial = qobject_cast<OxFloatProperty*>(mixed.forearm->findProperty(QStringLiteral("Smile")));
    ASSERT_TRUE(figA && figB && dial);
    EXPECT_NEAR(figA->getValue(), 0.5f, 1e-6f);
    // The dial is tried at both ends, 0 for the plain mean arm and 1 for the full mean smile.
    for (const float smile : {0.0f, 1.0f}) {
        dial->setValue(smile);
        const std::unique_ptr<OxVertexMesh> mesh(OxGeomEvaluator::evaluate(*mixed.forearm, 0));
        // The 88 vertices are 11 rings of 8.
        ASSERT_EQ(mesh->getNumVertices(), 88);
        for (int i = 0; i < mesh->getNumVertices(); ++i) {
            const OxVec3 v = mesh->getVertex(i);
            // The distance from the y axis is the mean radius, (2 + 3) / 2 = 2.5.
            EXPECT_NEAR(std::hypot(v.x, v.z), 2.5f, 1e-5f) << i;
            // The integer division gives the ring: vertex 17 is in ring 2 and sits at 12. Only the
            // last ring, from vertex 80, follows the smile, by (0.4 + 1) / 2 = 0.7, so it goes
            // from 20 to 20.7.
            EXPECT_NEAR(v.y, 10.0f + float(i / 8) + (i >= 80 ? 0.7f * smile : 0.0f), 1e-5f) << i;
        }
    }
    // The caller saves the scene after this helper, so the dial goes back to 0 first.
    dial->setValue(0.0f);
    // The mean elbow is (0 + 0.6) / 2 = 0.3 across and (10 + 11) / 2 = 10.5 up.
    EXPECT_NEAR(mixed.forearm->getOrigin().x, 0.3f, 1e-5f);
    EXPECT_NEAR(mixed.forearm->getOrigin().y, 10.5f, 1e-5f);
    // Raising one control to 0.8 must make the hub lower the other to 0.2.
    figA->setValue(0.8f);
    EXPECT_NEAR(figB->getValue(), 0.2f, 1e-6f);
    // The even mix is restored because the saved copy has to pass the 0.5 check at the top of this
    // helper.
    figA->setValue(0.5f);
}

TEST(StagedFigureMixer, theMixSeedLoadsAndSavesAsTheMeanArm)
{
    ASSERT_NE(oxtest::stagedPlugin(QStringLiteral("oxfiguremixer.so")), nullptr);
    OxTestFolder folder;
    // The second path is the file the first pass writes, so the order matters: the seed is checked
    // first, then what the module saved of it.
    for (const QString& path : {QStringLiteral(OXFIGUREMIXER_SEEDS "/mix.kys"), folder.filePath("mix.kys")}) {
        SCOPED_TRACE(path.toStdString());
        oxScene->clear();
        ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
        expectMeanArm();
        ASSERT_TRUE(oxScene->saveScene(folder.filePath("mix.kys")));
    }
    oxScene->clear();
    oxUndoStack->clear();
}

// The program loads the module and scripts construct its classes by name.
TEST(StagedFigureMixer, headlessScriptsConstructTheClasses)
{
    OxTestFolder folder;
    const oxtest::ProcessResult run =
        oxtest::runScriptIn(folder.path(), QStringLiteral("construct.kya"),
                            "var hub = new OxFigureMixerHub();\n"
                            "print( hub.className() + ' ' + hub.getName() + ' ' + hub.getFigureToUpdate() );\n"
                            "print( new OxFigureMixer().text );\n"
                            "print( new OxFigureMixerFreeze().text );\n");
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    // The lines are searched for in the output, so other output of the program doesn't matter.
    for (const char* line : {"OxFigureMixerHub FigureHub 0", "Figure Mixer...", "Figure Mixer Freeze..."})
        EXPECT_TRUE(run.output.contains(QLatin1String(line))) << line << "\n" << run.output.toStdString();
}

// Without a window the mixer asks nothing: the first selected figure is the
// base, the other selected ones are mixed into it; the freeze of a figure
// without a hub only clears the selection.
TEST(StagedFigureMixer, headlessMixingTakesTheSelectedFiguresInOrder)
{
    OxTestFolder folder;
    oxScene->clear();
    {
        // The block ends the four handles before the save, while the figures themselves stay in
        // the scene.
        const oxtest::ArmFigure a(QStringLiteral("A"));
        const oxtest::ArmFigure b(QStringLiteral("B"), {2.5f});
        const oxtest::ArmFigure c(QStringLiteral("C"), {1.5f});
        const oxtest::ArmFigure plain(QStringLiteral("Plain"));
    }
    ASSERT_TRUE(oxScene->saveScene(folder.filePath("arms.kys"))) << oxScene->getLastError().toStdString();
    oxScene->clear();
    oxUndoStack->clear();
    const QString script = folder.filePath("mix.kya");
    // The figures are selected in the order A, B, C, which makes A the base. Plain is selected
    // only after the mix has cleared the selection, so the freeze sees that figure alone.
    ASSERT_TRUE(oxtest::writeScript(
        script,
        QStringLiteral("if (Scene.loadScene('%1') != 0) throw new Error(Scene.getLastError());\n"
                       "['A', 'B', 'C'].forEach(function (name) { Scene.selectNode(Scene.findNode(name)); });\n"
                       "new OxFigureMixer().executeAction();\n"
                       "var a = Scene.findNode('A');\n"
                       "print('label ' + a.getLabel() + ', selected ' + Scene.getNumSelectedNodes());\n"
                       "['A', 'B', 'C'].forEach(function (name) {\n"
                       "  print('control ' + name + ' ' + a.findProperty(name).getValue().toFixed(4)); });\n"
                       "Scene.selectNode(Scene.findNode('Plain'));\n"
                       "new OxFigureMixerFreeze().executeAction();\n"
                       "print('plain ' + Scene.findNode('Plain').getName() + ', selected ' + Scene.getNumSelectedNodes());\n")
            .arg(folder.filePath("arms.kys"))
            .toUtf8()));
    const oxtest::ProcessResult run = oxtest::runHeadlessScript(script, folder.filePath("appdata"));
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    // Three equal controls are 1/3 each, printed as 0.3333 with four digits. Both counts of 0 show
    // that the mix and the freeze each leave nothing selected.
    for (const char* line :
         {"label A X B X C, selected 0", "control A 0.3333", "control B 0.3333", "control C 0.3333", "plain Plain, selected 0"})
        EXPECT_TRUE(run.output.contains(QLatin1String(line))) << line << "\n" << run.output.toStdString();
}

} // namespace
