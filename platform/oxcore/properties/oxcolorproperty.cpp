/*
 * Holds a colour as one packed number in a double, which represents every 32-bit value exactly.
 * Setters drop invalid colours, and blending unpacks the channels first.
 */
#include "oxcolorproperty.h"

OxColorProperty::OxColorProperty(const QString& name, bool canAnimate, bool isUserProperty, QRgb value)
    : OxIntProperty(name, canAnimate, isUserProperty)
{
    // The double form is needed because opaque colours such as 0xFFFFFFFF exceed the range of a
    // signed int.
    setMinMaxDouble(0, 4294967295.0);
    setUndoState(QVariantList{double(value)});
    setDefaultDoubleValue(value);
}

QString OxColorProperty::getWidgetClass() const
{
    return QStringLiteral("OxColorPropertyWgt");
}

void OxColorProperty::setColorValue(const QColor& color)
{
    if (color.isValid())
        setDoubleValue(color.rgba());
}

void OxColorProperty::setColorValue(OxTime time, const QColor& color)
{
    if (color.isValid())
        setDoubleValue(time, color.rgba());
}

double OxColorProperty::restrict(double value) const
{
    return std::round(qBound(0.0, value, 4294967295.0));
}

double OxColorProperty::blend(double a, double b, double t) const
{
    const QRgb ca = QRgb(quint32(a));
    const QRgb cb = QRgb(quint32(b));
    // Each channel mixes alone, since blending the packed number would spill one channel into the
    // next: 0 to 255 at t = 0.5 gives 128.
    auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return quint32(
        qRgba(mix(qRed(ca), qRed(cb)), mix(qGreen(ca), qGreen(cb)), mix(qBlue(ca), qBlue(cb)), mix(qAlpha(ca), qAlpha(cb))));
}
