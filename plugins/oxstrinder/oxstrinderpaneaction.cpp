/*
 * Ties the action to OxStrinderPane by class name and sets online help when available.
 */
#include "oxstrinderpaneaction.h"

#include "oxapp.h"
#include "oxhelpmgr.h"

OxStrinderPaneAction::OxStrinderPaneAction() : OxPaneAction("OxStrinderPane")
{
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(this);
}
