#pragma once

#include "oxbase.h"

// A stitch sewing panels of a garment together, or a button.
class OStitch : public OxBase {
    Q_OBJECT
public:
    OStitch();
};
