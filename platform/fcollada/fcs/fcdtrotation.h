#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdtransform.h"
#include "fcollada_export.h"

// A right-handed rotation by an angle in degrees about an axis (normalised for the matrix).
class FCOLLADA_EXPORT FCDTRotation : public FCDTransform {
    FU_DECLARE_OBJECT_TYPE(FCDTRotation)
public:
    FCDTRotation(FCDocument* document, FCDSceneNode* parent) : FCDTransform(document, parent), m_value(this, FMAngleAxis()) {}

    Type GetType() const override { return ROTATION; }
    const FMAngleAxis& GetAngleAxis() const { return m_value.Get(); }
    void SetAngleAxis(const FMAngleAxis& value) { m_value.Set(value); }
    FCDParameterAnimatableAngleAxis& GetValue() { return m_value; }

    FMMatrix44 ToMatrix() const override;
    // The matrix of a right-handed rotation by degrees about an axis (normalised).
    static FMMatrix44 MatrixOf(const FMAngleAxis& rotation);
    FCDParameterAnimatable& GetAnimatedParameter() override { return m_value; }

private:
    FCDParameterAnimatableAngleAxis m_value;
};
