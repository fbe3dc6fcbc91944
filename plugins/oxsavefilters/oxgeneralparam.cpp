/*
 * Adapts a property of any class to the shader parameter interface by sorting it into one value
 * kind when it is set. The getters then answer only for that kind, so at most one of the float,
 * string and colour tokens is filled. Other kinds get an empty token and a neutral value.
 */
#include "oxgeneralparam.h"

#include "oxcolorproperty.h"
#include "oximageproperty.h"
#include "oxstringproperty.h"
#include "oxtexture.h"

OxGeneralParam::OxGeneralParam(OxProperty* property, const QString& token) : m_token(token)
{
    setProperty(property);
}

// The kind is worked out here and kept, so the property must be replaced through this method for
// the two to stay in step.
void OxGeneralParam::setProperty(OxProperty* property)
{
    m_property = property;
    m_valueKind = valueKindOf(property);
}

// A colour property is numeric too, so colour is tested first.
OxGeneralParam::ValueKind OxGeneralParam::valueKindOf(const OxProperty* property)
{
    if (!property)
        return NoValue;
    if (property->inherits("OxColorProperty"))
        return ColorValue;
    if (property->inherits("OxNumericProperty"))
        return NumericValue;
    if (property->inherits("OxImageProperty") || property->inherits("OxStringProperty"))
        return TextValue;
    return NoValue;
}

// An image property counts only while it has a texture, whereas a string property counts even when
// its text is empty.
bool OxGeneralParam::hasString() const
{
    if (!m_property || m_valueKind != TextValue)
        return false;
    const auto* image = qobject_cast<const OxImageProperty*>(m_property.data());
    return !image || image->getValue();
}

QString OxGeneralParam::getFloatToken() const
{
    return m_valueKind == NumericValue ? m_token : QString();
}

float OxGeneralParam::getFloatValue() const
{
    return m_valueKind == NumericValue ? numericValue(m_property) : 0.0f;
}

QString OxGeneralParam::getStringToken() const
{
    return m_valueKind == TextValue ? m_token : QString();
}

// The image cast comes first and returns at once, so an image property without a texture gives an
// empty string.
QString OxGeneralParam::getStringValue() const
{
    if (m_valueKind != TextValue)
        return QString();
    if (const auto* image = qobject_cast<const OxImageProperty*>(m_property.data()))
        return image->getValue() ? image->getValue()->getTempFilename() : QString();
    if (const auto* text = qobject_cast<const OxStringProperty*>(m_property.data()))
        return text->getValue();
    return QString();
}

QString OxGeneralParam::getColorToken() const
{
    return m_valueKind == ColorValue ? m_token : QString();
}

// The cast gives null for a property that has been destroyed, and the result is then an invalid
// QColor.
QColor OxGeneralParam::getColorValue() const
{
    const auto* colour = qobject_cast<const OxColorProperty*>(m_property.data());
    return m_valueKind == ColorValue && colour ? colour->getColorValue() : QColor();
}
