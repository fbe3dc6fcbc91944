// New brick-user windows: the chooser's default names, New with typed and
// blank names, From Scene with repeated scene keys and on the selection's
// default materials, Apply back into the scene, and the start-up window.
#include "brickwidgettest.h"
#include "ioxbrickuser.h"
#include "oxapp.h"
#include "oxbricklight.h"
#include "oxbrickmaterial.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxbrickuserscene.h"
#include "oxdefaultmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxquestions.h"
#include "oxrendermgr.h"
#include "oxscene.h"
#include "oxshadermixerchooser.h"
#include "oxshadermixerdockwidget.h"
#include "oxshadermixerpane.h"
#include "oxshadermixerpanemainwgt.h"
#include "oxshaderstring.h"
#include "oxshape.h"
#include "oxstagedplugin.h"
#include "oxundostack.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test creates this object first, so it is destroyed last, after the pane and its windows.
// Registering the classes and clearing the queued answers therefore happens before any pane
// exists, and the final reset also covers questions asked while the windows are torn down.
struct ChooserTestQuestions {
    ChooserTestQuestions()
    {
        oxtest::registerBrickWidgetTestClasses();
        OxQuestions::reset();
    }
    ~ChooserTestQuestions() { OxQuestions::reset(); }
};

// The match on the type name is exact, and null means that the pane offers no such kind.
IOxBrickUser* chooserKind(OxShaderMixerPane& pane, const QString& typeName)
{
    for (IOxBrickUser* kind : pane.getBrickUserKinds())
        if (kind->getTypeName() == typeName)
            return kind;
    return nullptr;
}

// The texts come in tab order. Since new windows are appended, callers can cut off the earlier
// ones with mid() and a count taken beforehand.
QStringList chooserTabs(OxShaderMixerPaneMainWgt* main)
{
    QStringList tabs;
    for (int i = 0; i < main->getWindowTabs()->count(); ++i)
        tabs << main->getWindowTabs()->tabText(i);
    return tabs;
}

} // namespace

TEST(ShaderMixerChooser, offersEveryKindAndRefreshesTheUniqueNameOnEveryKindChange)
{
    ChooserTestQuestions questions;
    OxShaderMixerPane pane;
    OxShaderMixerPaneMainWgt* main = pane.getMainWidget();
    auto* light = new OxBrickLight(QStringLiteral("Light"));
    light->setEditorCopy(true);
    // The open window occupies the name "Light", which is why choosing that kind further down has
    // to propose "Light_0", while the first kind keeps its plain type name.
    main->newWindow(light);
    OxShaderMixerChooser chooser(QStringLiteral("New"), pane.getBrickUserKinds(), main, nullptr);
    EXPECT_EQ(chooser.windowTitle(), "New");
    ASSERT_EQ(chooser.selectionBox->count(), pane.getBrickUserKinds().size());
    for (int i = 0; i < chooser.selectionBox->count(); ++i) {
        EXPECT_EQ(chooser.selectionBox->itemText(i), pane.getBrickUserKinds().at(i)->getTypeName());
        EXPECT_TRUE(chooser.selectionBox->itemIcon(i).isNull());
    }
    EXPECT_EQ(chooser.selectedKind(), pane.getBrickUserKinds().at(0));
    EXPECT_EQ(chooser.nameBox->text(), pane.getBrickUserKinds().at(0)->getTypeName());
    // A hand-typed name is put in first to show that changing the kind replaces whatever stands in
    // the box.
    chooser.nameBox->setText(QStringLiteral("typed"));
    chooser.selectionBox->setCurrentIndex(chooser.selectionBox->findText(QStringLiteral("Light")));
    EXPECT_EQ(chooser.nameBox->text(), "Light_0");
    chooser.selectionBox->setCurrentIndex(0);
    EXPECT_EQ(chooser.nameBox->text(), pane.getBrickUserKinds().at(0)->getTypeName());

    // With no kinds to offer, the dialog must still be constructible: it has no selected kind and
    // proposes no name.
    OxShaderMixerChooser empty(QStringLiteral("New"), {}, main, nullptr);
    EXPECT_EQ(empty.selectedKind(), nullptr);
    EXPECT_TRUE(empty.nameBox->text().isEmpty());
}

