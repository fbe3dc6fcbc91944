#include "oxpane.h"

#include "oxaction.h"
#include "oxactionmenu.h"
#include "oxactionmgr.h"
#include "oxapp.h"

#include <QDockWidget>

OxPane::OxPane(const QString& name, QWidget* parent) : QWidget(parent), m_name(name)
{
    setWindowTitle(name);
}

OxPane::~OxPane() = default;

QString OxPane::getClassName() const
{
    return QString::fromLatin1(metaObject()->className());
}

void OxPane::setOptionsMenu(OxActionMenu* menu)
{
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
    if (auto* dock = qobject_cast<QDockWidget*>(parentWidget())) {
        dock->show();
        dock->raise();
    }
    show();
}

void OxPane::hidePane()
{
    if (auto* dock = qobject_cast<QDockWidget*>(parentWidget()))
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
