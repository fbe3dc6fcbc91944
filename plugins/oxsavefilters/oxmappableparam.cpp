/*
 * Exposes a numeric property's value and map as one shader parameter, with the property's class
 * deciding between float and colour.
 */
#include "oxmappableparam.h"

#include "oxcolorproperty.h"

OxMappableParam::OxMappableParam(OxNumericProperty* property, const QString& token, const QString& mapToken)
    : m_token(token), m_mapToken(mapToken)
{
    setProperty(property);
}

OxNumericProperty* OxMappableParam::getProperty() const
{
    // The cast holds because setProperty(), the one place that fills the pointer, accepts only
    // numeric properties.
    return static_cast<OxNumericProperty*>(m_property.data());
}

void OxMappableParam::setProperty(OxNumericProperty* property)
{
    m_property = property;
    // A null property counts as a float until a real one is set.
    m_isFloat = !(property && property->inherits("OxColorProperty"));
}

bool OxMappableParam::hasString() const
{
    return getProperty() && getProperty()->isMapped();
}

float OxMappableParam::getFloatValue() const
{
    return numericValue(getProperty());
}

QString OxMappableParam::getStringValue() const
{
    return mapFileName(getProperty());
}

QColor OxMappableParam::getColorValue() const
{
    const auto* colour = qobject_cast<const OxColorProperty*>(getProperty());
    return !m_isFloat && colour ? colour->getColorValue() : QColor();
}
