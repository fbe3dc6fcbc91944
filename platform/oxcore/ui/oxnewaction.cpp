/*
 * Hands the New command over to the scene file manager.
 */
#include "oxnewaction.h"

#include "oxscenefilemgr.h"

OxNewAction::OxNewAction() : OxSceneFileAction(tr("New"), tr("Start a new, empty scene"), tr("File"), QKeySequence::New) {}

void OxNewAction::run(OxSceneFileMgr& files)
{
    files.newScene();
}
