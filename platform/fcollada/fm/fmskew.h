#pragma once

#include "fmvector3.h"

// A skew transform's values: the angle in degrees, the axis whose component
// drives the shift and the axis along which points shift.
struct FMSkew {
    float angle = 0.0f;
    FMVector3 rotateAxis = FMVector3::XAxis();
    FMVector3 aroundAxis = FMVector3::YAxis();

    bool operator==(const FMSkew& o) const
    {
        return angle == o.angle && rotateAxis == o.rotateAxis && aroundAxis == o.aroundAxis;
    }
    bool operator!=(const FMSkew& o) const { return !(*this == o); }
};
