/*
 * Leaves clearing the layer's animation to the Strinder pane, looked up when the command runs; if
 * there is no pane, the command does nothing.
 */
#include "oxstrinderclearlayeranimationaction.h"

#include "oxstrinderpane.h"

OxStrinderClearLayerAnimationAction::OxStrinderClearLayerAnimationAction()
    : OxStrinderActionBase(tr("Clear Layer Animation"), tr("Clear the animation from the parameters which this layer affects."))
{
    setObjectName(QStringLiteral("OxStrinderClearLayerAnimationAction"));
}

void OxStrinderClearLayerAnimationAction::executeAction()
{
    if (OxStrinderPane* pane = getStrinderPane())
        pane->clearLayerAnimation();
}