TEST(ShaderMixerChooser, newNamesTheUserAfterTheTrimmedNameOrItsKindMadeUnique)
{
    ChooserTestQuestions questions;
    OxShaderMixerPane pane;
    OxShaderMixerPaneMainWgt* main = pane.getMainWidget();
    IOxBrickUser* light = chooserKind(pane, QStringLiteral("Light"));
    ASSERT_NE(light, nullptr);
    struct Case {
        const char* typed;
        const char* name;
    };
    // The windows stay open from case to case, so the order decides the suffixes. An empty name
    // falls back to the kind, "Light"; three blanks trim to nothing and find that name taken,
    // giving "Light_0". " Glass " trims to a free "Glass", the next "Glass" becomes "Glass_0", and
    // the one wrapped in tab and newline becomes "Glass_1".
    for (const Case& c : {Case{"", "Light"}, Case{"   ", "Light_0"}, Case{" Glass ", "Glass"}, Case{"Glass", "Glass_0"},
                          Case{"\tGlass\n", "Glass_1"}}) {
        OxShaderMixerDockWidget* window = main->openNewUser(light, QLatin1String(c.typed));
        ASSERT_NE(window, nullptr) << c.typed;
        EXPECT_EQ(main->getOpenedUsers().constLast()->getName(), c.name);
        EXPECT_EQ(main->getWindowTabs()->currentWidget(), window);
        EXPECT_EQ(main->getWindowTabs()->tabText(main->getWindowTabs()->currentIndex()), c.name);
    }
    // A null kind opens no window and is answered with null.
    EXPECT_EQ(main->openNewUser(nullptr, QString()), nullptr);

    // Through the dialog: accepted with the first kind, a material, and its default name, or cancelled.
    ASSERT_NE(oxtest::makeLibraryBrick(QStringLiteral("OxSimpleSurfaceBrick")), nullptr);
    const int before = main->getOpenWindows().size();
    // Called without arguments, newWindow asks through the dialog, and each call uses up one
    // queued result: the first gets the rejection, the second the acceptance queued after it.
    OxQuestions::queueDialogResult(QDialog::Rejected);
    EXPECT_EQ(main->newWindow(), nullptr);
    EXPECT_EQ(main->getOpenWindows().size(), before);
    OxQuestions::queueDialogResult(QDialog::Accepted);
    OxShaderMixerDockWidget* window = main->newWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(main->getOpenWindows().size(), before + 1);
    EXPECT_EQ(main->getOpenWindows().constLast(), window);
    EXPECT_EQ(main->getOpenedUsers().constLast()->getName(), "Material");
}

TEST(ShaderMixerChooser, newMaterialsStartFromTheConvertedDefaultMaterial)
{
    ChooserTestQuestions questions;
    // The brick library has to be filled before the pane is built, because the start-up window
    // already shows the converted default material and its bricks.
    ASSERT_NE(oxtest::makeLibraryBrick(QStringLiteral("OxSimpleSurfaceBrick")), nullptr);
    OxShaderMixerPane pane;
    OxShaderMixerPaneMainWgt* main = pane.getMainWidget();
    // The start-up window: the converted material under its own name.
    ASSERT_EQ(main->getOpenWindows().size(), 1);
    IOxBrickUser* startUp = main->getOpenedUsers().at(0);
    EXPECT_EQ(main->getWindowTabs()->tabText(0), startUp->getName());
    EXPECT_EQ(startUp->getName(), "Oxa Default Material");
    EXPECT_FALSE(startUp->getBricks().isEmpty());

    IOxBrickUser* material = chooserKind(pane, QStringLiteral("Material"));
    ASSERT_NE(material, nullptr);
    // An empty name gives the new material its kind's name, not the name of the default material
    // it was converted from.
    OxShaderMixerDockWidget* window = main->openNewUser(material, QString());
    ASSERT_NE(window, nullptr);
    IOxBrickUser* made = main->getOpenedUsers().constLast();
    EXPECT_EQ(made->getName(), "Material");
    // The same number of bricks as in the start-up window shows that the new material starts with
    // a network of that size and not empty.
    EXPECT_EQ(made->getBricks().size(), startUp->getBricks().size());
    // The window title carries the type name, while the user's own name is made unique, so the
    // second material is "Material_0" under an unchanged title.
    EXPECT_EQ(main->openNewUser(material, QString())->windowTitle(), made->getTypeName());
    EXPECT_EQ(main->getOpenedUsers().constLast()->getName(), "Material_0");
}

