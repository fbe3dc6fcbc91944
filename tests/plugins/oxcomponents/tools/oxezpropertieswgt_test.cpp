/*
 * Runs the shaping pane against the real scene and checks which property groups it offers, which
 * tabs and pages a chosen group gives, and how mixers are made, deleted and kept with their node.
 * A change of selection starts a short timer and the group model is rebuilt when it fires, so a
 * test selects a node, waits for the rebuild and only then chooses a group. The upper tabs lead to
 * property pages and the lower ones to mixer pages; both share one stack, so at most one bar has a
 * selection. Mixers are stored on the node and come back when it is selected again.
 */
#include "oxezpropertieswgt.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxcomponentstest.h"
#include "oxdropdownview.h"
#include "oxezicongridwgt.h"
#include "oxezmixer.h"
#include "oxezmixers.h"
#include "oxezmixerwgt.h"
#include "oxezpropertiescontrol.h"
#include "oxezpropertiespage.h"
#include "oxezpropertiespane.h"
#include "oxeztabbar.h"
#include "oxfloatproperty.h"
#include "oximportmgr.h"
#include "oxmainwindowtest.h"
#include "oxnode.h"
#include "oxposerfigure.h"
#include "oxpropertygrouptree.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A slash in the path nests groups: "Morphs/Head" puts the property in Head below Morphs.
void addFloat(OxNode* node, const QString& name, const QString& path, bool hidden = false)
{
    auto* property = new OxFloatProperty(name);
    property->setLabel(name);
    property->setPath(path);
    property->setHidden(hidden);
    node->addProperty(property);
}

// A node whose morph groups exercise the morph-set rules.
OxNode* addShapedNode(const QString& name)
{
    auto* node = new OxNode(name);
    addFloat(node, QStringLiteral("Smile"), QStringLiteral("Morphs"));
    addFloat(node, QStringLiteral("Brow"), QStringLiteral("Morphs/Head"));
    addFloat(node, QStringLiteral("Jaw"), QStringLiteral("Morphs/Head"));
    addFloat(node, QStringLiteral("Belly"), QStringLiteral("Morphs/Body"));
    addFloat(node, QStringLiteral("Secret"), QStringLiteral("Morphs/Hidden"), true);
    addFloat(node, QStringLiteral("Size"), QStringLiteral("General"));
    addFloat(node, QStringLiteral("Bend"), QStringLiteral("Deformers/Bend"));
    // The one property that is not a float, in a group of its own.
    auto* flag = new OxBoolProperty(QStringLiteral("Flag"));
    flag->setPath(QStringLiteral("Extras"));
    node->addProperty(flag);
    // Shapes gets no float directly, which makes it the case of a group with nothing but
    // sub-groups.
    addFloat(node, QStringLiteral("A1"), QStringLiteral("Shapes/A"));
    addFloat(node, QStringLiteral("B1"), QStringLiteral("Shapes/B"));
    oxScene->addNode(node);
    return node;
}

// The texts of a model level, with their children in brackets.
QString describe(const QStandardItem* parent)
{
    QStringList texts;
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem* item = parent->child(row);
        texts << item->text() + (item->hasChildren() ? QStringLiteral("(") + describe(item) + QStringLiteral(")") : QString());
    }
    return texts.join(QLatin1Char(' '));
}

// Includes the closing "+" tab of the mixer bar, which the expected lists therefore name.
QStringList tabTexts(const QTabBar* bar)
{
    QStringList texts;
    for (int i = 0; i < bar->count(); ++i)
        texts << bar->tabText(i);
    return texts;
}

// Loads the staged Poser importer once, from a folder of its own: the staged
// components module must stay out, its classes are linked in here.
bool loadPoserImporter()
{
    static QTemporaryDir folder;
    // Evaluated on the first call only, so later tests get the same result without loading twice.
    // The load is tried only if the copy worked, and must find exactly one plugin. The folder is
    // static too, so the file stays in place until the program ends.
    static const bool loaded = QFile::copy(oxtest::stageFolder() + QStringLiteral("/plugins/oxpz3importer.so"),
                                           folder.filePath(QStringLiteral("oxpz3importer.so"))) &&
                               oxApp->loadPlugins(folder.path()) == 1;
    return loaded;
}

