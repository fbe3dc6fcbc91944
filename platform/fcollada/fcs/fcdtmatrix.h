/*
 * Wraps one matrix value, which serves both as the transform's result and as the value animation
 * curves drive.
 */
#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdtransform.h"
#include "fcollada_export.h"

// A whole matrix.
class FCOLLADA_EXPORT FCDTMatrix : public FCDTransform {
    FU_DECLARE_OBJECT_TYPE(FCDTMatrix)
public:
    // Starts as the identity, which leaves the node's product unchanged until a matrix is set.
    FCDTMatrix(FCDocument* document, FCDSceneNode* parent) : FCDTransform(document, parent), m_value(this, FMMatrix44()) {}

    Type GetType() const override { return MATRIX; }
    const FMMatrix44& GetTransform() const { return m_value.Get(); }
    void SetTransform(const FMMatrix44& value) { m_value.Set(value); }
    FCDParameterAnimatableMatrix44& GetValue() { return m_value; }

    FMMatrix44 ToMatrix() const override;
    FCDParameterAnimatable& GetAnimatedParameter() override { return m_value; }

private:
    FCDParameterAnimatableMatrix44 m_value;
};
