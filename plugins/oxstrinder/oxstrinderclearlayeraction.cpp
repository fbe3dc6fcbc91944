/*
 * Leaves the clearing to the Strinder pane, which is looked up on each run; without a pane nothing
 * happens.
 */
#include "oxstrinderclearlayeraction.h"

#include "oxstrinderpane.h"

OxStrinderClearLayerAction::OxStrinderClearLayerAction()
    : OxStrinderActionBase(tr("Clear Layer"), tr("Remove all pose dots from the active layer."))
{
    setObjectName(QStringLiteral("OxStrinderClearLayerAction"));
}

void OxStrinderClearLayerAction::executeAction()
{
    if (OxStrinderPane* pane = getStrinderPane())
        pane->clearLayer();
}
