#pragma once

#include "ttransformkind.h"

class FCDTTranslation;

// A view on a kit translation transform; the setter goes through the animatable value.
class TTranslationTransform
    : public TTransformKind<ICioTranslationTransform, FCDTTranslation, CioQueryTable::Class::TranslationTransform, 0> {
public:
    explicit TTranslationTransform(FCDTransform* transform);

    void GetTranslation(float* x, float* y, float* z) override;
    void SetTranslation(float x, float y, float z) override;
};
