/*
 * Appends a translated Close entry, which hides the pane, to the entries built by the base menu.
 */
#include "oxtoolactionmenu.h"

#include "oxtoolpane.h"

#include <QCoreApplication>
#include <QMenu>

OxToolActionMenu::OxToolActionMenu(OxToolPane* pane) : pane(pane) {}

OxToolActionMenu::OxToolActionMenu(OxToolPane* pane, const OxActionMenu& toolMenu) : OxActionMenu(toolMenu), pane(pane) {}

void OxToolActionMenu::buildMenu(QMenu* menu)
{
    OxActionMenu::buildMenu(menu);
    // If the menu is still empty here, Close stands alone with no separator above it.
    if (!menu->actions().isEmpty())
        menu->addSeparator();
    QAction* close = menu->addAction(QCoreApplication::translate("OxActionMenu", "Close"));
    QObject::connect(close, &QAction::triggered, pane, &OxPane::hidePane);
}
