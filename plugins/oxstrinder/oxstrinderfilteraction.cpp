/*
 * Ties the menu action to its save filter by class name.
 */
#include "oxstrinderfilteraction.h"

OxStrinderFilterAction::OxStrinderFilterAction() : OxSaveFilterAction(QStringLiteral("OxStrinderFilter"))
{
    updateOnlineHelp();
}
