#pragma once

#include "oxvec3.h"

#include <QColor>

// A core vector as the three floats the host reads.
inline void oxZRWriteVector(const OxVec3& vector, float out[3])
{
    out[0] = vector.x;
    out[1] = vector.y;
    out[2] = vector.z;
}

// A core colour as three floats, each 8-bit component over 255.
inline void oxZRWriteColour(const QColor& colour, float rgb[3])
{
    rgb[0] = float(colour.red() / 255.0);
    rgb[1] = float(colour.green() / 255.0);
    rgb[2] = float(colour.blue() / 255.0);
}
