#pragma once

#include <cstddef>
#include <vector>

#include "fcdparameteranimatablet.h"
#include "fcdtransform.h"
#include "fcollada_export.h"
#include "futrackedptr.h"

// Moves the node along the polyline through its target nodes' world
// positions, to the point at "percent along" (0 the first, 1 the last
// target) of its length. The weights are kept with the targets for writers;
// they do not bend the path. Without targets it does nothing.
class FCOLLADA_EXPORT FCDTPath : public FCDTransform {
    FU_DECLARE_OBJECT_TYPE(FCDTPath)
public:
    FCDTPath(FCDocument* document, FCDSceneNode* parent) : FCDTransform(document, parent), m_percent(this) {}

    Type GetType() const override { return PATH; }
    size_t GetTargetCount() const { return m_targets.size(); }
    // Null for a target that was released.
    FCDSceneNode* GetTargetNode(size_t index) const { return index < m_targets.size() ? m_targets[index].get() : nullptr; }
    float GetWeight(size_t index) const { return index < m_weights.size() ? m_weights[index] : 0.0f; }
    void AddTarget(FCDSceneNode* target, float weight);
    FCDParameterAnimatableFloat& GetPercentAlong() { return m_percent; }

    FMMatrix44 ToMatrix() const override;
    FCDParameterAnimatable& GetAnimatedParameter() override { return m_percent; }

private:
    std::vector<FUTrackedPtr<FCDSceneNode>> m_targets;
    std::vector<float> m_weights;
    FCDParameterAnimatableFloat m_percent;
};
