/*
 * Hands the save action base the class name of its filter.
 */
#include "oxmaterialsfilteraction.h"

OxMaterialsFilterAction::OxMaterialsFilterAction() : OxSaveFilterAction(QStringLiteral("OxMaterialsFilter")) {}
