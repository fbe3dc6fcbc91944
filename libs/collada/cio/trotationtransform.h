#pragma once

#include "ttransformkind.h"

class FCDTRotation;

// A view on a kit rotation: axis and angle (degrees) are written directly.
class TRotationTransform
    : public TTransformKind<ICioRotationTransform, FCDTRotation, CioQueryTable::Class::RotationTransform, 1> {
public:
    explicit TRotationTransform(FCDTransform* transform);

    void GetAxis(float* x, float* y, float* z) override;
    float GetAngle() override;
    void SetAxis(float x, float y, float z) override;
    void SetAngle(float degrees) override;
};
