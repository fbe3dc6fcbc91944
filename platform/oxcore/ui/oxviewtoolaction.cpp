/*
 * Offers one view tool, found through its class name, as a checkable action. The check mark
 * follows the manager: after init, activeToolSwitched leads to updateChecked, so a switch made
 * elsewhere also corrects it.
 */
#include "oxviewtoolaction.h"

#include "oxapp.h"
#include "oxviewportmgr.h"
#include "oxviewtool.h"

OxViewToolAction::OxViewToolAction(const char* toolClassName, QObject* parent)
    : OxAction(QString::fromLatin1(toolClassName), QString(), parent), m_toolClassName(QString::fromLatin1(toolClassName))
{
    setCheckable(true);
}

QString OxViewToolAction::getActionGroup() const
{
    return tr("Tools");
}

QString OxViewToolAction::getDefaultMenuPath() const
{
    return tr("Tools");
}

QString OxViewToolAction::getDefaultToolBar() const
{
    return tr("Tools");
}

void OxViewToolAction::init()
{
    if (OxViewportMgr* viewports = oxApp ? oxApp->getViewportMgr() : nullptr) {
        // The class name stays as the text unless the tool has a name, and the tool must exist
        // before init for that name to show.
        const OxViewTool* tool = viewports->findTool(m_toolClassName);
        if (tool && !tool->getName().isEmpty())
            setText(tool->getName());
        connect(viewports, &OxViewportMgr::activeToolSwitched, this, &OxViewToolAction::updateChecked);
        updateChecked();
    }
    OxAction::init();
}

void OxViewToolAction::toggleAction(bool on)
{
    // Clicking the active tool again arrives with on false; nothing is switched and updateChecked
    // sets the mark back.
    OxViewportMgr* viewports = oxApp ? oxApp->getViewportMgr() : nullptr;
    if (on && viewports)
        viewports->setActiveTool(m_toolClassName);
    // A tool stays active until another is chosen.
    updateChecked();
}

void OxViewToolAction::updateChecked()
{
    OxViewportMgr* viewports = oxApp ? oxApp->getViewportMgr() : nullptr;
    const OxViewTool* active = viewports ? viewports->getActiveTool() : nullptr;
    setChecked(active && QLatin1String(active->metaObject()->className()) == m_toolClassName);
}