TEST(ShaderMixerChooser, fromSceneOpensOneWindowPerSceneKeyInSceneOrder)
{
    ChooserTestQuestions questions;
    OxShaderMixerPane pane;
    OxShaderMixerPaneMainWgt* main = pane.getMainWidget();
    IOxBrickUser* lightKind = chooserKind(pane, QStringLiteral("Light"));
    ASSERT_NE(lightKind, nullptr);
    const int before = main->getOpenWindows().size();
    // Cancelled, or with no scene users of the kind, nothing opens and nothing is asked.
    OxQuestions::queueDialogResult(QDialog::Rejected);
    main->fromScene();
    OxQuestions::queueDialogResult(QDialog::Accepted);
    main->fromScene();
    main->openSceneUsers(lightKind);
    EXPECT_EQ(main->getOpenWindows().size(), before);
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 2) << qPrintable(OxQuestions::askedQuestions().join('|'));

    QList<OxBrickLight*> lights;
    for (const char* name : {"Key", "Fill", "Key"}) {
        auto* light = new OxBrickLight(QLatin1String(name));
        ASSERT_TRUE(oxScene->addNode(light));
        // The name is set again once the light is in the scene, so that there really are two
        // lights called "Key", whatever adding did to the repeated name.
        light->setName(QLatin1String(name));
        lights << light;
    }
    // The three values differ so that a copy can be traced to its light: 0.75 is the first "Key",
    // 0.25 is "Fill", and 0.5, the second "Key", must not turn up among the opened copies.
    const float intensities[] = {0.75f, 0.25f, 0.5f};
    for (int i = 0; i < 3; ++i)
        lights.at(i)->setIntensity(intensities[i]);
    main->openSceneUsers(lightKind);
    // Three lights with two distinct keys open two windows.
    ASSERT_EQ(main->getOpenWindows().size(), before + 2);
    // Copies of the first "Key" and of "Fill", in scene order, under the kind's name.
    const QList<IOxBrickUser*> opened = main->getOpenedUsers().mid(before);
    EXPECT_EQ(chooserTabs(main).mid(before), QStringList({"Light", "Light"}));
    for (int i = 0; i < 2; ++i) {
        // The window must hold a separate object; with the scene's own light in it, edits would
        // reach the scene before Apply.
        EXPECT_NE(opened.at(i), static_cast<IOxBrickUser*>(lights.at(i)));
        EXPECT_FLOAT_EQ(qobject_cast<OxBrickLight*>(opened.at(i)->getElement())->getIntensity(), intensities[i]) << i;
    }
    EXPECT_EQ(lights.at(0)->getName(), "Key");
    // The scene is global, so the lights have to be taken out before the next test looks at it.
    oxScene->clear();
}

namespace {

// Two nodes sharing the material "Shirt" and one wearing "Skin", as a
// figure's body parts do; a node or a material is selected per test.
struct FigureMaterials {
    FigureMaterials()
    {
        for (const char* name : {"chest", "abdomen", "head"}) {
            auto* node = new OxNode(QLatin1String(name));
            node->setObject(new OxObject(QLatin1String(name)));
            auto* shape = new OxShape(QLatin1String(name));
            // Both materials already exist here, although they are declared further down: default
            // member initializers run before the constructor's body.
            shape->addMaterial(node->getName() == QLatin1String("head") ? skin : shirt);
            node->getObject()->addShape(shape);
            oxScene->addNode(node);
            nodes << node;
        }
        // Whatever building the scene left on the stack is dropped, so the tests can count undo
        // steps from 0.
        oxUndoStack->clear();
    }
    ~FigureMaterials()
    {
        // The undo steps go first, so that none is left referring to nodes or materials of a scene
        // that has been cleared.
        oxUndoStack->clear();
        oxScene->clear();
    }
    // Reads what the node's first shape wears at this moment, which Apply, undo and redo change;
    // shirt and skin keep pointing at the original materials.
    OxMaterial* materialOf(int node) const { return nodes.at(node)->getObject()->getShape(0)->getMaterial(0); }

