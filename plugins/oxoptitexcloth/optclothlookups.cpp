/*
 * Finds the cloth pane by name through the application's pane manager and asks it for its tabs;
 * each call searches anew, so no pointer to the pane is kept here.
 */
#include "optclothlookups.h"

#include "optclothpane.h"
#include "optphysicstab.h"
#include "oxapp.h"
#include "oxpanemgr.h"

OptClothPane* findClothPane()
{
    OxPaneMgr* panes = oxApp ? oxApp->getPaneMgr() : nullptr;
    // A pane of that name but of another class gives null too.
    return panes ? qobject_cast<OptClothPane*>(panes->findPane(QStringLiteral("OptClothPane"))) : nullptr;
}

QWidget* findClothGarmentTab()
{
    const OptClothPane* pane = findClothPane();
    return pane ? pane->getGarmentTab() : nullptr;
}

QWidget* findClothPanelTab()
{
    const OptClothPane* pane = findClothPane();
    return pane ? pane->getPanelTab() : nullptr;
}

QWidget* findClothPhysicsTab()
{
    const OptClothPane* pane = findClothPane();
    return pane ? pane->getPhysicsTab() : nullptr;
}
