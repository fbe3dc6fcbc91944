/*
 * Passes the base action the name of the filter class.
 */
#include "oxlightfilteraction.h"

OxLightFilterAction::OxLightFilterAction() : OxSaveFilterAction(QStringLiteral("OxLightFilter")) {}
