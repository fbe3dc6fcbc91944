#pragma once

#include "fmvector3.h"

// A rotation by an angle in degrees about an axis.
struct FMAngleAxis {
    FMVector3 axis = FMVector3::XAxis();
    float angle = 0.0f;

    FMAngleAxis() = default;
    FMAngleAxis(const FMVector3& axis_, float angle_) : axis(axis_), angle(angle_) {}

    bool operator==(const FMAngleAxis& o) const { return axis == o.axis && angle == o.angle; }
    bool operator!=(const FMAngleAxis& o) const { return !(*this == o); }
};
