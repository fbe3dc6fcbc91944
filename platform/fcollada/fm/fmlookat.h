#pragma once

#include "fmvector3.h"

// A look-at transform's values: where the eye is, what it looks at and which way is up.
struct FMLookAt {
    FMVector3 eye;
    FMVector3 target{0.0f, 0.0f, -1.0f};
    FMVector3 up = FMVector3::YAxis();

    bool operator==(const FMLookAt& o) const { return eye == o.eye && target == o.target && up == o.up; }
    bool operator!=(const FMLookAt& o) const { return !(*this == o); }
};
