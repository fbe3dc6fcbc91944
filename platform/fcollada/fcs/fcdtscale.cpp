/*
 * Turns the three stored scale factors into the diagonal of a matrix.
 */
#include "fcdtscale.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDTScale, FCDTransform)

FMMatrix44 FCDTScale::ToMatrix() const
{
    const FMVector3& s = m_value.Get();
    // Only three diagonal cells are written below; the rest keep what the default constructor
    // gives.
    FMMatrix44 m;
    m.m[0][0] = s.x;
    m.m[1][1] = s.y;
    m.m[2][2] = s.z;
    return m;
}
