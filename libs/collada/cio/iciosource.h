/*
 * Declares what data sources have in common: a name, a type code and a stride.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciodom.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioSource : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioSource)
    virtual const char* GetName() = 0;
    virtual int GetType() = 0;
    virtual int GetStride() = 0;
};

OXACOLLADA_INTERFACE_END
