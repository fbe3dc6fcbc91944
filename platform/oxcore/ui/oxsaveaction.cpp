/*
 * Binds the platform's standard Save key to the file manager's saveScene().
 */
#include "oxsaveaction.h"

#include "oxscenefilemgr.h"

OxSaveAction::OxSaveAction() : OxSceneFileAction(tr("Save"), tr("Save the scene to its file"), tr("File"), QKeySequence::Save) {}

void OxSaveAction::run(OxSceneFileMgr& files)
{
    files.saveScene();
}
