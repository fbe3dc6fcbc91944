/*
 * Holds a move as one animatable vector that the plain accessors, the animation interface and the
 * matrix all share. A change through any of them shows in the next matrix.
 */
#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdtransform.h"
#include "fcollada_export.h"

// A move by a vector.
class FCOLLADA_EXPORT FCDTTranslation : public FCDTransform {
    FU_DECLARE_OBJECT_TYPE(FCDTTranslation)
public:
    // Starts from a default vector; the value is given this transform as its owner.
    FCDTTranslation(FCDocument* document, FCDSceneNode* parent) : FCDTransform(document, parent), m_value(this, FMVector3()) {}

    Type GetType() const override { return TRANSLATION; }
    const FMVector3& GetTranslation() const { return m_value.Get(); }
    void SetTranslation(const FMVector3& value) { m_value.Set(value); }
    // Gives write access to the stored value itself, so changes made through it need no
    // SetTranslation.
    FCDParameterAnimatableVector3& GetValue() { return m_value; }

    FMMatrix44 ToMatrix() const override;
    FCDParameterAnimatable& GetAnimatedParameter() override { return m_value; }

private:
    FCDParameterAnimatableVector3 m_value;
};
