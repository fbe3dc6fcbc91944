/*
 * Looks the pane up on demand and caches it, giving null while the application, the manager or the
 * pane is absent.
 */
#include "oxpropertiespanefinder.h"

#include "oxapp.h"
#include "oxcomponentskeys.h"
#include "oxpanemgr.h"
#include "oxpropertiespane.h"

OxPropertiesPane* OxPropertiesPaneFinder::find()
{
    // QPointer becomes null when the pane is destroyed, so this test also starts a new lookup
    // then.
    if (!m_pane) {
        OxPaneMgr* panes = oxApp ? oxApp->getPaneMgr() : nullptr;
        m_pane = panes ? qobject_cast<OxPropertiesPane*>(panes->findPane(OxComponentsKeys::kPropertiesPaneClass)) : nullptr;
    }
    return m_pane;
}
