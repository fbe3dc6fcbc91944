/*
 * Passes the command to the active layer, which does the centering; with no pane or no active
 * layer nothing happens.
 */
#include "oxstrindercenterviewaction.h"

#include "oxstrinderlayer.h"

OxStrinderCenterViewAction::OxStrinderCenterViewAction()
    : OxStrinderActionBase(tr("Center View"), tr("Center the view around all pose dots without changing zoom."))
{
    setObjectName(QStringLiteral("OxStrinderCenterViewAction"));
}

void OxStrinderCenterViewAction::executeAction()
{
    if (OxStrinderLayer* layer = getActiveLayer())
        layer->centerView();
}
