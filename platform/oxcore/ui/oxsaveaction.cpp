#include "oxsaveaction.h"

#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxscenefilemgr.h"

OxSaveAction::OxSaveAction() : OxAction(tr("Save"), tr("Save the scene to its file")) {}

QString OxSaveAction::getActionGroup() const
{
    return tr("File");
}

QString OxSaveAction::getDefaultMenuPath() const
{
    return tr("File");
}

QKeySequence OxSaveAction::getDefaultAccel() const
{
    return QKeySequence(QKeySequence::Save);
}

void OxSaveAction::executeAction()
{
    if (OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr)
        window->getSceneFileMgr()->saveScene();
}
