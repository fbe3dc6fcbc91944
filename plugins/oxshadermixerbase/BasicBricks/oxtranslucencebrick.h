#pragma once

#include "surface/oxdiffusebrick.h"

// The "Translucence" brick, a variant of the DiffuseBrick; its own parameters and
// code are still to come.
class OxTranslucenceBrick : public OxDiffuseBrick {
    Q_OBJECT
public:
    OxTranslucenceBrick();

    QString getPreferredName() const override;
};
