/*
 * Converts between Qt's colours and float channels, and does its arithmetic in floats so that
 * intermediate sums may leave 0..1; only the conversions back to Qt, which share oxColorByte,
 * round and clamp.
 */
#include "oxfloatcolor.h"

#include <algorithm>
#include <cmath>

namespace {

int oxColorByte(float component)
{
    if (!(component > 0.0f)) // also catches NaN
        return 0;
    // Rounds to nearest before clamping: 0.5 gives 127.5 and so 128, 1.5 gives 383 and so 255.
    return std::min(255, int(std::lround(component * 255.0f)));
}

} // namespace

OxFloatColor::OxFloatColor(const QColor& color)
    : r(float(color.redF())), g(float(color.greenF())), b(float(color.blueF())), a(float(color.alphaF()))
{
}

OxFloatColor::OxFloatColor(QRgb rgba)
    : r(float(qRed(rgba)) / 255.0f), g(float(qGreen(rgba)) / 255.0f), b(float(qBlue(rgba)) / 255.0f),
      a(float(qAlpha(rgba)) / 255.0f)
{
}

// Alpha is scaled too: halving an opaque colour leaves its alpha at 0.5.
OxFloatColor& OxFloatColor::operator*=(float factor)
{
    r *= factor;
    g *= factor;
    b *= factor;
    a *= factor;
    return *this;
}

OxFloatColor& OxFloatColor::operator+=(const OxFloatColor& c)
{
    r += c.r;
    g += c.g;
    b += c.b;
    a += c.a;
    return *this;
}

OxFloatColor& OxFloatColor::operator-=(const OxFloatColor& c)
{
    r -= c.r;
    g -= c.g;
    b -= c.b;
    a -= c.a;
    return *this;
}

OxFloatColor& OxFloatColor::operator+=(float value)
{
    r += value;
    g += value;
    b += value;
    a += value;
    return *this;
}

QColor OxFloatColor::toQColor() const
{
    return QColor(oxColorByte(r), oxColorByte(g), oxColorByte(b), oxColorByte(a));
}

QRgb OxFloatColor::rgba() const
{
    return qRgba(oxColorByte(r), oxColorByte(g), oxColorByte(b), oxColorByte(a));
}
