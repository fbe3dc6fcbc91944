/*
 * Opens the real main window with the test plug-in's panes and checks how docks, tabs, the Window
 * entries and the File menu behave together. Each test gets a new window in its first-start layout
 * and destroys it afterwards. Changes are made through the same paths a user or a plug-in takes,
 * such as triggering an entry, clicking a close button or resizing the window. The event loop then
 * runs for a moment before sizes and tab order are read.
 */
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxmainwindow.h"
#include "oxpane.h"
#include "oxpanedock.h"
#include "oxpanemgr.h"
#include "oxquestions.h"
#include "oxsaveasaction.h"
#include "oxsavefilteraction.h"
#include "oxtesthelpers.h"
#include "oxtestuiclasses.h"

#include <QDockWidget>
#include <QMenu>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The main window as it first opens with the test plug-in's panes: the test
// pane and the wide pane tabbed together, the holder pane without a tab.
class PaneDocksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxtest::registerTestUiPlugin();
        OxQuestions::reset();
        OxQuestions::setUnattended(true);
        // Has to come before createInterface(). A stored state would bring back an earlier
        // arrangement, and the tests count on the two panes starting out tabbed together.
        OxAppSettings(QStringLiteral("MainWindow")).removeValue(QStringLiteral("State"));
        window = oxApp->createInterface();
        ASSERT_NE(window, nullptr);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        settle();
    }
    void TearDown() override
    {
        oxApp->destroyInterface();
        OxQuestions::reset();
    }
    // Runs the event loop for 50 ms, so that posted layout, resize and tab events are handled
    // before a test reads the result.
    static void settle() { QTest::qWait(50); }
    OxPane* pane(const char* className) const { return window->getPaneMgr()->findPane(QLatin1String(className)); }
    // The pane is used unchecked, so the name has to be that of an existing pane.
    QDockWidget* dock(const char* className) const { return pane(className)->getDock(); }
    // An entry is found by its pane's class name plus "Action": "OxTestPane" gives
    // "OxTestPaneAction".
    OxAction* entry(const char* className) const
    {
        return window->getActionMgr()->findAction(QLatin1String(className) + QStringLiteral("Action"));
    }
    // The entries of the File menu, by their texts without Alt-key marks.
    QStringList fileEntries() const
    {
        // Separators are kept as "-", so positions in the list match positions in the menu. A text
        // like "E&xit" is stored as "Exit".
        QStringList texts;
        for (const QAction* action : window->findMenu(QStringLiteral("File"))->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : QString(action->text()).remove(QLatin1Char('&')));
        return texts;
    }

    OxMainWindow* window = nullptr;
};

TEST_F(PaneDocksTest, WindowEntriesAreCheckedWhileTheirPanesAreOpen)
{
    const char* const panes[] = {"OxTestPane", "OxTestWidePane"};
    // Compares the entry's check mark with the real state of the dock. isVisibleTo() stays true
    // for a dock that is merely behind another tab, so such a pane counts as open.
    const auto expectMarks = [&](bool open, const char* step) {
        for (const char* name : panes) {
            ASSERT_NE(entry(name), nullptr) << name;
            EXPECT_TRUE(entry(name)->isCheckable()) << name;
            EXPECT_EQ(entry(name)->isChecked(), open) << name << ", " << step;
            EXPECT_EQ(dock(name)->isVisibleTo(window), open) << name << ", " << step;
        }
    };
    expectMarks(true, "the first start, one of them behind the other's tab");

    for (const char* name : panes)
        dock(name)->titleBarWidget()->findChild<QToolButton*>(QStringLiteral("PaneCloseButton"))->click();
    expectMarks(false, "closed with their docks' buttons");
    for (const char* name : panes)
        window->getPaneMgr()->showPane(QLatin1String(name));
    expectMarks(true, "shown by the pane manager");

    // goFullScreen() toggles: the first call hides the panes, and the second has to bring back
    // those that were open.
    window->goFullScreen();
    settle();
    expectMarks(false, "full screen");
    window->goFullScreen();
    settle();
    expectMarks(true, "back from full screen");

    // Hidden before the window is shown again, with no event to the pane.
    window->hide();
    pane("OxTestPane")->hidePane();
    // Qt sends a hide event only to a widget that was visible. Under a hidden window the dock is
    // not, so the mark has to follow hidePane() itself.
    EXPECT_FALSE(entry("OxTestPane")->isChecked());
}

