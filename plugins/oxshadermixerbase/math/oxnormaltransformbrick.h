#pragma once

#include "oxtransformbrick.h"

// The "NTransform" brick, a variant of the TransformBrick; its own parameters and
// code are still to come.
class OxNormalTransformBrick : public OxTransformBrick {
    Q_OBJECT
public:
    OxNormalTransformBrick();

    QString getPreferredName() const override;
};
