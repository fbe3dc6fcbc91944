/*
 * A source of float pairs, filled in bulk by SetData or pair by pair by AddValue, and read by
 * index or as one array.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciosource.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioFloat2Source : public virtual ICioSource {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioFloat2Source)
    virtual unsigned long SetData(int count, const float* values) = 0;
    virtual int AddValue(float u, float v) = 0;
    virtual int GetCount() = 0;
    virtual void GetValue(int index, float* u, float* v) = 0;
    virtual const float* GetData() = 0;
};

OXACOLLADA_INTERFACE_END
