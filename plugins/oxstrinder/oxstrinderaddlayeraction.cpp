/*
 * Hands the command to the Strinder pane, which adds the layer; without a pane it does nothing.
 */
#include "oxstrinderaddlayeraction.h"

#include "oxstrinderpane.h"

OxStrinderAddLayerAction::OxStrinderAddLayerAction()
    : OxStrinderActionBase(tr("Add Layer"), tr("Add a new layer for the active item."))
{
    setObjectName(QStringLiteral("OxStrinderAddLayerAction"));
}

void OxStrinderAddLayerAction::executeAction()
{
    if (OxStrinderPane* pane = getStrinderPane())
        pane->addLayer();
}
