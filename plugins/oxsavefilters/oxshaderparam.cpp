/*
 * Reads the values that shader parameters pass on: a number from a float or integer property, and
 * a temporary texture file name from a mapped one.
 */
#include "oxshaderparam.h"

#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxtexture.h"

float OxShaderParam::numericValue(const OxProperty* property)
{
    if (const auto* floatProperty = qobject_cast<const OxFloatProperty*>(property))
        return floatProperty->getValue();
    if (const auto* intProperty = qobject_cast<const OxIntProperty*>(property))
        return float(intProperty->getValue());
    return 0.0f;
}

QString OxShaderParam::mapFileName(const OxNumericProperty* property)
{
    // A null property, an unmapped one and a null map all end in an empty string.
    const OxTexture* map = property && property->isMapped() ? property->getMapValue() : nullptr;
    return map ? map->getTempFilename() : QString();
}
