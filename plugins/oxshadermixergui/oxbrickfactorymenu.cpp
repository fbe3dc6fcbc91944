/*
 * Finds the chosen entry through sender(), so triggered() must run as a connected slot.
 */
#include "oxbrickfactorymenu.h"

#include "oxbrickfactoryaction.h"

void OxBrickFactoryMenu::triggered(bool)
{
    if (auto* action = qobject_cast<OxBrickFactoryAction*>(sender()))
        emit factoryTriggered(action->getFactory());
}
