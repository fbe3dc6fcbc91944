#pragma once

#include "iciodeclarations.h"
#include "iciounknown.h"

OXACOLLADA_INTERFACE_BEGIN

// One bone of a skinned figure: its node, its piece of the mesh and its
// morphs, and per vertex the figure-geometry index and the common-space position.
class OXACOLLADA_EXPORT ICioBoneAccumulator : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioBoneAccumulator)
    virtual void SetNode(ICioNode* node) = 0;
    virtual void AddMaterial(ICioMaterial* material, const char* symbol) = 0;
    virtual void SetMerged(bool merged) = 0;
    virtual void AddVertexIndex(int index) = 0;
    virtual void SetVertexIndices(int count, const int* indices) = 0;
    virtual ICioGeometryAccumulator* GetGeometryAccumulator() = 0;
    virtual ICioMorphAccumulator* GetMorphAccumulator() = 0;
    virtual ICioNode* GetNode() = 0;
    virtual int GetMaterialCount() = 0;
    virtual ICioMaterial* GetMaterial(int index) = 0;
    virtual const char* GetMaterialSymbol(int index) = 0;
    virtual bool IsMerged() = 0;
    virtual int GetVertexIndexCount() = 0;
    virtual const int* GetVertexIndices() = 0;
    virtual int GetVertexIndex(int index) = 0;
    virtual void SetVertexPositions(int count, const float* xyz) = 0; // setWeldPositions
    virtual int GetVertexPositionCount() = 0;
    virtual const float* GetVertexPositions() = 0;
};

OXACOLLADA_INTERFACE_END
