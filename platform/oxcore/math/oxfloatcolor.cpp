#include "oxfloatcolor.h"

#include <algorithm>
#include <cmath>

namespace {

int oxColorByte(float component)
{
    if (!(component > 0.0f)) // also catches NaN
        return 0;
    return std::min(255, int(std::lround(component * 255.0f)));
}

} // namespace

OxFloatColor::OxFloatColor(const QColor& color)
    : r(float(color.redF())), g(float(color.greenF())), b(float(color.blueF())), a(float(color.alphaF()))
{
}

QColor OxFloatColor::toQColor() const
{
    return QColor(oxColorByte(r), oxColorByte(g), oxColorByte(b), oxColorByte(a));
}

QRgb OxFloatColor::rgba() const
{
    return qRgba(oxColorByte(r), oxColorByte(g), oxColorByte(b), oxColorByte(a));
}
