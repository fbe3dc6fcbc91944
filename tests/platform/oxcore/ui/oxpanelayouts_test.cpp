// Named layouts of the main window's docks: saved to and restored from their
// files, listed by name, chosen from Window > Layouts.
#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxpane.h"
#include "oxpanelayout.h"
#include "oxpanemgr.h"
#include "oxquestions.h"
#include "oxtestuiclasses.h"

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gives each test an exposed main window and a layouts folder that holds nothing from earlier
// tests.
class PaneLayouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxtest::registerTestUiPlugin();
        OxQuestions::setUnattended(true);
        // Layouts are listed from files, so one left by an earlier run would still show up by
        // name.
        QDir(oxApp->getAppDataPath() + QStringLiteral("/layouts")).removeRecursively();
        window = oxApp->createInterface();
        ASSERT_NE(window, nullptr);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Fetched anew for each window and not to be used after destroyInterface().
        panes = window->getPaneMgr();
    }
    void TearDown() override { oxApp->destroyInterface(); }
    // Builds the path for a layout name: "Posing" gives "layouts/Posing.layout" below the
    // application's data folder.
    QString layoutFile(const char* name) const
    {
        return oxApp->getAppDataPath() + QStringLiteral("/layouts/") + QLatin1String(name) + QStringLiteral(".layout");
    }
    // Returns -1 for a name that is not listed, an index for which getLayout() gives null.
    int indexOf(const char* name)
    {
        for (int i = 0; i < panes->getNumLayouts(); ++i)
            if (panes->getLayout(i)->getName() == QLatin1String(name))
                return i;
        return -1;
    }

    OxMainWindow* window = nullptr;
    OxPaneMgr* panes = nullptr;
};

TEST_F(PaneLayouts, ASavedLayoutIsListedAndChoosingItPutsTheDocksBack)
{
    QDockWidget* dock = panes->findPane(QStringLiteral("OxTestPane"))->getDock();
    ASSERT_NE(dock, nullptr);
    // The layout is saved with the dock on the left, and the dock is then moved to the right. Only
    // a real restore can bring it back to the left.
    window->addDockWidget(Qt::LeftDockWidgetArea, dock);
    ASSERT_TRUE(panes->saveLayout(layoutFile("Posing")));
    window->addDockWidget(Qt::RightDockWidgetArea, dock);
    ASSERT_EQ(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);

    const int posing = indexOf("Posing");
    ASSERT_GE(posing, 0);
    EXPECT_EQ(panes->getLayout(posing)->getFile(), layoutFile("Posing"));
    // One past the last index and -1 both give null, so callers may pass an index that was not
    // found.
    EXPECT_EQ(panes->getLayout(panes->getNumLayouts()), nullptr);
    EXPECT_EQ(panes->getLayout(-1), nullptr);
    // The spies start after the save, so they count only what choosing the entry causes.
    QSignalSpy restored(panes, &OxPaneMgr::layoutRestored);
    QSignalSpy changed(panes, &OxPaneMgr::activeLayoutChanged);

    // Window > Layouts lists it; its entry restores it.
    QMenu* layouts = window->findMenu(QStringLiteral("Window/Layouts"));
    ASSERT_NE(layouts, nullptr);
    // The menu is never popped up here, so the signal that normally precedes showing it is sent by
    // hand before its entries are read.
    emit layouts->aboutToShow();
    QAction* entry = nullptr;
    for (QAction* action : layouts->actions())
        if (action->text() == QLatin1String("Posing"))
            entry = action;
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_EQ(window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    // One choice gives one signal of each kind: layoutRestored carries the file's path,
    // activeLayoutChanged the layout's index.
    ASSERT_EQ(restored.count(), 1);
    EXPECT_EQ(restored.at(0).at(0).toString(), layoutFile("Posing"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), posing);
    ASSERT_NE(panes->getActiveLayout(), nullptr);
    EXPECT_EQ(panes->getActiveLayout()->getName(), QStringLiteral("Posing"));
}

TEST_F(PaneLayouts, AFileThatHoldsNoLayoutRestoresNothing)
{
    // SetUp() removed the folder, and QFile creates a file but not the folder it lies in.
    QDir().mkpath(oxApp->getAppDataPath() + QStringLiteral("/layouts"));
    // An empty file, a short text and 64 bytes of 0xff: each has to be refused without a restore
    // being reported.
    for (const QByteArray& content : {QByteArray(), QByteArray("not a layout at all"), QByteArray(64, char(0xff))}) {
        QFile file(layoutFile("Broken"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        // Closing writes out the buffered bytes, so the manager reads the whole content.
        file.close();
        QSignalSpy restored(panes, &OxPaneMgr::layoutRestored);
        // The same file is tried by path and by index. Both ways must return false.
        EXPECT_FALSE(panes->restoreLayout(layoutFile("Broken")));
        EXPECT_FALSE(panes->setActiveLayout(indexOf("Broken")));
        EXPECT_EQ(restored.count(), 0);
    }
    EXPECT_FALSE(panes->restoreLayout(layoutFile("Missing")));
}

// The window layout saved at exit is the layout "user".
TEST_F(PaneLayouts, TheLayoutSavedAtExitIsTheUsersLayout)
{
    // Without a path the layout goes to userLayoutFile(), which is then listed next to the named
    // ones.
    panes->saveLayout();
    EXPECT_TRUE(QFile::exists(OxPaneMgr::userLayoutFile()));
    EXPECT_GE(indexOf("user"), 0);
}

} // namespace
