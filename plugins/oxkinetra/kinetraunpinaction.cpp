/*
 * Forwards the action to the active posing tool, which clears the pins using the active 3D
 * viewport.
 */
#include "kinetraunpinaction.h"

#include "movanaviewports.h"
#include "oxeasyposingtool.h"
#include "oxkinetrakeys.h"

KinetraUnPinAction::KinetraUnPinAction() : OxAction(tr("Clear Pins"), tr("Remove all the pins of the selected figure")) {}

QString KinetraUnPinAction::getActionGroup() const
{
    return QLatin1String(OxKinetraKeys::ActionGroup);
}

void KinetraUnPinAction::executeAction()
{
    // A null tool means no posing tool is active, and nothing happens.
    if (OxEasyPosingTool* tool = MovanaViewports::activeMovanaTool())
        tool->clearAllPins(MovanaViewports::active3DViewport());
}
