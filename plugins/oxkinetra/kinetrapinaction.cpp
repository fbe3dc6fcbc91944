/*
 * Forwards the action to the active posing tool, which toggles the selected pins in the active 3D
 * viewport.
 */
#include "kinetrapinaction.h"

#include "movanaviewports.h"
#include "oxeasyposingtool.h"
#include "oxkinetrakeys.h"

KinetraPinAction::KinetraPinAction() : OxAction(tr("Toggle Pins"), tr("Toggle the pins of all selected figure nodes")) {}

QString KinetraPinAction::getActionGroup() const
{
    return QLatin1String(OxKinetraKeys::ActionGroup);
}

void KinetraPinAction::executeAction()
{
    // Without an active posing tool the pointer is null and the action does nothing.
    if (OxEasyPosingTool* tool = MovanaViewports::activeMovanaTool())
        tool->toggleSelectedPins(MovanaViewports::active3DViewport());
}
