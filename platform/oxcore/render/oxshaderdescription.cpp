/*
 * Looks a parameter up by exact name; of two parameters with one name, the first added is found.
 */
#include "oxshaderdescription.h"

OxShaderDescription::OxShaderDescription(int type) : m_type(type) {}

const OxShaderParameter* OxShaderDescription::findParameter(const QString& name) const
{
    for (const OxShaderParameter& parameter : m_parameters)
        if (parameter.getName() == name)
            return &parameter;
    return nullptr;
}
