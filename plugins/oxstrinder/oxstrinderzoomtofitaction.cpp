/*
 * Forwards the triggered action to the active layer's zoomToFit(), and does nothing when
 * getActiveLayer() returns null.
 */
#include "oxstrinderzoomtofitaction.h"

#include "oxstrinderlayer.h"

OxStrinderZoomToFitAction::OxStrinderZoomToFitAction()
    : OxStrinderActionBase(tr("Zoom to Fit"), tr("Zoom so that all pose dots are visible."))
{
    setObjectName(QStringLiteral("OxStrinderZoomToFitAction"));
}

void OxStrinderZoomToFitAction::executeAction()
{
    if (OxStrinderLayer* layer = getActiveLayer())
        layer->zoomToFit();
}
