#pragma once

#include "oxlengthunitbox.h"

// The unit of one axis's grid size or gap in the Align pane.
class OxUnitBox : public OxLengthUnitBox {
    Q_OBJECT
public:
    using OxLengthUnitBox::OxLengthUnitBox;
};
