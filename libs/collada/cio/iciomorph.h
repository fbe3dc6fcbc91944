/*
 * Declares the abstract morph controller: one base geometry and two lists of weighted targets.
 * Complete targets go in through AddTarget, sparse ones through AddSparseTarget, and each list has
 * its own count, getters and weight setter. An index is therefore only meaningful together with
 * the list it was taken from.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciodom.h"

OXACOLLADA_INTERFACE_BEGIN

// Methods: 0 normalized, 1 relative.
class OXACOLLADA_EXPORT ICioMorph : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioMorph)
    virtual unsigned long SetMethod(int method) = 0;
    virtual unsigned long SetBase(ICioGeometry* base) = 0;
    virtual unsigned long AddTarget(ICioGeometry* geometry, float weight) = 0;
    // indices is a pointer to a pointer, unlike the plain geometry pointer, so the call can change
    // the caller's source pointer. vertexCount is kept apart from the indices and has its own
    // getter, GetSparseTargetVertexCount.
    virtual unsigned long AddSparseTarget(ICioGeometry* geometry, const char* indicesName, ICioIntSource** indices, float weight,
                                          int vertexCount) = 0;
    virtual unsigned long SetTargetWeight(int index, float weight) = 0;
    virtual bool GetTargetWeightAnimation(int index, ICioAnimatedParameter** parameter) = 0;
    virtual unsigned long SetSparseTargetWeight(int index, float weight) = 0;
    virtual const char* GetId() = 0;
    virtual int GetMethod() = 0;
    virtual ICioGeometry* GetBase() = 0;
    virtual int GetTargetCount() = 0;
    virtual ICioGeometry* GetTarget(int index) = 0;
    virtual float GetTargetWeight(int index) = 0;
    virtual int GetSparseTargetCount() = 0;
    virtual ICioGeometry* GetSparseTarget(int index) = 0;
    virtual ICioIntSource* GetSparseTargetIndices(int index) = 0;
    virtual float GetSparseTargetWeight(int index) = 0;
    virtual int GetSparseTargetVertexCount(int index) = 0;
    // Whether the file's base is a skin (or a chain of controllers ending in
    // one): GetBase is then the skin's geometry, without the skin's binding.
    virtual bool IsOverSkin() = 0;
};

OXACOLLADA_INTERFACE_END
