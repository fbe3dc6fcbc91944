/*
 * Forwards the triggered action to the active layer's resetView(), and does nothing when
 * getActiveLayer() returns null.
 */
#include "oxstrinderresetviewaction.h"

#include "oxstrinderlayer.h"

OxStrinderResetViewAction::OxStrinderResetViewAction()
    : OxStrinderActionBase(tr("Reset View"), tr("Reset the view to its initial state."))
{
    setObjectName(QStringLiteral("OxStrinderResetViewAction"));
}

void OxStrinderResetViewAction::executeAction()
{
    if (OxStrinderLayer* layer = getActiveLayer())
        layer->resetView();
}
