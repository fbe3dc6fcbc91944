/*
 * Exposes just the map of a numeric property, so it offers a string and no value.
 */
#include "oxmapparam.h"

#include "oxnumericproperty.h"

OxMapParam::OxMapParam(OxNumericProperty* property, const QString& mapToken) : m_mapToken(mapToken), m_property(property) {}

OxNumericProperty* OxMapParam::getProperty() const
{
    return static_cast<OxNumericProperty*>(m_property.data());
}

void OxMapParam::setProperty(OxNumericProperty* property)
{
    m_property = property;
}

// False without a property, which is also the state after the property is destroyed.
bool OxMapParam::hasString() const
{
    return getProperty() && getProperty()->isMapped();
}
