#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdtransform.h"
#include "fcollada_export.h"

// A shear: each point moves along the around axis by tan(angle) times its component along the rotate axis (both normalised).
class FCOLLADA_EXPORT FCDTSkew : public FCDTransform {
    FU_DECLARE_OBJECT_TYPE(FCDTSkew)
public:
    FCDTSkew(FCDocument* document, FCDSceneNode* parent) : FCDTransform(document, parent), m_value(this, FMSkew()) {}

    Type GetType() const override { return SKEW; }
    const FMSkew& GetSkew() const { return m_value.Get(); }
    void SetSkew(const FMSkew& value) { m_value.Set(value); }
    FCDParameterAnimatableT<FMSkew>& GetValue() { return m_value; }

    FMMatrix44 ToMatrix() const override;
    FCDParameterAnimatable& GetAnimatedParameter() override { return m_value; }

private:
    FCDParameterAnimatableT<FMSkew> m_value;
};
