/*
 * Gives a pane its options menu, its link to the dock around it and its visibility signal. The
 * menu is built anew on request and replaces the one the pane owns. Showing, hiding and the tab
 * checks first look for a dock among the parents; without one, showing and hiding act on the pane
 * alone. The settings and menu hooks do nothing until a subclass overrides them.
 */
#include "oxpane.h"

#include "oxaction.h"
#include "oxactionmenu.h"
#include "oxactionmgr.h"
#include "oxapp.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QTabBar>

OxPane::OxPane(const QString& name, QWidget* parent) : QWidget(parent), m_name(name)
{
    setWindowTitle(name);
}

OxPane::~OxPane() = default;

QString OxPane::getClassName() const
{
    // The meta-object belongs to the most derived class that has Q_OBJECT; a subclass without the
    // macro would report its base's name and be mistaken for it in lookups by class.
    return QString::fromLatin1(metaObject()->className());
}

void OxPane::setOptionsMenu(OxActionMenu* menu)
{
    // Without this return, passing the menu already held would delete it and then keep the
    // dangling pointer.
    if (menu == m_optionsMenu)
        return;
    delete m_optionsMenu;
    m_optionsMenu = menu;
    if (menu)
        menu->setParent(this);
}

OxActionMenu* OxPane::rebuildOptionsMenu()
{
    auto* menu = new OxActionMenu;
    buildOptionsMenu(menu);
    // Actions that name this pane's options menu as their place come last.
    const QString place = QStringLiteral("::") + getClassName();
    const OxActionMgr* actions = oxApp ? oxApp->getActionMgr() : nullptr;
    for (const OxAction* action : actions ? actions->getActions() : QList<OxAction*>())
        if (action->getDefaultMenuPath() == place)
            menu->insertAction(action->getClassName());
    setOptionsMenu(menu);
    return menu;
}

QDockWidget* OxPane::getDock() const
{
    // The dock need not be the direct parent, since a scroll area may lie between, so the search
    // climbs the whole chain.
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget())
        if (auto* dock = qobject_cast<QDockWidget*>(parent))
            return dock;
    return nullptr;
}

bool OxPane::isPaneShown() const
{
    const QDockWidget* dock = getDock();
    // isVisibleTo ignores whether the window itself is shown, so the answer already holds while
    // the main window is being set up.
    return isVisibleTo(window()) && (!dock || dock->isVisibleTo(window()));
}

bool OxPane::isBehindAnotherTab() const
{
    QDockWidget* dock = getDock();
    const auto* window = dock ? qobject_cast<QMainWindow*>(dock->parentWidget()) : nullptr;
    if (!window || !isPaneShown())
        return false;
    // The window's tab bars name each tab's dock in its data; the window keeps unused ones hidden.
    for (const QTabBar* tabs : window->findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
        for (int i = 0; tabs->isVisibleTo(window) && i < tabs->count(); ++i)
            if (tabs->tabData(i).value<quintptr>() == quintptr(dock))
                return i != tabs->currentIndex();
    // No visible tab bar lists the dock, so it shares its place with no other and nothing can be
    // in front of it.
    return false;
}

void OxPane::refresh() {}

void OxPane::restoreSettings(OxAppSettings& settings)
{
    Q_UNUSED(settings);
}

void OxPane::buildOptionsMenu(OxActionMenu* menu)
{
    Q_UNUSED(menu);
}

int OxPane::getOptionsMenuVersion()
{
    return 0;
}

void OxPane::saveSettings(OxAppSettings& settings)
{
    Q_UNUSED(settings);
}

void OxPane::showPane()
{
    // In the main window the dock holding the pane is what shows it.
    if (QDockWidget* dock = getDock()) {
        dock->show();
        // Showing a tabbed dock does not make its tab current; raising it does.
        dock->raise();
    }
    show();
}

void OxPane::hidePane()
{
    if (QDockWidget* dock = getDock())
        dock->hide();
    else
        hide();
}

void OxPane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit visibilityChanged(true);
}

void OxPane::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit visibilityChanged(false);
}
