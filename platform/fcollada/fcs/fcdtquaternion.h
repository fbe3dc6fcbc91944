/*
 * Stores a quaternion as given and offers it both for direct setting and for animation curves.
 */
#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdtransform.h"
#include "fcollada_export.h"

// A rotation given as a quaternion x, y, z, w (normalised for the matrix).
class FCOLLADA_EXPORT FCDTQuaternion : public FCDTransform {
    FU_DECLARE_OBJECT_TYPE(FCDTQuaternion)
public:
    // Starts with w = 1, which is no rotation.
    FCDTQuaternion(FCDocument* document, FCDSceneNode* parent)
        : FCDTransform(document, parent), m_value(this, FMVector4(0.0f, 0.0f, 0.0f, 1.0f))
    {
    }

    Type GetType() const override { return QUATERNION; }
    const FMVector4& GetQuaternion() const { return m_value.Get(); }
    // The value need not have unit length: only ToMatrix divides by the length, and it does not
    // change the stored value.
    void SetQuaternion(const FMVector4& value) { m_value.Set(value); }
    FCDParameterAnimatableVector4& GetValue() { return m_value; }

    FMMatrix44 ToMatrix() const override;
    FCDParameterAnimatable& GetAnimatedParameter() override { return m_value; }

private:
    FCDParameterAnimatableVector4 m_value;
};
