/*
 * Holds three scale factors as one animatable value and offers them as a plain vector, as an
 * animatable object or as a matrix. All of these read the same member, so they cannot disagree.
 */
#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdtransform.h"
#include "fcollada_export.h"

// A scale along the three axes.
class FCOLLADA_EXPORT FCDTScale : public FCDTransform {
    FU_DECLARE_OBJECT_TYPE(FCDTScale)
public:
    // Starts at one on each axis, since a default scale must leave sizes unchanged.
    FCDTScale(FCDocument* document, FCDSceneNode* parent)
        : FCDTransform(document, parent), m_value(this, FMVector3(1.0f, 1.0f, 1.0f))
    {
    }

    Type GetType() const override { return SCALE; }
    const FMVector3& GetScale() const { return m_value.Get(); }
    void SetScale(const FMVector3& value) { m_value.Set(value); }
    // Gives write access to the stored value itself, not to a copy.
    FCDParameterAnimatableVector3& GetValue() { return m_value; }

    FMMatrix44 ToMatrix() const override;
    FCDParameterAnimatable& GetAnimatedParameter() override { return m_value; }

private:
    FCDParameterAnimatableVector3 m_value;
};
