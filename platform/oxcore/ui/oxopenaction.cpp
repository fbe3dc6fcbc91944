/*
 * Supplies the Open entry with its standard shortcut and hands the work to the scene file manager.
 */
#include "oxopenaction.h"

#include "oxscenefilemgr.h"

OxOpenAction::OxOpenAction()
    : OxSceneFileAction(tr("Open..."), tr("Open a scene file or apply a preset"), tr("File"), QKeySequence::Open)
{
}

void OxOpenAction::run(OxSceneFileMgr& files)
{
    files.openScene();
}
