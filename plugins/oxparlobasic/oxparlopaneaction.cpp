/*
 * Passes the pane's class name to the base action and sets online help if the application and its
 * help manager exist.
 */
#include "oxparlopaneaction.h"

#include "oxapp.h"
#include "oxhelpmgr.h"

OxParloPaneAction::OxParloPaneAction() : OxPaneAction("OxParloPane")
{
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(this);
}