TEST_F(PaneDocksTest, AnEntryRaisesAPaneBehindAnotherTabAndClosesAPaneInFront)
{
    OxPane* front = pane("OxTestPane");
    OxPane* behind = pane("OxTestWidePane");
    // Fixes which of the two is in front, since the three triggers below depend on it.
    front->showPane();
    settle();
    ASSERT_FALSE(front->isBehindAnotherTab());
    ASSERT_TRUE(behind->isBehindAnotherTab()) << "tabbed together at the first start";

    // The same entry does three things in turn: it raises a pane that is behind a tab, closes one
    // that is in front, and opens one that is closed.
    entry("OxTestWidePane")->trigger();
    settle();
    EXPECT_FALSE(behind->isBehindAnotherTab());
    EXPECT_TRUE(front->isBehindAnotherTab());
    EXPECT_TRUE(entry("OxTestWidePane")->isChecked());
    EXPECT_TRUE(entry("OxTestPane")->isChecked()) << "behind a tab counts as open";

    entry("OxTestWidePane")->trigger();
    settle();
    EXPECT_FALSE(entry("OxTestWidePane")->isChecked());
    EXPECT_FALSE(behind->isPaneShown());
    EXPECT_TRUE(front->isPaneShown());
    // With its partner closed, this pane has no other tab left to be behind.
    EXPECT_FALSE(front->isBehindAnotherTab());

    entry("OxTestWidePane")->trigger();
    settle();
    EXPECT_TRUE(entry("OxTestWidePane")->isChecked());
    EXPECT_TRUE(behind->isPaneShown());
    EXPECT_FALSE(behind->isBehindAnotherTab()) << "an entry that opens a pane brings it to the front";
}

TEST_F(PaneDocksTest, FileHasOneSaveAsSubmenuWithSaveAndAboveExit)
{
    // filter() matches parts of a text, so a leftover entry such as "Save As..." beside the
    // submenu would make the size 2. indexOf() wants the whole text, so with "Save" at 3 the
    // submenu has to be at 4.
    const auto expectOneSaveAs = [&](const char* step) {
        const QStringList entries = fileEntries();
        EXPECT_EQ(entries.filter(QStringLiteral("Save As")).size(), 1) << step << ": " << entries.join('|').toStdString();
        EXPECT_EQ(entries.indexOf(QStringLiteral("Save As")), entries.indexOf(QStringLiteral("Save")) + 1) << step;
        EXPECT_EQ(entries.last(), QStringLiteral("Exit")) << step << ": " << entries.join('|').toStdString();
    };
    expectOneSaveAs("as built");
    QMenu* saveAs = window->findMenu(QStringLiteral("File/Save As"));
    ASSERT_NE(saveAs, nullptr);
    ASSERT_FALSE(saveAs->actions().isEmpty());
    EXPECT_TRUE(qobject_cast<OxSaveAsAction*>(saveAs->actions().first())) << "the scene's entry comes first";

    // A plug-in's preset filter joins the submenu; a plug-in's own submenu also stays above Exit.
    auto* preset = new OxSaveFilterAction(QStringLiteral("OxNoSuchFilter"));
    // The submenu was fetched before this call, so the check below shows that a menu already built
    // takes in a late action.
    window->getActionMgr()->addAction(preset);
    EXPECT_TRUE(saveAs->actions().contains(preset));
    expectOneSaveAs("with a preset filter");
    // The second argument makes findMenu() create a submenu that does not exist yet.
    window->findMenu(QStringLiteral("File/Test Extras"), true);
    expectOneSaveAs("with a plug-in's submenu");
    EXPECT_TRUE(fileEntries().contains(QStringLiteral("Test Extras")));
}

