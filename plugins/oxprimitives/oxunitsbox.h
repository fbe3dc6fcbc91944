#pragma once

#include "oxlengthunitbox.h"

// The unit beside each length of a primitive's options.
class OxUnitsBox : public OxLengthUnitBox {
    Q_OBJECT
public:
    using OxLengthUnitBox::OxLengthUnitBox;
};

// The length typed in the box's current unit, in centimetres.
inline float toCentimetres(const OxUnitsBox* box, float value)
{
    return box->toCentimetres(value);
}
