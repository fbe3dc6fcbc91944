#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdtransform.h"
#include "fcollada_export.h"

// Places the node at the eye looking at the target: its -Z axis points at the target and its Y axis leans towards up.
class FCOLLADA_EXPORT FCDTLookAt : public FCDTransform {
    FU_DECLARE_OBJECT_TYPE(FCDTLookAt)
public:
    FCDTLookAt(FCDocument* document, FCDSceneNode* parent) : FCDTransform(document, parent), m_value(this, FMLookAt()) {}

    Type GetType() const override { return LOOKAT; }
    const FMLookAt& GetLookAt() const { return m_value.Get(); }
    void SetLookAt(const FMLookAt& value) { m_value.Set(value); }
    FCDParameterAnimatableT<FMLookAt>& GetValue() { return m_value; }

    FMMatrix44 ToMatrix() const override;
    FCDParameterAnimatable& GetAnimatedParameter() override { return m_value; }

private:
    FCDParameterAnimatableT<FMLookAt> m_value;
};
