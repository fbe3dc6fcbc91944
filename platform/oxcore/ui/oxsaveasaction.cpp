#include "oxsaveasaction.h"

#include "oxscenefilemgr.h"

OxSaveAsAction::OxSaveAsAction()
    // First in the submenu that also offers the presets, which names its Alt key.
    : OxSceneFileAction(tr("Scene..."), tr("Save the scene to a new file"), tr("File/Save &As"), QKeySequence::SaveAs)
{
}

void OxSaveAsAction::run(OxSceneFileMgr& files)
{
    files.saveSceneAs();
}
