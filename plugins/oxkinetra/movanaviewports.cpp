#include "movanaviewports.h"

#include "oxapp.h"
#include "oxeasyposingtool.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

namespace MovanaViewports {

OxViewportMgr* viewportMgr()
{
    return oxApp ? oxApp->getViewportMgr() : nullptr;
}

Ox3DViewport* active3DViewport()
{
    const OxViewportMgr* manager = viewportMgr();
    const OxViewport* viewport = manager ? manager->getActiveViewport() : nullptr;
    return viewport ? viewport->get3DViewport() : nullptr;
}

OxEasyPosingTool* activeMovanaTool()
{
    const OxViewportMgr* manager = viewportMgr();
    const OxViewTool* active = manager ? manager->getActiveTool() : nullptr;
    if (!active || active != manager->findTool(QStringLiteral("OxEasyPosingTool")))
        return nullptr;
    return OxEasyPosingTool::current();
}

} // namespace MovanaViewports
