/*
 * Stores the unlinked expression as the base class's default expression.
 */
#include "oxdefaultinparam.h"

OxDefaultInParam::OxDefaultInParam(int type, const QString& argName, const QString& label, const QString& expression)
    : OxBrickParam(type, argName, label)
{
    setDefaultExpression(expression);
}
