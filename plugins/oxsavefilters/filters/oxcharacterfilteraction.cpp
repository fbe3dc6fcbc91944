/*
 * Hands the base action the name OxCharacterFilter, then refreshes its help.
 */
#include "oxcharacterfilteraction.h"

OxCharacterFilterAction::OxCharacterFilterAction() : OxSaveFilterAction(QStringLiteral("OxCharacterFilter"))
{
    updateOnlineHelp();
}
