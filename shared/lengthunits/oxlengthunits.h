#pragma once

#include <QStringList>

// The units a user types lengths in; scene lengths are centimetres.
class OxLengthUnits {
public:
    enum Unit { Metres = 0, Centimetres = 1, Yards = 2, Feet = 3, Inches = 4 };

    // "m", "cm", "yd", "ft", "in", in the order of the enum.
    static QStringList names();
    // `value` in `unit` as centimetres; an unknown unit leaves the value as it is.
    static float toCentimetres(int unit, float value);
};
