/*
 * A source of single ints, set as an array or added one by one. Unlike the float sources it is
 * also an ICioExtra, so it has WriteExtra and ReadExtra.
 */
#pragma once

#include "iciodeclarations.h"
#include "icioextra.h"
#include "iciosource.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioIntSource : public virtual ICioSource, public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioIntSource)
    virtual unsigned long SetData(int count, const int* values) = 0;
    virtual int AddValue(int value) = 0;
    virtual int GetCount() = 0;
    virtual int GetValue(int index) = 0;
    virtual const int* GetData() = 0;
};

OXACOLLADA_INTERFACE_END
