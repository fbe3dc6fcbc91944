/*
 * Forwards execution to OxWarpenerEdits::spawnWarpener, which itself checks the selection and
 * reports errors.
 */
#include "oxnewwarpeneraction.h"

#include "oxwarpeneredits.h"

OxNewWarpenerAction::OxNewWarpenerAction() : OxCreateItemAction(tr("New Warpener..."), tr("Create New Warpener"))
{
    updateOnlineHelp();
}

void OxNewWarpenerAction::executeAction()
{
    OxWarpenerEdits::spawnWarpener();
}
