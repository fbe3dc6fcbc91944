#pragma once

#include "oxtime.h"

#include <QMetaType>
#include <QVector>

// One animation key of a numeric property.
struct OxPropertyKey {
    // Interpolation from this key to the next.
    enum Interpolation { Linear = 0, Step = 1, Spline = 2, TCB = 3 };

    OxTime time = 0;
    double value = 0.0;
    int interpolation = Linear;
    // Tension, continuity and bias of a TCB key (all 0 for a plain spline).
    float tension = 0.0f;
    float continuity = 0.0f;
    float bias = 0.0f;

    bool operator==(const OxPropertyKey& o) const
    {
        return time == o.time && value == o.value && interpolation == o.interpolation && tension == o.tension &&
               continuity == o.continuity && bias == o.bias;
    }
};

using OxPropertyKeyList = QVector<OxPropertyKey>;
