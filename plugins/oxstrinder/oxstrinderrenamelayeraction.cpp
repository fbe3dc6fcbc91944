/*
 * Forwards the triggered action to the pane's renameLayer(), and does nothing when
 * getStrinderPane() returns null.
 */
#include "oxstrinderrenamelayeraction.h"

#include "oxstrinderpane.h"

OxStrinderRenameLayerAction::OxStrinderRenameLayerAction()
    : OxStrinderActionBase(tr("Rename Layer"), tr("Rename the active layer."))
{
    setObjectName(QStringLiteral("OxStrinderRenameLayerAction"));
}

void OxStrinderRenameLayerAction::executeAction()
{
    if (OxStrinderPane* pane = getStrinderPane())
        pane->renameLayer();
}