TEST_F(PaneDocksTest, PaneTabsHaveOneNameEachAndShowItWhole)
{
    // A pane no entry offers holds objects only: it gets no tab that would repeat a name.
    ASSERT_NE(pane("OxTestHolderPane"), nullptr);
    EXPECT_FALSE(pane("OxTestHolderPane")->isPaneShown());
    QSet<QString> titles;
    for (const QDockWidget* shown : window->findChildren<QDockWidget*>()) {
        if (!shown->isVisibleTo(window))
            continue;
        // Spaces and case are dropped before comparing, so "Test Pane" and "testpane" would count
        // as the same name.
        const QString title = shown->windowTitle().remove(QLatin1Char(' ')).toLower();
        EXPECT_FALSE(titles.contains(title)) << shown->windowTitle().toStdString();
        titles << title;
    }

    int tabs = 0;
    // QMainWindow holds the tab bars of its docks as direct children. Searching no deeper leaves
    // out tab bars inside the panes.
    for (const QTabBar* bar : window->findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!bar->isVisible())
            continue;
        EXPECT_EQ(bar->elideMode(), Qt::ElideNone);
        EXPECT_TRUE(bar->usesScrollButtons());
        // Counts the tabs across all visible bars while checking that each is at least as wide as
        // its full text.
        for (int i = 0; i < bar->count(); ++i, ++tabs)
            EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i)))
                << bar->tabText(i).toStdString();
    }
    // Without this the test would pass with no tabs at all, as the loops would have nothing to
    // check.
    EXPECT_GE(tabs, 2);
    oxtest::saveArtefact(window->grab().toImage(), QStringLiteral("pane-tabs.png"));
}

TEST_F(PaneDocksTest, PanesGiveWayWhenTheWindowGetsSmall)
{
    window->resize(1280, 900);
    pane("OxTestWidePane")->showPane();
    settle();
    window->resizeDocks({dock("OxTestWidePane")}, {640}, Qt::Horizontal);
    settle();
    // The later checks that the dock fell below 600 mean something only if it was at least that
    // wide before.
    ASSERT_GE(dock("OxTestWidePane")->width(), 600);

    window->resize(800, 600);
    settle();
    // The limit of 400 is half of this width, so the window must really have taken it.
    ASSERT_EQ(window->width(), 800);
    EXPECT_GE(window->centralWidget()->width(), 400);
    // The wide pane keeps its minimum width and scrolls in the narrower dock.
    EXPECT_LT(dock("OxTestWidePane")->width(), 600);
    EXPECT_GE(pane("OxTestWidePane")->width(), 600);

    // Growing again gives the dock back its room as far as the viewports keep half the window.
    const int narrowed = dock("OxTestWidePane")->width();
    // Half of 1100 is 550, which is less than the 640 the dock had, so it gets only part of its
    // width back.
    window->resize(1100, 800);
    settle();
    EXPECT_GT(dock("OxTestWidePane")->width(), narrowed + 100);
    EXPECT_GE(window->centralWidget()->width(), 550);
    // Half of 1400 is 700, so the full 640 fits again and the dock must stop there.
    window->resize(1400, 900);
    settle();
    EXPECT_NEAR(dock("OxTestWidePane")->width(), 640, 10) << "and no more than it had";
}

// A dock is as wide as its pane's layout needs when that fits beside the
// viewports of a small window; a wider one scrolls.
TEST_F(PaneDocksTest, ADockFollowsItsPanesMinimumWidth)
{
    OxPane* narrow = pane("OxTestPane");
    narrow->showPane();
    settle();
    auto* filler = new QWidget(narrow);
    // Keeps the filler under the limit up to which a dock follows its pane.
    filler->setMinimumWidth(OxPaneDock::kMaxFollowedWidth - 20);
    (new QVBoxLayout(narrow))->addWidget(filler);
    settle();
    // Asks for far less than the pane needs. The dock must stay at the pane's minimum instead of
    // taking the 60 pixels.
    window->resizeDocks({dock("OxTestPane")}, {60}, Qt::Horizontal);
    settle();
    EXPECT_GE(dock("OxTestPane")->width(), narrow->minimumSizeHint().width());
    EXPECT_GE(narrow->width(), filler->minimumWidth()) << "the pane shows whole";

    // Now 200 pixels over the limit. The dock stops following and may become narrower than the
    // filler.
    filler->setMinimumWidth(OxPaneDock::kMaxFollowedWidth + 200);
    settle();
    window->resizeDocks({dock("OxTestPane")}, {200}, Qt::Horizontal);
    settle();
    EXPECT_LT(dock("OxTestPane")->width(), filler->minimumWidth()) << "a wide pane scrolls";
}

} // namespace
