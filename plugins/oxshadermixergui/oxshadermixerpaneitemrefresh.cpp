/*
 * Passes the menu action on to the main widget of the mixer pane, which lists the saved bricks
 * anew.
 */
#include "oxshadermixerpaneitemrefresh.h"

#include "oxapp.h"
#include "oxpanemgr.h"
#include "oxshadermixerguikeys.h"
#include "oxshadermixerpane.h"
#include "oxshadermixerpanemainwgt.h"

OxShaderMixerPaneItemRefresh::OxShaderMixerPaneItemRefresh()
    : OxShaderMixerPaneMenuAction(tr("Refresh Custom Bricks"), tr("Refreshes the list of saved bricks."))
{
}

void OxShaderMixerPaneItemRefresh::executeAction()
{
    if (!oxApp || !oxApp->getInterface() || !oxApp->getPaneMgr())
        return;
    // The pane is looked up on each call and not kept, so a pane closed since then leaves no stale
    // pointer.
    if (auto* pane = qobject_cast<OxShaderMixerPane*>(oxApp->getPaneMgr()->findPane(OxShaderMixerGuiKeys::kPaneClassName)))
        pane->getMainWidget()->createUserMenuAndTree();
}
