#include "oxnewaction.h"

#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxscenefilemgr.h"

OxNewAction::OxNewAction() : OxAction(tr("New"), tr("Start a new, empty scene")) {}

QString OxNewAction::getActionGroup() const
{
    return tr("File");
}

QString OxNewAction::getDefaultMenuPath() const
{
    return tr("File");
}

QKeySequence OxNewAction::getDefaultAccel() const
{
    return QKeySequence(QKeySequence::New);
}

void OxNewAction::executeAction()
{
    if (OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr)
        window->getSceneFileMgr()->newScene();
}
