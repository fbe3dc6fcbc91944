#include "oxsaveasaction.h"

#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxscenefilemgr.h"

OxSaveAsAction::OxSaveAsAction() : OxAction(tr("Save As..."), tr("Save the scene to a new file")) {}

QString OxSaveAsAction::getActionGroup() const
{
    return tr("File");
}

QString OxSaveAsAction::getDefaultMenuPath() const
{
    return tr("File");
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
