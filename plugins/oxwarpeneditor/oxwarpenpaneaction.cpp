#include "oxwarpenpaneaction.h"

#include "oxapp.h"
#include "oxhelpmgr.h"

OxWarpenPaneAction::OxWarpenPaneAction() : OxPaneAction("OxWarpenPane")
{
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(this);
}
