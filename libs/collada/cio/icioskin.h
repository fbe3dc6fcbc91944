/*
 * Declares a skin controller, which ties the vertices of a geometry or morph to joints by weights.
 * Joints are added with their inverse bind matrices, and the weights then refer to them by index,
 * so the order of the AddJoint calls matters.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciodom.h"

OXACOLLADA_INTERFACE_BEGIN

// Matrices are 16 floats in the kit's order.
class OXACOLLADA_EXPORT ICioSkin : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioSkin)
    virtual unsigned long SetGeometryTarget(ICioGeometry* geometry) = 0;
    virtual unsigned long SetMorphTarget(ICioMorph* morph) = 0;
    virtual unsigned long SetBindShapeMatrix(const float* matrix) = 0;
    virtual unsigned long AddJoint(const char* id, const float* inverseBindMatrix) = 0;
    // pairs holds a joint index and a weight index per influence. Influence counts of 2 and 1 for
    // two vertices call for three pairs, that is six ints.
    virtual unsigned long SetWeights(int vertexCount, const int* influenceCounts, int pairValueCount, const int* pairs,
                                     int weightCount, const float* weights) = 0;
    virtual unsigned long AddWeld(ICioNode* weldNode, ICioNode* targetNode) = 0;
    virtual int GetWeldCount() = 0;
    virtual void GetWeld(int index, ICioNode** weldNode, ICioNode** targetNode) = 0;
    virtual const char* GetId() = 0;
    virtual ICioGeometry* GetGeometryTarget() = 0;
    virtual ICioMorph* GetMorphTarget() = 0;
    virtual const float* GetBindShapeMatrix(float* matrix) = 0;
    virtual int GetJointCount() = 0;
    virtual const char* GetJoint(int index, float* inverseBindMatrix) = 0;
    virtual int GetIKChainCount() = 0;
    virtual unsigned long CreateIKChain(ICioPoserIKChain** chain) = 0;
    virtual ICioPoserIKChain* GetIKChain(int index) = 0;
    virtual int GetVertexCount() = 0;
    virtual int GetInfluenceCount(int vertex) = 0;
    // k counts the influences of this one vertex, from 0 to GetInfluenceCount(vertex) - 1.
    virtual void GetInfluence(int vertex, int k, int* joint, float* weight) = 0;
};

OXACOLLADA_INTERFACE_END
