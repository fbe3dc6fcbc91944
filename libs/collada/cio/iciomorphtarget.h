/*
 * Declares one morph target as a sparse list of vertex offsets plus the keys of its weight. Deltas
 * are gathered first, singly or in arrays, and then written to a geometry by WriteSparse, which
 * also fills an index source, or by WriteComplete, which takes the base geometry as well.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciounknown.h"

OXACOLLADA_INTERFACE_BEGIN

// A weight key: interpolation, input, output and five further values in the
// form ICioAnimationCurve::AddKey takes them.
class OXACOLLADA_EXPORT ICioMorphTarget : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioMorphTarget)
    virtual bool AddDelta(int vertexIndex, float x, float y, float z) = 0;
    virtual bool SetDeltas(int count, const int* indices, const float* xyz) = 0;
    virtual bool AddDeltas(int count, const int* indices, const float* xyz, int offset) = 0;
    virtual const char* GetId() = 0;
    virtual bool HasDeltas() = 0;
    virtual int GetDeltaCount() = 0;
    virtual const float* GetDeltaPositions() = 0;
    virtual const int* GetDeltaIndices() = 0;
    virtual bool WriteSparse(ICioGeometry* geometry, ICioIntSource* indices) = 0;
    virtual bool WriteComplete(ICioGeometry* geometry, ICioGeometry* base) = 0;
    virtual const char* GetName() = 0;
    virtual int GetKeyCount() = 0;
    // extra points to the five further values of a key, so an array passed here needs five floats.
    virtual void SetKey(int index, int interpolation, float input, float output, const float* extra) = 0;
    virtual void AddKey(int interpolation, float input, float output, const float* extra) = 0;
    // The outputs mirror the arguments of SetKey; extra needs room for five floats, while the
    // others take one value each.
    virtual bool GetKey(int index, int* interpolation, float* input, float* output, float* extra) = 0;
};

OXACOLLADA_INTERFACE_END
