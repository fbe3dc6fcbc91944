/*
 * Connects menu commands to the main window's scene file manager: triggering one looks up the
 * window through oxApp and hands its manager to the subclass's run.
 */
#include "oxscenefileaction.h"

#include "oxapp.h"
#include "oxmainwindow.h"

OxSceneFileAction::OxSceneFileAction(const QString& text, const QString& description, const QString& menuPath,
                                     QKeySequence::StandardKey accel)
    : OxAction(text, description), m_menuPath(menuPath), m_accel(accel)
{
}

QString OxSceneFileAction::getActionGroup() const
{
    return tr("File");
}

void OxSceneFileAction::executeAction()
{
    if (OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr)
        run(*window->getSceneFileMgr());
}
