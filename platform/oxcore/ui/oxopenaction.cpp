#include "oxopenaction.h"

#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxscenefilemgr.h"

OxOpenAction::OxOpenAction() : OxAction(tr("Open..."), tr("Open a scene file or apply a preset")) {}

QString OxOpenAction::getActionGroup() const
{
    return tr("File");
}

QString OxOpenAction::getDefaultMenuPath() const
{
    return tr("File");
}

QKeySequence OxOpenAction::getDefaultAccel() const
{
    return QKeySequence(QKeySequence::Open);
}

void OxOpenAction::executeAction()
{
    if (OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr)
        window->getSceneFileMgr()->openScene();
}
