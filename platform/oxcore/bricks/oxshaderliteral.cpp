/*
 * Turns C++ values and property objects into text for generated shader code. The property function
 * picks a branch by the property's class and builds most results from the string and number
 * helpers, so escaping and number format are decided there.
 */
#include "oxshaderliteral.h"

#include "oxboolproperty.h"
#include "oxbrickparam.h"
#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oximageproperty.h"
#include "oxnumericproperty.h"
#include "oxstringproperty.h"
#include "oxtexture.h"

#include <cmath>

QString OxShaderLiteral::string(const QString& text)
{
    QString result = QStringLiteral("\"");
    // For example, the three characters a"b come out as "a\"b", outer quotes included.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            result += QLatin1String("\\\"");
            break;
        case '\\':
            result += QLatin1String("\\\\");
            break;
        case '\n':
            result += QLatin1String("\\n");
            break;
        case '\t':
            result += QLatin1String("\\t");
            break;
        case '\r':
            result += QLatin1String("\\r");
            break;
        default:
            // Other control characters have no escape the language reads.
            if (c.unicode() >= 0x20)
                result += c;
        }
    }
    return result + QLatin1Char('"');
}

QString OxShaderLiteral::number(double value)
{
    // Infinity and NaN would print as words, not as numeric literals.
    if (!std::isfinite(value))
        value = 0;
    // Nine significant digits are enough to identify any 32-bit float; a double may be rounded, as
    // 1/3 becomes 0.333333333.
    return QString::number(value, 'g', 9);
}

QString OxShaderLiteral::property(const OxProperty* property, int type)
{
    // A null property still yields a literal: an empty quoted string for String, otherwise 0.
    if (!property)
        return type == OxBrickParam::String ? string(QString()) : QStringLiteral("0");
    // Colours ignore type; pure red gives color(1,0,0).
    if (const auto* color = qobject_cast<const OxColorProperty*>(property)) {
        const QColor c = color->getColorValue();
        return QStringLiteral("color(%1,%2,%3)").arg(number(c.redF()), number(c.greenF()), number(c.blueF()));
    }
    if (const auto* image = qobject_cast<const OxImageProperty*>(property))
        return string(image->getValue() ? image->getValue()->getFilename() : QString());
    if (const auto* text = qobject_cast<const OxStringProperty*>(property))
        return string(text->getValue());
    // The requested type decides whether an enum gives its text or its number.
    if (const auto* list = qobject_cast<const OxEnumProperty*>(property))
        return type == OxBrickParam::String ? string(list->getStringValue()) : number(list->getValue());
    if (const auto* numeric = qobject_cast<const OxNumericProperty*>(property))
        return number(numeric->getDoubleValue());
    return QStringLiteral("0");
}
