#include "oxshadermixerpaneitemrefresh.h"

#include "oxapp.h"
#include "oxpanemgr.h"
#include "oxshadermixerguikeys.h"
#include "oxshadermixerpane.h"
#include "oxshadermixerpanemainwgt.h"

OxShaderMixerPaneItemRefresh::OxShaderMixerPaneItemRefresh()
    : OxAction(tr("Refresh Custom Bricks"), tr("Refreshes the list of saved bricks."))
{
}

QString OxShaderMixerPaneItemRefresh::getActionGroup() const
{
    return OxShaderMixerGuiKeys::kPaneActionGroup;
}

QString OxShaderMixerPaneItemRefresh::getDefaultMenuPath() const
{
    return OxShaderMixerGuiKeys::kPaneMenuPath;
}

void OxShaderMixerPaneItemRefresh::executeAction()
{
    if (!oxApp || !oxApp->getInterface() || !oxApp->getPaneMgr())
        return;
    if (auto* pane = qobject_cast<OxShaderMixerPane*>(oxApp->getPaneMgr()->findPane(OxShaderMixerGuiKeys::kPaneClassName)))
        pane->getMainWidget()->createUserMenuAndTree();
}