// The test figure whose head has two morphs in a channel group and one left
// in the default morph group.
QByteArray figureWithHeadMorphs()
{
    QByteArray figure = oxtest::poserFigureCr2();
    figure.chop(2); // the closing brace of the file
    // The last brace of the appended text closes the file in place of the one cut off, so the new
    // head block lies inside it.
    return figure + R"(actor head:1
{
channels
{
groups
{
groupNode Face
{
parmNode Smile
parmNode Blink
}
}
targetGeom Smile
{
name Smile
}
targetGeom Blink
{
name Blink
}
targetGeom Frown
{
name Frown
}
}
}
}
)";
}

// Holds a pane of its own and reaches into its body directly, so a test can choose groups and tabs
// without simulating clicks.
class ShapePaneTest : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Removes the main window's own pane of this class, so the one made below is not doubled
        // by another that follows the same selection.
        oxtest::dropWindowPane(QStringLiteral("OxEzPropertiesPane"));
        pane = std::make_unique<OxEzPropertiesPane>();
        // Belongs to the pane and is valid only until pane.reset() in TearDown.
        body = pane->getBody();
        pane->show();
        // No scene clear or load first: the pane follows the selection from the start.
        node = addShapedNode(QStringLiteral("Shaped"));
    }
    void TearDown() override
    {
        // The pane watches the scene, so it goes before the base class takes the scene down.
        pane.reset();
        MainWindowTest::TearDown();
    }
    // Lets the 20 ms restart timer fire and the drop-down view lay out.
    static void waitForRebuild()
    {
        QTest::qWait(100);
        settle();
    }
    // Picks the morph set at `path` in the group model.
    void choose(const QString& path)
    {
        // The role beside the text holds the path. The search goes into the children and ends at
        // the first hit, so the result has one entry or none.
        const QModelIndexList found = body->getGroupModel()->match(body->getGroupModel()->index(0, 0), Qt::UserRole + 1, path, 1,
                                                                   Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << path.toStdString();
        // The same entry point as a pick in the drop-down view, here without opening it.
        body->viewActivated(found.first());
    }

    std::unique_ptr<OxEzPropertiesPane> pane;
    OxEzPropertiesWgt* body = nullptr;
    OxNode* node = nullptr;
};

TEST_F(ShapePaneTest, OffersTheGroupsThatHoldVisibleFloats)
{
    EXPECT_EQ(pane->getName(), QStringLiteral("Shape"));
    EXPECT_EQ(body->objectName(), QStringLiteral("ShapeProperties"));
    oxScene->setPrimarySelection(node);
    waitForRebuild();
    // Transform is not made by addShapedNode; it comes with the node itself.
    EXPECT_EQ(describe(body->getGroupModel()->invisibleRootItem()), QStringLiteral("Transform Morphs(Head Body) Shapes(A B)"));
}

TEST_F(ShapePaneTest, SelectionBurstsRebuildOnceAndNotDuringALoad)
{
    // Each rebuild resets the model once, so the spy counts rebuilds.
    QSignalSpy resets(body->getGroupModel(), &QAbstractItemModel::modelReset);
    OxNode* other = addShapedNode(QStringLiteral("Other"));
    oxScene->setPrimarySelection(other);
    oxScene->setPrimarySelection(node);
    oxScene->setPrimarySelection(other);
    waitForRebuild();
    // Three selections within one timer interval end in a single rebuild, for the last of them.
    EXPECT_EQ(resets.size(), 1);
    // Selecting the node that is already shown must not rebuild anything.
    oxScene->setPrimarySelection(other);
    waitForRebuild();
    EXPECT_EQ(resets.size(), 1);

    // The signals are emitted by hand to stand for a load. The selection made in between is not
    // lost: it is shown once the load has ended.
    emit oxScene->sceneLoadStarting();
    oxScene->setPrimarySelection(node);
    waitForRebuild();
    EXPECT_EQ(resets.size(), 1);
    emit oxScene->sceneLoaded();
    waitForRebuild();
    EXPECT_EQ(resets.size(), 2);
}