    OxDefaultMaterial* shirt = new OxDefaultMaterial(QStringLiteral("Shirt"));
    OxDefaultMaterial* skin = new OxDefaultMaterial(QStringLiteral("Skin"));
    QList<OxNode*> nodes;
};

// The staged renderer, whose compiler Apply runs, as the active one.
bool useStagedCompiler()
{
    // Without the staged plug-in the active renderer is left alone and the caller's ASSERT stops
    // the test.
    if (!oxtest::stagedDelightRenderer())
        return false;
    oxApp->getRenderMgr()->setActiveRenderer(QStringLiteral("OxDelightRenderer"));
    return true;
}

// A function brick whose code the compiler refuses.
class BrokenCodeBrick : public OxWidgetTestChainBrick {
public:
    OxShaderString* getShaderCodeCall(const QStringList&, const QStringList&) const override
    {
        // The name in this line also serves as a marker: the test looks for it in the reported
        // message to see that the compiler's own words got through.
        return new OxShaderString(QStringLiteral("no_shading_here = 1;"));
    }
};

} // namespace

TEST(ShaderMixerChooser, fromSceneOpensTheSelectionsDefaultMaterialsConvertedOncePerKey)
{
    ChooserTestQuestions questions;
    ASSERT_NE(oxtest::makeLibraryBrick(QStringLiteral("OxSimpleSurfaceBrick")), nullptr);
    OxShaderMixerPane pane;
    OxShaderMixerPaneMainWgt* main = pane.getMainWidget();
    IOxBrickUser* materialKind = chooserKind(pane, QStringLiteral("Material"));
    ASSERT_NE(materialKind, nullptr);
    struct Case {
        const char* name;
        // Runs on a newly built figure and makes the selection, or alters the figure, before the
        // windows are opened.
        std::function<void(FigureMaterials&)> select;
        QStringList opened;
    };
    const QList<Case> cases = {
        {"nothing selected", [](FigureMaterials&) {}, {}},
        {"a node", [](FigureMaterials& f) { oxScene->selectNode(f.nodes.at(0)); }, {"Shirt"}},
        {"two nodes sharing one material",
         [](FigureMaterials& f) {
             // Both selected nodes wear the same material, so they must lead to one window and not
             // two.
             oxScene->selectNode(f.nodes.at(0));
             oxScene->selectNode(f.nodes.at(1));
         },
         {"Shirt"}},
        {"a selected material", [](FigureMaterials& f) { f.skin->select(true); }, {"Skin"}},
        {"a node and another's material",
         [](FigureMaterials& f) {
             // The node contributes "Shirt" and the selected material "Skin", although the head
             // that wears it is not selected.
             oxScene->selectNode(f.nodes.at(0));
             f.skin->select(true);
         },
         {"Shirt", "Skin"}},
        // As a figure's body part lists every material of its file: only
        // those its facets use are the node's.
        {"a node whose facets use one of its materials",
         [](FigureMaterials& f) {
             OxShape* shape = f.nodes.at(2)->getObject()->getShape(0);
             // The head's shape now lists "Skin" at index 0 and "Shirt" at index 1. Its single
             // triangle uses index 1, so "Shirt" alone is expected.
             shape->addMaterial(f.shirt);
             auto* mesh = new OxPolyMesh;
             // The triangle count has to be set before the pointer is used, since there is no
             // triangle to write to until then.
             mesh->setNumTris(1);
             mesh->getTrisPtr()[0].material = 1;
             shape->setGeometry(mesh);
             oxScene->selectNode(f.nodes.at(2));
         },
         {"Shirt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The figure lives for one case only; its destructor clears the scene, so neither nodes
        // nor materials carry over to the next case.
        FigureMaterials f;
        c.select(f);
        // The windows of earlier cases stay open in the shared pane, so each case looks only at
        // what was added after this count.
        const int before = main->getOpenWindows().size();
        main->openSceneUsers(materialKind);
        const QList<IOxBrickUser*> opened = main->getOpenedUsers().mid(before);
        ASSERT_EQ(chooserTabs(main).mid(before), c.opened);
        for (IOxBrickUser* user : opened) {
            auto* material = qobject_cast<OxBrickMaterial*>(user->getElement());
            ASSERT_NE(material, nullptr);
            // The opened material is marked both as a copy for the editor and as coming from the
            // scene, and it remembers which default material it was converted from.
            EXPECT_TRUE(material->isEditorCopy());
            EXPECT_TRUE(material->isFromScene());
            EXPECT_EQ(material->getConvertedFrom()->getName(), material->getName());
            EXPECT_FALSE(user->getBricks().isEmpty()) << "the default material's network";
        }
        EXPECT_EQ(f.materialOf(0), f.shirt) << "opening changes nothing in the scene";
        EXPECT_EQ(oxUndoStack->count(), 0);
    }
}

TEST(ShaderMixerChooser, applyPutsTheConvertedNetworkOnEveryShapeOfTheMaterialAsOneStep)
{
    ChooserTestQuestions questions;
    std::unique_ptr<OxShaderBrick> spots = oxtest::makeLibraryBrick(QStringLiteral("OxSpotsBrick"));
    ASSERT_NE(spots, nullptr);
    ASSERT_TRUE(useStagedCompiler());
    OxShaderMixerPane pane;
    OxShaderMixerPaneMainWgt* main = pane.getMainWidget();
    IOxBrickUser* materialKind = chooserKind(pane, QStringLiteral("Material"));
    FigureMaterials f;
    // The chest alone is selected, yet Apply has to reach the abdomen too: it goes by the material
    // the shapes share, not by the selection.
    oxScene->selectNode(f.nodes.at(0));
    main->openSceneUsers(materialKind);
    OxShaderMixerDockWidget* window = main->getOpenWindows().constLast();
    IOxBrickUser* user = main->getOpenedUsers().constLast();
    ASSERT_EQ(user->getName(), "Shirt");
    // release hands the brick to the user; without it the unique_ptr would delete a brick that is
    // still in the network.
    user->addBrick(spots.release());
    // Counted after the new brick went in, so the applied material has to contain that one as
    // well.
    const int bricks = user->getBricks().size();

    window->apply();
    auto* applied = qobject_cast<OxBrickMaterial*>(f.materialOf(0));
    ASSERT_NE(applied, nullptr) << "the chest wears a brick material";
    EXPECT_EQ(f.materialOf(1), applied) << "and so does every shape that wore the same material";
    EXPECT_EQ(f.materialOf(2), f.skin);
    EXPECT_EQ(applied->getName(), "Shirt");
    EXPECT_FALSE(applied->isEditorCopy());
    EXPECT_NE(applied, user->getElement()) << "the window keeps editing its own copy";
    EXPECT_EQ(applied->getBricks().size(), bricks);
    EXPECT_FALSE(user->getBrickSet(OxBrickMaterial::SurfaceSet)->getShaderFile().isEmpty()) << "compiled on Apply";
    // Two shapes changed their material, but one undo must take both back, so there is a single
    // step.
    EXPECT_EQ(oxUndoStack->count(), 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), "Apply Shirt");

    oxUndoStack->undo();
    EXPECT_EQ(f.materialOf(0), f.shirt);
    EXPECT_EQ(f.materialOf(1), f.shirt);
    oxUndoStack->redo();
    // Redo puts back the very same material object and does not build a new one.
    EXPECT_EQ(f.materialOf(0), applied);
    // The step is left undone on purpose for what follows: the next Apply takes the place of the
    // undone step, so the count below is 1 and not 2.
    oxUndoStack->undo();
    // Applied again after the undo, the network goes on once more.
    window->apply();
    ASSERT_TRUE(qobject_cast<OxBrickMaterial*>(f.materialOf(0)));
    EXPECT_EQ(oxUndoStack->count(), 1);

    // Now a brick material of the scene: From Scene edits a copy of it, and
    // Apply writes the copy's network into it as one step.
    auto* inScene = qobject_cast<OxBrickMaterial*>(f.materialOf(0));
    // The chest is still selected, and what it wears now is a brick material, so this call takes
    // the copying path instead of the conversion.
    main->openSceneUsers(materialKind);
    IOxBrickUser* copy = main->getOpenedUsers().constLast();
    ASSERT_NE(copy->getElement(), static_cast<OxElement*>(inScene));
    ASSERT_EQ(copy->getSceneKey(), "Shirt");
    // A copy of a brick material has no default material behind it, unlike the converted one
    // opened at the start of the test.
    EXPECT_EQ(qobject_cast<OxBrickMaterial*>(copy->getElement())->getConvertedFrom(), nullptr);
    // One brick is removed from the copy alone; the scene's material keeps its full count until
    // Apply.
    copy->removeBrick(copy->getBricks().last());
    const int steps = oxUndoStack->count();
    main->getOpenWindows().constLast()->apply();
    // This time the material object stays in place and only its network changes, so undo and redo
    // are checked by the brick count and not by the pointer.
    EXPECT_EQ(f.materialOf(0), inScene);
    EXPECT_EQ(inScene->getBricks().size(), bricks - 1);
    EXPECT_EQ(oxUndoStack->count(), steps + 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), "Apply Shirt");
    oxUndoStack->undo();
    EXPECT_EQ(inScene->getBricks().size(), bricks);
    oxUndoStack->redo();
    EXPECT_EQ(inScene->getBricks().size(), bricks - 1);
}

