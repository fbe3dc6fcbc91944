#pragma once

#include "oxmatrixtransformbrick.h"

// The "Matrix NTransform" brick, a variant of the MatrixTransformBrick; its own parameters and
// code are still to come.
class OxNormalMatrixTransformBrick : public OxMatrixTransformBrick {
    Q_OBJECT
public:
    OxNormalMatrixTransformBrick();

    QString getPreferredName() const override;
};
