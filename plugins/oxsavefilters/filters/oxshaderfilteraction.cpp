/*
 * Hands the base action the filter's class name as text.
 */
#include "oxshaderfilteraction.h"

OxShaderFilterAction::OxShaderFilterAction() : OxSaveFilterAction(QStringLiteral("OxShaderFilter")) {}
