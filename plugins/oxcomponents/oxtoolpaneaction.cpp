#include "oxtoolpaneaction.h"

#include "oxapp.h"
#include "oxhelpmgr.h"

OxToolPaneAction::OxToolPaneAction() : OxPaneAction("OxToolPane")
{
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(this);
}
