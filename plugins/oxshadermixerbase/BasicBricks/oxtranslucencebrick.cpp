/*
 * Reuses the diffuse brick's call with its second argument negated, so that diffuse() gathers
 * light from the opposite hemisphere.
 */
#include "oxtranslucencebrick.h"

OxTranslucenceBrick::OxTranslucenceBrick() = default;

QString OxTranslucenceBrick::getPreferredName() const
{
    return QStringLiteral("Translucence");
}

OxShaderString* OxTranslucenceBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return diffuseCall("%1=diffuse(-%2)*%3;", varCallNames, varArgNames);
}
