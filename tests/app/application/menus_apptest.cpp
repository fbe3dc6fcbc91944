// The menu bar, the panes' Window entries, the pane tabs and the room of the
// viewports, as a user meets them with every plug-in loaded.
#include "oxapplicationtest.h"

#include "ox3dviewport.h"
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxmainwindow.h"
#include "oxpane.h"
#include "oxpaneaction.h"
#include "oxpanemgr.h"
#include "oxstyle.h"
#include "oxtesthelpers.h"

#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolBar>

namespace {

// Compares what the window shows in its menus, docks and icons with what the pane and action
// managers report. Changes to the layout take effect with a delay, so the tests wait for the
// expected state, or for a short fixed time, before they check it. Entries and panes are collected
// from the running window rather than from a fixed list, so those added by plug-ins are covered
// too, and minimum counts keep some of the loops from passing on nothing.
class MenusInTheWindow : public oxtest::ApplicationTest {
protected:
    // Every entry of the menu bar's menus and their submenus.
    QList<QAction*> menuEntries() const
    {
        // Walks the menus breadth first: each submenu met is put at the end of the queue, and the
        // walk ends when the queue is empty. aboutToShow is sent before the entries are read,
        // because a menu may fill itself only when it is about to open.
        QList<QAction*> entries;
        QList<QMenu*> menus;
        for (QAction* title : window->menuBar()->actions())
            if (title->menu())
                menus << title->menu();
        while (!menus.isEmpty()) {
            QMenu* menu = menus.takeFirst();
            emit menu->aboutToShow();
            for (QAction* entry : menu->actions()) {
                entries << entry;
                if (entry->menu())
                    menus << entry->menu();
            }
        }
        return entries;
    }
    // Removes the ampersand with which Qt marks a shortcut letter, so "&File" becomes "File".
    static QString plain(const QAction* action) { return action->text().remove(QLatin1Char('&')); }
};

TEST_F(MenusInTheWindow, TheFreshWindowShowsTheWholeMenuBarAndFileHasOneSaveAsAboveExit)
{
    // Every menu title lies within the bar and nothing covers it.
    QMenuBar* bar = window->menuBar();
    // Without a title the loop below would check nothing and still pass.
    ASSERT_FALSE(bar->actions().isEmpty());
    for (QAction* title : bar->actions()) {
        const QRect place = bar->actionGeometry(title);
        EXPECT_TRUE(bar->rect().contains(place)) << plain(title).toStdString();
        // Menu titles are drawn by the bar and aren't widgets of their own, so the topmost widget
        // at a title's centre must be the bar. The result can be null, which the message allows
        // for.
        const QWidget* over = QApplication::widgetAt(bar->mapToGlobal(place.center()));
        EXPECT_EQ(over, bar) << plain(title).toStdString() << " is covered by "
                             << (over ? over->metaObject()->className() + std::string(" ") + over->objectName().toStdString()
                                      : std::string("nothing"));
    }

    QStringList file;
    for (const QAction* entry : window->findMenu(QStringLiteral("File"))->actions())
        file << (entry->isSeparator() ? QStringLiteral("-") : plain(entry));
    // filter matches parts of a text, so an entry such as "Save As Copy" beside "Save As" would
    // make the count 2.
    EXPECT_EQ(file.filter(QStringLiteral("Save As")).size(), 1) << file.join(" | ").toStdString();
    EXPECT_LT(file.indexOf(QStringLiteral("Save As")), file.indexOf(QStringLiteral("Exit"))) << file.join(" | ").toStdString();
    EXPECT_EQ(file.last(), QStringLiteral("Exit"));
    EXPECT_NE(menuAction(QStringLiteral("File/Save As/Scene...")), nullptr);
    EXPECT_NE(menuAction(QStringLiteral("File/Save As/Pose Preset...")), nullptr);
    screenshot(QStringLiteral("fresh"));
}

TEST_F(MenusInTheWindow, EveryWindowEntryTogglesItsPaneWithItsCheckMarkAndRaisesAPaneBehindATab)
{
    QList<OxPaneAction*> entries;
    // Every entry but the Layouts submenu shows or hides a pane.
    for (QAction* entry : window->findMenu(QStringLiteral("Window"))->actions())
        if (!entry->isSeparator() && !entry->menu()) {
            EXPECT_TRUE(entry->isCheckable()) << plain(entry).toStdString();
            if (auto* paneEntry = qobject_cast<OxPaneAction*>(entry))
                entries << paneEntry;
        }
    ASSERT_GE(entries.size(), 5) << "the panes of the plug-ins";

    for (OxPaneAction* entry : qAsConst(entries)) {
        const std::string name = plain(entry).toStdString();
        OxPane* pane = window->getPaneMgr()->findPane(entry->getPaneClassName());
        ASSERT_NE(pane, nullptr) << name;
        EXPECT_EQ(entry->isChecked(), pane->isPaneShown()) << name << " as the window opened";
        if (!pane->isPaneShown())
            entry->trigger();
        ASSERT_TRUE(pane->isPaneShown()) << name;
        // The other entry is the last one for the first pane and the first one for all the rest,
        // so a pane is never paired with itself. Showing it covers the pane only if both share a
        // tab group, which is why the state is asked again below.
        if (!pane->isBehindAnotherTab()) {
            // Behind another pane's tab first, as most panes are at the first start.
            const OxPaneAction* other = entries.first() == entry ? entries.last() : entries.first();
            OxPane* front = window->getPaneMgr()->findPane(other->getPaneClassName());
            front->showPane();
            // The window lays out its docks and tabs once it gets to it.
            oxtest::waitUntil([front] { return front->isPaneShown() && !front->isBehindAnotherTab(); });
        }
        if (pane->isBehindAnotherTab()) {
            // The entry is already checked here, yet triggering it must raise the pane and not
            // close it.
            entry->trigger();
            oxtest::waitUntil([pane] { return !pane->isBehindAnotherTab(); });
            EXPECT_FALSE(pane->isBehindAnotherTab()) << name << " comes to the front";
            EXPECT_TRUE(entry->isChecked()) << name;
        }
        // From here on the pane is in front, so the same trigger now closes it and the next one
        // opens it again.
        entry->trigger();
        oxtest::waitUntil([pane] { return !pane->isPaneShown(); });
        EXPECT_FALSE(pane->isPaneShown()) << name << " closes from the front";
        EXPECT_FALSE(entry->isChecked()) << name;
        entry->trigger();
        oxtest::waitUntil([pane] { return pane->isPaneShown(); });
        EXPECT_TRUE(pane->isPaneShown()) << name << " opens again";
        EXPECT_TRUE(entry->isChecked()) << name;
    }
}

TEST_F(MenusInTheWindow, PaneTabsBearNamesOfTheirOwn)
{
    QHash<QString, QString> titles;
    for (const QDockWidget* dock : window->findChildren<QDockWidget*>()) {
        if (!dock->isVisibleTo(window))
            continue;
        // Spaces and case are dropped, so "Lip Sync" and "LipSync" count as the same name. The map
        // keeps the full title for the message.
        const QString key = dock->windowTitle().remove(QLatin1Char(' ')).toLower();
        EXPECT_FALSE(titles.contains(key)) << dock->windowTitle().toStdString() << " and " << titles.value(key).toStdString();
        titles.insert(key, dock->windowTitle());
    }
    EXPECT_GE(titles.size(), 5);
}

TEST_F(MenusInTheWindow, NoActionShowsAPlaceholderIcon)
{
    // The generated disc with letters stands for an action without a theme icon.
    const auto placeholder = [](const OxAction* action) {
        const QImage shown = action->icon().pixmap(16).toImage();
        return !shown.isNull() && shown == OxStyle::generatedActionIcon(action->getClassName()).pixmap(16).toImage();
    };
    QStringList discs;
    for (const OxAction* action : window->getActionMgr()->getActions())
        if (placeholder(action))
            discs << action->getClassName();
    // Menus can hold actions that the manager doesn't list. A class name already noted isn't added
    // again.
    for (const QAction* entry : menuEntries())
        if (const auto* action = qobject_cast<const OxAction*>(entry))
            if (placeholder(action) && !discs.contains(action->getClassName()))
                discs << action->getClassName();
    EXPECT_TRUE(discs.isEmpty()) << discs.join(' ').toStdString();
}

TEST_F(MenusInTheWindow, NoPaneShowsAPlaceholderPicture)
{
    // Each pane is shown for a moment first, so that pictures it asks for only when shown are in
    // the list read below.
    for (QAction* entry : window->findMenu(QStringLiteral("Window"))->actions())
        if (auto* paneEntry = qobject_cast<OxPaneAction*>(entry)) {
            window->getPaneMgr()->showPane(paneEntry->getPaneClassName());
            wait(20);
        }
    QStringList generated;
    for (uint offset : OxStyle::generatedPixmaps())
        generated << QString::number(offset, 16);
    EXPECT_TRUE(generated.isEmpty()) << "generated pictures for the custom pixmaps " << generated.join(' ').toStdString();
}

TEST_F(MenusInTheWindow, InASmallWindowThePanesGiveWayToTheViewports)
{
    window->resize(800, 600);
    wait(200);
    // If the window refused to shrink to 800, the comparison with half its width, 400, would say
    // nothing about a small window.
    ASSERT_EQ(window->width(), 800);
    EXPECT_GE(window->centralWidget()->width(), window->width() / 2) << "the viewports";
    screenshot(QStringLiteral("800x600"));
}

} // namespace
