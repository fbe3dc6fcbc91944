#include "oxnewwarpeneraction.h"

#include "oxapp.h"
#include "oxhelpmgr.h"
#include "oxwarpeneredits.h"

OxNewWarpenerAction::OxNewWarpenerAction() : OxCreateItemAction(tr("New Warpener..."), tr("Create New Warpener"))
{
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(this);
}

void OxNewWarpenerAction::executeAction()
{
    OxWarpenerEdits::spawnWarpener();
}
