#include "oxlengthunits.h"

QStringList OxLengthUnits::names()
{
    return {QStringLiteral("m"), QStringLiteral("cm"), QStringLiteral("yd"), QStringLiteral("ft"), QStringLiteral("in")};
}

float OxLengthUnits::toCentimetres(int unit, float value)
{
    // The inch is the single-precision 2.54; each product is formed in double
    // precision and rounded once, so 10 in gives exactly 25.4 cm.
    const double inch = double(2.54f);
    switch (unit) {
    case Metres:
        return float(double(value) * 100.0);
    case Centimetres:
        return value;
    case Yards:
        return float(double(value) * 36.0 * inch);
    case Feet:
        return float(double(value) * 12.0 * inch);
    case Inches:
        return float(double(value) * inch);
    default:
        return value;
    }
}
