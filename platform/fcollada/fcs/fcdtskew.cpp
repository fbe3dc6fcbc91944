/*
 * Builds a shear matrix by adding the scaled product of the two normalised axes to a default
 * matrix.
 */
#include "fcdtskew.h"

#include <cmath>

FU_IMPLEMENT_OBJECT_TYPE(FCDTSkew, FCDTransform)

FMMatrix44 FCDTSkew::ToMatrix() const
{
    const FMSkew& v = m_value.Get();
    const float amount = std::tan(v.angle * 3.14159265358979f / 180.0f);
    const FMVector3 r = v.rotateAxis.Normalized(), a = v.aroundAxis.Normalized();
    FMMatrix44 m;
    // With 45 degrees, rotate axis x and around axis y, only m[0][1] gains tan(45) = 1, so the
    // point (2, 0, 0) moves to (2, 2, 0).
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            m.m[column][row] += amount * a[row] * r[column];
    return m;
}
