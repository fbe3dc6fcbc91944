/*
 * A source of float triples, filled in bulk by SetData or one triple at a time by AddValue, and
 * read by index or as one array.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciosource.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioFloat3Source : public virtual ICioSource {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioFloat3Source)
    virtual unsigned long SetData(int count, const float* values) = 0;
    virtual int AddValue(float x, float y, float z) = 0;
    virtual int GetCount() = 0;
    virtual void GetValue(int index, float* x, float* y, float* z) = 0;
    virtual const float* GetData() = 0;
};

OXACOLLADA_INTERFACE_END
