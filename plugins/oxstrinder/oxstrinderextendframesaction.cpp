/*
 * Ties the action to the pane's extendFrames getter, setter and change signal; timerUpdate in the
 * layer reads the switch while recording.
 */
#include "oxstrinderextendframesaction.h"

#include "oxstrinderpane.h"

OxStrinderExtendFramesAction::OxStrinderExtendFramesAction()
    : OxStrinderSwitchAction(tr("Extend Frames"), tr("If on, the timeline is extended with new frames while recording."),
                             &OxStrinderPane::extendFrames, &OxStrinderPane::setExtendFrames,
                             &OxStrinderPane::extendFramesChanged)
{
    setObjectName(QStringLiteral("OxStrinderExtendFramesAction"));
}
