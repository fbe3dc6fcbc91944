/*
 * Passes the command on to the pane, which does the actual deleting; without a Strinder pane
 * nothing happens.
 */
#include "oxstrinderdeletelayeraction.h"

#include "oxstrinderpane.h"

OxStrinderDeleteLayerAction::OxStrinderDeleteLayerAction()
    : OxStrinderActionBase(tr("Delete Layer"), tr("Delete the active layer."))
{
    setObjectName(QStringLiteral("OxStrinderDeleteLayerAction"));
}

void OxStrinderDeleteLayerAction::executeAction()
{
    if (OxStrinderPane* pane = getStrinderPane())
        pane->deleteLayer();
}
