/*
 * Names the pane to its base class and registers with the help manager, if there is one.
 */
#include "oxquickstartpaneaction.h"

#include "oxapp.h"
#include "oxhelpmgr.h"

OxQuickstartPaneAction::OxQuickstartPaneAction() : OxPaneAction("OxQuickstartPane")
{
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(this);
}