TEST(ShaderMixerChooser, aNetworkThatDoesNotCompileIsReportedAndLeavesTheSceneAsItWas)
{
    ChooserTestQuestions questions;
    ASSERT_NE(oxtest::makeLibraryBrick(QStringLiteral("OxSimpleSurfaceBrick")), nullptr);
    ASSERT_TRUE(useStagedCompiler());
    OxShaderMixerPane pane;
    OxShaderMixerPaneMainWgt* main = pane.getMainWidget();
    FigureMaterials f;
    oxScene->selectNode(f.nodes.at(0));
    main->openSceneUsers(chooserKind(pane, QStringLiteral("Material")));
    IOxBrickUser* user = main->getOpenedUsers().constLast();
    ASSERT_EQ(user->getName(), "Shirt");
    OxShaderBrick* surface = nullptr;
    // The surface brick is found by its class name; its colour input is where the broken brick
    // gets plugged in.
    for (OxShaderBrick* brick : user->getBricks())
        if (brick->inherits("OxSimpleSurfaceBrick"))
            surface = brick;
    ASSERT_NE(surface, nullptr);
    auto* broken = new BrokenCodeBrick;
    user->addBrick(broken);
    OxBrickParam* colour = surface->findParameterByArg(QStringLiteral("c_in"));
    // The old connections are removed first, so the broken brick is the only source of the colour
    // and its code has to end up in the compiled shader.
    colour->removeAllConnections();
    ASSERT_TRUE(colour->addConnection(broken->findParameterByArg(QStringLiteral("out"))));

    // The spy must be in place before Apply, which reports the failure on the status line; the
    // last message sent is the one examined.
    QSignalSpy status(oxApp, &OxApp::statusLineChanged);
    main->getOpenWindows().constLast()->apply();
    ASSERT_FALSE(status.isEmpty()) << "the failure is reported";
    const QString message = status.last().at(0).toString();
    EXPECT_TRUE(message.startsWith(QStringLiteral("The shader did not compile: "))) << qPrintable(message);
    EXPECT_TRUE(message.contains(QStringLiteral("no_shading_here"))) << "with the compiler's words: " << qPrintable(message);
    EXPECT_EQ(f.materialOf(0), f.shirt) << "the scene keeps its shader";
    // A failed compile must also leave no undo step, since there would be nothing for it to take
    // back.
    EXPECT_EQ(oxUndoStack->count(), 0);
}
