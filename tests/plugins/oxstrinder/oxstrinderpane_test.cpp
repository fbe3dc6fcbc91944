/*
 * Checks the pane end to end in a real main window: which group of layer tabs it shows for the
 * selected figure, how layers are titled, hidden, renamed and deleted, how its switches are saved
 * as script, and how layers survive a scene save and load. A figure added to the scene gets its
 * own layer group, found by node, while the null node stands for the default group. A group has
 * both a layer list and visible tabs, which can differ in content and order. The last test
 * replaces the main window half-way, so the inherited pane pointer must be found again there.
 */
#include "oxactionmenu.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxnodemenu.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxskeleton.h"
#include "oxstrinderelementdata.h"
#include "oxstrinderlayer.h"
#include "oxstrinderlayergroup.h"
#include "oxstrinderlayerview.h"
#include "oxstrinderpane.h"
#include "oxstrinderpose.h"
#include "strinderpanetest.h"
#include "strindertest.h"

#include <QDir>
#include <QImage>
#include <QScriptEngine>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <functional>

namespace {

// Reads the visible tabs from left to right, so a hidden layer is missing from the result and a
// layer shown again appears where its tab was put back.
QStringList tabTitles(const QTabWidget* group)
{
    QStringList titles;
    for (int i = 0; i < group->count(); ++i)
        titles << group->tabText(i);
    return titles;
}

// Reads titles from a layer list instead of the tabs, which also works for layers that have no
// view, as when a scene is loaded without a window.
QStringList layerTitles(const QList<OxStrinderLayer*>& layers)
{
    QStringList titles;
    for (const OxStrinderLayer* layer : layers)
        titles << layer->getTitle();
    return titles;
}

// Gives the tests a short way to a node's group. The lookup goes through the current value of
// pane, so it must not be used between destroying one main window and finding the pane of the
// next.
class StrinderPane : public oxtest::StrinderPaneTest {
protected:
    OxStrinderLayerGroup* groupOf(OxNode* node) const { return pane->getLayerGroupByNode(node); }
};

TEST_F(StrinderPane, startsInEditModeShowingTheDefaultGroup)
{
    EXPECT_EQ(pane->objectName(), QStringLiteral("Strinder"));
    EXPECT_EQ(pane->mode(), OxStrinderPaneLink::EditMode);
    EXPECT_TRUE(pane->playAudio());
    EXPECT_TRUE(pane->fillFrames());
    EXPECT_TRUE(pane->extendFrames());
    // A fatal check, because the lines below dereference the default group.
    ASSERT_NE(groupOf(nullptr), nullptr);
    EXPECT_EQ(pane->getActiveLayerGroup(), groupOf(nullptr));
    EXPECT_EQ(groupOf(nullptr)->objectName(), QStringLiteral("StrinderLayerGroup"));
    EXPECT_EQ(tabTitles(groupOf(nullptr)), QStringList{QStringLiteral("Layer 1")});
    EXPECT_EQ(pane->getOptionsMenuVersion(), 1);
    OxActionMenu menu;
    pane->buildOptionsMenu(&menu);
    EXPECT_EQ(menu.count(), 17);
}

TEST_F(StrinderPane, newTitlesFillTheFirstGapAndShownTabsComeBackLast)
{
    const oxtest::StrinderFigure fig = oxtest::addStrinderFigure(QStringLiteral("Figure"));
    OxStrinderLayerGroup* group = groupOf(fig.figure);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(tabTitles(group), QStringList{QStringLiteral("Layer 1")});
    // With "Layer 1" and "Layer 3" taken, the first free number is 2, not one past the highest or
    // the count plus one. An empty title makes addLayer use that same suggestion, and once 1 to 3
    // are taken the next one is 4.
    group->addLayer(QStringLiteral("Layer 3"));
    EXPECT_EQ(group->nextLayerTitle(), QStringLiteral("Layer 2"));
    EXPECT_EQ(group->addLayer(QString())->getTitle(), QStringLiteral("Layer 2"));
    EXPECT_EQ(group->nextLayerTitle(), QStringLiteral("Layer 4"));

    group->deleteAllLayers();
    EXPECT_EQ(group->count(), 0);
    for (const char* title : {"A", "B", "C"})
        group->addLayer(QLatin1String(title));
    // Hiding B leaves the tabs A, C. Showing it again appends its tab, giving A, C, B, although B
    // is still second in the layer list.
    group->hideLayer(QStringLiteral("B"));
    EXPECT_EQ(tabTitles(group), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    group->showLayer(QStringLiteral("B"));
    EXPECT_EQ(tabTitles(group), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
    group->hideAllLayers(true);
    EXPECT_EQ(group->count(), 0);
    // Showing the whole group at once rebuilds the tabs from the layer list, so the order returns
    // to A, B, C and the earlier A, C, B is forgotten.
    group->hideAllLayers(false);
    EXPECT_EQ(tabTitles(group), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // An index below zero or equal to the count (3 here) gives null, so callers can probe without
    // a range check of their own.
    EXPECT_EQ(group->getLayer(-1), nullptr);
    EXPECT_EQ(group->getLayer(3), nullptr);
    EXPECT_EQ(group->getLayer(2)->getTitle(), QStringLiteral("C"));
    // The layer list keeps the order of addition; its views belong to the tabs.
    group->setCurrentIndex(1);
    // Tab 1 and layer 1 are both B at this point because the tabs were just rebuilt in list order.
    // Rename and delete act on the current tab, yet the change has to show in the layer list too.
    group->renameCurrentLayer(QStringLiteral("Bee"));
    EXPECT_EQ(group->getLayer(1)->getTitle(), QStringLiteral("Bee"));
    group->deleteCurrentLayer();
    EXPECT_EQ(layerTitles(group->getLayers()), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
}

TEST_F(StrinderPane, onlyAnUntouchedDefaultLayerIsDeleted)
{
    const oxtest::StrinderFigure fig = oxtest::addStrinderFigure(QStringLiteral("Figure"));
    // Each case takes a group holding one freshly titled layer, changes it, and states how many
    // tabs remain after the pane has tried to remove the empty default layer. A pose, a new title
    // or a second layer is each enough to stop the removal.
    const struct {
        const char* name;
        std::function<void(OxStrinderLayerGroup*)> change;
        int tabsLeft;
    } cases[] = {{"untouched", [](OxStrinderLayerGroup*) {}, 0},
                 {"holding a pose", [](OxStrinderLayerGroup* g) { g->getLayer(0)->addPose(5, 5); }, 1},
                 {"renamed", [](OxStrinderLayerGroup* g) { g->renameCurrentLayer(QStringLiteral("Walk")); }, 1},
                 {"with a second layer", [](OxStrinderLayerGroup* g) { g->addLayer(QString()); }, 2}};
    for (const auto& c : cases) {
        OxStrinderLayerGroup* group = groupOf(fig.figure);
        // One figure serves every case, so the group is emptied first. The empty title then
        // produces "Layer 1" again, the same state a new figure starts with.
        group->deleteAllLayers();
        group->addLayer(QString());
        c.change(group);
        pane->deleteEmptyDefaultLayer(fig.figure);
        EXPECT_EQ(group->count(), c.tabsLeft) << c.name;
    }
}

TEST_F(StrinderPane, theShownGroupFollowsTheSelectedFigure)
{
    const oxtest::StrinderFigure a = oxtest::addStrinderFigure(QStringLiteral("A"));
    EXPECT_EQ(pane->getSelectedNode(), a.figure);
    EXPECT_EQ(pane->getNodeMenu()->getCurrent(), a.figure);
    EXPECT_EQ(pane->getActiveLayerGroup(), groupOf(a.figure));
    // Groups are registered for the figure itself; asking with one of its bones finds none, even
    // though selecting a bone does lead to the figure's group, as shown below.
    EXPECT_EQ(groupOf(a.chest), nullptr);
    EXPECT_NE(a.figure->findDataItem(QStringLiteral("StrinderData")), nullptr);

    const oxtest::StrinderFigure b = oxtest::addStrinderFigure(QStringLiteral("B"));
    // A second figure gets its group at once but does not take over the selection; that moves when
    // the scene's primary selection does.
    EXPECT_EQ(pane->getSelectedNode(), a.figure);
    ASSERT_NE(groupOf(b.figure), nullptr);

    // Selecting the chest of B must resolve upwards to the figure B, since the bone has no group.
    oxScene->setPrimarySelection(b.chest);
    EXPECT_EQ(pane->getSelectedNode(), b.figure);
    EXPECT_EQ(pane->getActiveLayerGroup(), groupOf(b.figure));

    // Removing the selected figure falls back to no node and the default group, not to figure A.
    // The removed figure's pointer is still used for the lookup below, so it is deleted last.
    oxScene->removeNode(b.figure);
    EXPECT_EQ(pane->getSelectedNode(), nullptr);
    EXPECT_EQ(pane->getActiveLayerGroup(), groupOf(nullptr));
    EXPECT_EQ(groupOf(b.figure), nullptr);
    oxtest::deleteRemovedFigure(b.figure);
}

TEST_F(StrinderPane, addingALayerNeedsAGroupAndATitle)
{
    const oxtest::StrinderFigure fig = oxtest::addStrinderFigure(QStringLiteral("Figure"));
    // This skeleton is not added to the scene, so the pane has no group for it and addLayer has to
    // return null. The empty title is refused here, although the group's own addLayer accepts one
    // and picks a title.
    OxSkeleton stranger(QStringLiteral("Stranger"));
    EXPECT_EQ(pane->addLayer(fig.figure, QString()), nullptr);
    EXPECT_EQ(pane->addLayer(&stranger, QStringLiteral("Walk")), nullptr);
    EXPECT_EQ(groupOf(fig.figure)->count(), 1);
    OxStrinderLayer* walk = pane->addLayer(fig.figure, QStringLiteral("Walk"));
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->getNode(), fig.figure);
    // A layer added through the pane becomes the active one, so its tab is in front without a
    // further call.
    EXPECT_EQ(pane->getActiveLayer(), walk);
    EXPECT_EQ(pane->getActiveLayerView(), walk->getView());
}

TEST_F(StrinderPane, modesSwitchAndASceneClearSetsEdit)
{
    QSignalSpy fills(pane, &OxStrinderPane::fillFramesChanged);
    // Fill frames is already on when the pane starts, so the single signal shows that the setter
    // announces itself even when the value stays the same.
    pane->setFillFrames(true);
    EXPECT_EQ(fills.count(), 1);
    pane->setMode(OxStrinderPaneLink::RecordMode);
    EXPECT_EQ(pane->mode(), OxStrinderPaneLink::RecordMode);
    // Clearing the scene must also end record mode, which would otherwise outlive the figures it
    // was used with.
    oxScene->clear();
    EXPECT_EQ(pane->mode(), OxStrinderPaneLink::EditMode);
    pane->hideMode(true);
    EXPECT_TRUE(pane->modeHidden());
    pane->hideMode(false);
    EXPECT_FALSE(pane->modeHidden());
}

TEST_F(StrinderPane, theSavedStateIsEightLinesThatRestoreTheSwitches)
{
    pane->setFillFrames(false);
    OxScript script;
    // The application's signal collects script from whoever listens, so the text is searched for
    // the pane's part. The direct call further down yields that part alone and can be compared
    // exactly.
    emit oxApp->saveStateScript(script);
    const QString expected = QStringLiteral("/*********************************************************************/\n"
                                            "// Strinder Tab State:\n\n"
                                            "var o_strinderPane = MainWindow.getPaneMgr().findPane( \"OxStrinderPane\" );\n"
                                            "if( o_strinderPane != undefined ) {\n"
                                            "    o_strinderPane.setPlayAudio( true )\n"
                                            "    o_strinderPane.setFillFrames( false )\n"
                                            "    o_strinderPane.setExtendFrames( true )\n"
                                            "}\n\n");
    ASSERT_TRUE(script.getCode().contains(expected)) << script.getCode().toStdString();
    OxScript own;
    pane->saveStateScript(own);
    EXPECT_EQ(own.getCode(), expected);
    EXPECT_EQ(QScriptEngine::checkSyntax(own.getCode()).state(), QScriptSyntaxCheckResult::Valid);

    // Each switch is set to the opposite of its saved value, so a setter line that failed to run
    // would leave a wrong value behind.
    pane->setPlayAudio(false);
    pane->setFillFrames(true);
    pane->setExtendFrames(false);
    QScriptEngine engine;
    engine.globalObject().setProperty(QStringLiteral("strinder"), engine.newQObject(pane));
    engine.evaluate(QStringLiteral("var MainWindow = { getPaneMgr: function() { return { findPane: function(name) {"
                                   " return name == 'OxStrinderPane' ? strinder : undefined; } }; } };"));
    engine.evaluate(own.getCode());
    EXPECT_FALSE(engine.hasUncaughtException()) << engine.uncaughtException().toString().toStdString();
    EXPECT_TRUE(pane->playAudio());
    EXPECT_FALSE(pane->fillFrames());
    EXPECT_TRUE(pane->extendFrames());
}

// Two figures' layers saved with the pane come back in their figures' groups
// in a fresh main window; loaded with no window they stay with their data.
TEST_F(StrinderPane, savedLayersReturnToTheirFiguresGroups)
{
    const oxtest::StrinderFigure a = oxtest::addStrinderFigure(QStringLiteral("A"));
    const oxtest::StrinderFigure b = oxtest::addStrinderFigure(QStringLiteral("B"));
    groupOf(a.figure)->renameCurrentLayer(QStringLiteral("Walk"));
    groupOf(a.figure)->getLayer(0)->addPose(10, 20);
    OxStrinderLayer* run = pane->addLayer(a.figure, QStringLiteral("Run"));
    run->getView()->setZoom(2.5f, 0, 0);
    run->getView()->setOrigin(-30.0f, 12.5f);
    groupOf(b.figure)->renameCurrentLayer(QStringLiteral("Wave"));
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("two.kys"));
    // The file is used for two loads, one with a window and one without, so the temporary folder
    // has to live until the end of the test.
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();

    // The interface goes before the scene is cleared and a new window is shown before loading, so
    // nothing from the first pane can supply the layers checked below.
    oxApp->destroyInterface();
    oxScene->clear();
    showMainWindow();
    // A fatal assertion inside a helper returns from that helper alone; this check stops the test
    // too.
    ASSERT_FALSE(HasFatalFailure());
    findShownPane();
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
    settle();
    OxNode* loadedA = oxScene->findNode(QStringLiteral("A"));
    OxNode* loadedB = oxScene->findNode(QStringLiteral("B"));
    ASSERT_NE(groupOf(loadedA), nullptr);
    ASSERT_NE(groupOf(loadedB), nullptr);
    EXPECT_EQ(layerTitles(groupOf(loadedA)->getLayers()), (QStringList{QStringLiteral("Walk"), QStringLiteral("Run")}));
    EXPECT_EQ(tabTitles(groupOf(loadedA)), (QStringList{QStringLiteral("Walk"), QStringLiteral("Run")}));
    EXPECT_EQ(tabTitles(groupOf(loadedB)), QStringList{QStringLiteral("Wave")});
    EXPECT_EQ(groupOf(loadedA)->getLayer(0)->getNumPoses(), 1);
    const OxStrinderLayerView* view = groupOf(loadedA)->getLayer(1)->getView();
    EXPECT_FLOAT_EQ(view->getZoom(), 2.5f);
    EXPECT_FLOAT_EQ(view->getOriginX(), -30.0f);
    EXPECT_FLOAT_EQ(view->getOriginY(), 12.5f);
    for (OxStrinderLayer* layer : groupOf(loadedA)->getLayers())
        EXPECT_EQ(layer->getNode(), loadedA);
    // A loaded dot's picture shows at once.
    OxStrinderLayer* walk = groupOf(loadedA)->getLayer(0);
    // The view gets a fixed size before the first grab, so both grabs have equal dimensions and a
    // difference comes from the dot's picture.
    walk->getView()->resize(100, 100);
    const QImage plain = walk->getView()->grab().toImage();
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QDir(folder.path()).filePath(QStringLiteral("blue.png"))));
    walk->getPose(0)->setImagePath(QDir(folder.path()).filePath(QStringLiteral("blue.png")));
    EXPECT_NE(walk->getView()->grab().toImage(), plain);

    // Without a window the same file keeps every layer through a re-save.
    oxApp->destroyInterface();
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
    const QString again = QDir(folder.path()).filePath(QStringLiteral("again.kys"));
    ASSERT_TRUE(oxScene->saveScene(again)) << oxScene->getLastError().toStdString();
    // The scene is emptied between saving and loading, so the layers found afterwards must come
    // from the second file.
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(again), OxScene::Ok) << oxScene->getLastError().toStdString();
    auto* data = qobject_cast<OxStrinderElementData*>(
        oxScene->findNode(QStringLiteral("A"))->findDataItem(QStringLiteral("StrinderData")));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(layerTitles(data->getLayers()), (QStringList{QStringLiteral("Walk"), QStringLiteral("Run")}));
    EXPECT_EQ(data->getLayers().value(0)->getNumPoses(), 1);
    // With no window there is no pane to build views, so the layer has its poses but a null view.
    // Code that walks loaded layers must allow for that.
    EXPECT_EQ(data->getLayers().value(0)->getView(), nullptr);
}

} // namespace
