#pragma once

#include "iciodeclarations.h"
#include "iciounknown.h"

OXACOLLADA_INTERFACE_BEGIN

// The morph targets of one mesh as sparse vertex deltas, merged mesh by mesh
// and written into a morph controller. Not exported: only the factory is.
// Methods: 1 relative sparse targets, any other value complete targets.
class ICioMorphAccumulator : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioMorphAccumulator)
    virtual unsigned long SetMethod(int method) = 0; // setSparse
    virtual unsigned long AddTarget(const char* id, const char* name, ICioMorphTarget** target, float weight,
                                    int vertexCount) = 0;
    virtual unsigned long SetVertexCount(int count) = 0;
    virtual bool Append(ICioMorphAccumulator* other) = 0;
    virtual int GetVertexCount() = 0;
    virtual int GetTargetCount() = 0;
    virtual ICioMorphTarget* GetTarget(int index) = 0;
    virtual float GetTargetWeight(int index) = 0;
    virtual int GetTargetVertexCount(int index) = 0;
    virtual bool WriteTo(ICioMorph* morph) = 0;
    virtual const char* GetMappedName(const char* key) = 0; // findTargetName
    virtual bool GetCombineByName() = 0;
    virtual void SetCombineByName(bool combine) = 0; // setCombine
};

OXACOLLADA_INTERFACE_END