TEST_F(ShapePaneTest, PagesFollowTheChosenGroup)
{
    oxScene->setPrimarySelection(node);
    waitForRebuild();

    // Own floats and sub-groups: the main tab titled with the group, one per sub-group.
    choose(QStringLiteral("Morphs"));
    EXPECT_EQ(tabTexts(body->getPageTabs()), QStringList({"Morphs", "Head", "Body"}));
    // One page for the group's own floats, then one for each sub-group.
    EXPECT_EQ(body->getPages().size(), 3);
    EXPECT_EQ(body->getStack()->currentWidget(), body->getPages().first());

    // No own floats: a tab per sub-group and none for the group.
    choose(QStringLiteral("Shapes"));
    EXPECT_EQ(tabTexts(body->getPageTabs()), QStringList({"A", "B"}));
    // Position 0 stays reserved for the group's own page even when it gets no tab, so the first
    // sub-group is page 1 while its tab is 0.
    EXPECT_EQ(body->getStack()->currentWidget(), body->getPages().value(1));

    // Own floats only: one tab titled with the group's name.
    choose(QStringLiteral("Morphs/Head"));
    EXPECT_EQ(tabTexts(body->getPageTabs()), QStringList({"Head"}));
    // Brow and Jaw.
    EXPECT_EQ(body->getPages().first()->getNumProperties(), 2);

    // Mixing needs the image grid, so list mode hides the mixer tabs; the pages at hand switch
    // along.
    body->setMode(1);
    EXPECT_TRUE(body->getMixerTabs()->isHidden());
    EXPECT_EQ(body->getPages().first()->getMode(), 1);
}

TEST_F(ShapePaneTest, MixersAreMadeFromThePlusTabAndDeleted)
{
    oxScene->setPrimarySelection(node);
    waitForRebuild();
    choose(QStringLiteral("Morphs"));
    OxEzTabBar* mixers = body->getMixerTabs();
    for (int n = 1; n <= 3; ++n)
        mixers->selectTab(mixers->count() - 1);
    EXPECT_EQ(tabTexts(mixers), QStringList({"Mixer 1", "Mixer 2", "Mixer 3", "+"}));
    ASSERT_NE(body->getMixerData(), nullptr);
    EXPECT_EQ(body->getMixerData()->getNumMixers(), 3);
    // The mixers are a data item of the node, which is how they survive a change of selection.
    EXPECT_EQ(node->findDataItem(QStringLiteral("OxEzMixers")), body->getMixerData());
    EXPECT_EQ(body->getStack()->currentWidget(), body->getMixerPages().last());
    // A mixer page is showing, so the page tabs have nothing selected.
    EXPECT_EQ(body->getPageTabs()->selectedTab(), -1);

    // Deleting the second selects the first.
    body->lowerTabContextMenu(mixers->tabRect(1).center());
    QMenu* menu = body->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Delete"));
    menu->actions().first()->trigger();
    // The action was triggered without a click, so the menu has to be closed by hand.
    menu->close();
    settle();
    // The remaining tabs keep their titles for now, which leaves a gap in the numbers.
    EXPECT_EQ(tabTexts(mixers), QStringList({"Mixer 1", "Mixer 3", "+"}));
    EXPECT_EQ(mixers->selectedTab(), 0);
    EXPECT_EQ(body->getStack()->currentWidget(), body->getMixerPages().first());
    EXPECT_EQ(body->getMixerData()->getNumMixers(), 2);

    // A context menu on "+" offers nothing.
    QTest::qWait(10);
    settle();
    body->lowerTabContextMenu(mixers->tabRect(mixers->count() - 1).center());
    EXPECT_EQ(body->findChild<QMenu*>(), nullptr);

    // Another node shows its own (no) mixers; coming back shows these again.
    OxNode* other = addShapedNode(QStringLiteral("Other"));
    oxScene->setPrimarySelection(other);
    waitForRebuild();
    EXPECT_EQ(tabTexts(mixers), QStringList({"+"}));
    oxScene->setPrimarySelection(node);
    waitForRebuild();
    // The titles are made anew from the position, so the former "Mixer 3" is now "Mixer 2".
    EXPECT_EQ(tabTexts(mixers), QStringList({"Mixer 1", "Mixer 2", "+"}));
}

TEST_F(ShapePaneTest, DeletingTheOnlyMixerShowsThePageAgain)
{
    oxScene->setPrimarySelection(node);
    waitForRebuild();
    choose(QStringLiteral("Morphs"));
    OxEzTabBar* mixers = body->getMixerTabs();
    // Without mixers "+" is the only tab and therefore has index 0.
    mixers->selectTab(0);
    ASSERT_EQ(body->getMixerPages().size(), 1);
    // lowerTabRemove takes no argument, so the context menu has to be opened first to say which
    // tab is meant.
    body->lowerTabContextMenu(mixers->tabRect(0).center());
    body->lowerTabRemove();
    EXPECT_TRUE(body->getMixerPages().isEmpty());
    // With no mixer left to select, the selection goes back to the page tabs.
    EXPECT_EQ(body->getPageTabs()->selectedTab(), 0);
    EXPECT_EQ(body->getStack()->currentWidget(), body->getPages().first());
}

