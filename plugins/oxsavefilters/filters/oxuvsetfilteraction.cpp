/*
 * The action only hands its base the filter's class name.
 */
#include "oxuvsetfilteraction.h"

OxUVSetFilterAction::OxUVSetFilterAction() : OxSaveFilterAction(QStringLiteral("OxUVSetFilter")) {}
