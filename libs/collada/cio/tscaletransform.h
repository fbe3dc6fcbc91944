#pragma once

#include "ttransformkind.h"

class FCDTScale;

// A view on a kit scale transform; the setter goes through the animatable value.
class TScaleTransform : public TTransformKind<ICioScaleTransform, FCDTScale, CioQueryTable::Class::ScaleTransform, 2> {
public:
    explicit TScaleTransform(FCDTransform* transform);

    void GetScale(float* x, float* y, float* z) override;
    void SetScale(float x, float y, float z) override;
};
