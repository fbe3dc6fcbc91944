#include "oxsaveasaction.h"

#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxscenefilemgr.h"

OxSaveAsAction::OxSaveAsAction() : OxAction(tr("Scene..."), tr("Save the scene to a new file")) {}

QString OxSaveAsAction::getActionGroup() const
{
    return tr("File");
}

QString OxSaveAsAction::getDefaultMenuPath() const
{
    // First in the submenu that also offers the presets, which names its Alt key.
    return tr("File/Save &As");
}

QKeySequence OxSaveAsAction::getDefaultAccel() const
{
    return QKeySequence(QKeySequence::SaveAs);
}

void OxSaveAsAction::executeAction()
{
    if (OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr)
        window->getSceneFileMgr()->saveSceneAs();
}
