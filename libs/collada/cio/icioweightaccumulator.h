#pragma once

#include "iciodeclarations.h"
#include "iciounknown.h"

OXACOLLADA_INTERFACE_BEGIN

// Weights in the layout of <vertex_weights>: per vertex an influence count,
// per influence a (joint index, weight index) pair, and the weights.
class OXACOLLADA_EXPORT ICioWeightAccumulator : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioWeightAccumulator)
    virtual bool Build(ICioFigureAccumulator* figure, ICioGeometryAccumulator* geometry) = 0;
    virtual int AddJoint(ICioNode* node) = 0;
    virtual bool Append(ICioWeightAccumulator* other) = 0;
    virtual bool WriteToSkin(ICioSkin* skin, ICioPoserRig* rig) = 0;
    virtual int GetVertexCount() = 0;
    virtual const int* GetInfluenceCounts() = 0;
    virtual int GetPairCount() = 0;
    virtual const int* GetPairs() = 0;
    virtual int GetWeightCount() = 0;
    virtual const float* GetWeights() = 0;
    virtual int GetJointCount() = 0;
    virtual ICioNode* GetJoint(int index) = 0;
    // As WriteToSkin, with each joint bound where its node stands: the
    // inverse of the node's world matrix after the root centre, for a
    // geometry that holds the figure as posed, less the root centre.
    virtual bool WriteToSkinAtPose(ICioSkin* skin, ICioPoserRig* rig) = 0;
};

OXACOLLADA_INTERFACE_END
