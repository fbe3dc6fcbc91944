#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdtransform.h"
#include "fcollada_export.h"
#include "futrackedptr.h"

// Turns the node so that its -Z axis points at a target node's world
// position (its Y axis leaning towards the frame's Y), then rolls it about
// that axis by the roll in degrees. Without a target it does nothing.
class FCOLLADA_EXPORT FCDTAim : public FCDTransform {
    FU_DECLARE_OBJECT_TYPE(FCDTAim)
public:
    FCDTAim(FCDocument* document, FCDSceneNode* parent) : FCDTransform(document, parent), m_roll(this) {}

    Type GetType() const override { return AIM; }
    FCDSceneNode* GetTargetNode() const { return m_target; }
    void SetTargetNode(FCDSceneNode* target);
    FCDParameterAnimatableFloat& GetRoll() { return m_roll; }

    FMMatrix44 ToMatrix() const override;
    FCDParameterAnimatable& GetAnimatedParameter() override { return m_roll; }

private:
    FUTrackedPtr<FCDSceneNode> m_target;
    FCDParameterAnimatableFloat m_roll;
};
