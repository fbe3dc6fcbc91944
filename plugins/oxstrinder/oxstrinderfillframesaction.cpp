/*
 * Ties the action to the pane's fillFrames getter, setter and change signal; the layer reads the
 * switch in layerTimeChanged when the time changes.
 */
#include "oxstrinderfillframesaction.h"

#include "oxstrinderpane.h"

OxStrinderFillFramesAction::OxStrinderFillFramesAction()
    : OxStrinderSwitchAction(tr("Fill Skipped Frames"),
                             tr("If on, keys are set during playback/scrubbing on frames that were skipped while recording."),
                             &OxStrinderPane::fillFrames, &OxStrinderPane::setFillFrames, &OxStrinderPane::fillFramesChanged)
{
    setObjectName(QStringLiteral("OxStrinderFillFramesAction"));
}