TEST_F(ShapePaneTest, ClearingTheSceneDropsTheMixerPagesAtOnce)
{
    oxScene->setPrimarySelection(node);
    waitForRebuild();
    OxEzTabBar* mixers = body->getMixerTabs();
    mixers->selectTab(0);
    ASSERT_EQ(body->getMixerPages().size(), 1);

    oxScene->clear();
    // Checked without waiting: the mixers go with their node during clear, and a page kept until
    // the timer fires would point at a deleted one.
    EXPECT_TRUE(body->getMixerPages().isEmpty()) << "no page is left on a deleted mixer";
    EXPECT_EQ(tabTexts(mixers), QStringList({"+"}));
    // "+" before the rebuild: the element is gone, so no mixer is made.
    mixers->selectTab(-1);
    mixers->selectTab(0);
    EXPECT_EQ(body->getMixerData(), nullptr);
    waitForRebuild();
    EXPECT_EQ(body->getGroupModel()->rowCount(), 0);
}

TEST_F(ShapePaneTest, DroppingAControlWithoutMixersMakesTheFirstAndReturnsToThePage)
{
    oxScene->setPrimarySelection(node);
    waitForRebuild();
    choose(QStringLiteral("Morphs"));
    // Chooses Head and not the first tab, so a return to the right page can be told from a fall
    // back to the start.
    body->getPageTabs()->selectTab(1);
    const OxEzPropertiesPage* head = body->getPages().value(1);
    ASSERT_NE(head, nullptr);
    ASSERT_FALSE(head->getGrid()->getControls().isEmpty());
    OxEzPropertiesControl* control = head->getGrid()->getControls().first();

    // Nothing has been made with "+" yet, so this one call has to make the mixer, put the control
    // in it and return to the page.
    body->addToMixer(control);
    EXPECT_EQ(tabTexts(body->getMixerTabs()), QStringList({"Mixer 1", "+"}));
    ASSERT_NE(body->getMixerData(), nullptr);
    ASSERT_EQ(body->getMixerData()->getNumMixers(), 1);
    EXPECT_EQ(body->getMixerData()->getMixer(0)->getNumControls(), 1);
    EXPECT_EQ(body->getPageTabs()->selectedTab(), 1);
    // The same page object must be showing, not one built again.
    EXPECT_EQ(body->getStack()->currentWidget(), head);
}

TEST_F(ShapePaneTest, ListsTheMorphsOfAnImportedFiguresHeadUnderTheirGroups)
{
    ASSERT_TRUE(loadPoserImporter());
    OxTestFolder folder;
    // Written before the import, which needs the geometry when it reads the figure.
    folder.write(QStringLiteral("Runtime/Geometries/test/fig.obj"), oxtest::poserFigureObj());
    const QString path = folder.write(QStringLiteral("Runtime/Libraries/Character/Walker.cr2"), figureWithHeadMorphs());
    OxImportMgr* imports = oxApp->getImportMgr();
    // Zero means success; otherwise the importer's last error explains the failure.
    ASSERT_EQ(imports->importFile(path), 0u) << imports->getLastError().toStdString();
    ASSERT_EQ(oxScene->getNumSkeletons(), 1);
    // The bone is found without the ":1" that the actor's name carries in the file.
    OxBone* head = oxScene->getSkeleton(0)->findBone(QStringLiteral("head"));
    ASSERT_NE(head, nullptr);

    oxScene->setPrimarySelection(head);
    waitForRebuild();
    // Face holds Smile and Blink; Frown is in no channel group and therefore brings up Morphs.
    EXPECT_EQ(describe(body->getGroupModel()->invisibleRootItem()), QStringLiteral("Transform Face Morphs"));
    choose(QStringLiteral("Face"));
    const OxEzPropertiesPage* page = body->getPages().first();
    ASSERT_EQ(page->getNumProperties(), 2);
    // Gives the saved picture a fixed size, and settling lets the layout follow before the grab.
    pane->resize(500, 600);
    settle();
    oxtest::saveArtefact(pane->grab().toImage(), QStringLiteral("shape-after-import.png"));

    // The groups follow a morph channel moved to another group.
    head->getPropertyGroups()->findChild(QStringLiteral("Face"))->getProperties().first()->setPath(QStringLiteral("Morphs"));
    // Choosing the group again is enough, without waiting for a rebuild: Morphs now has Frown and
    // the moved channel, which makes two.
    choose(QStringLiteral("Morphs"));
    EXPECT_EQ(body->getPages().first()->getNumProperties(), 2);
}

} // namespace
