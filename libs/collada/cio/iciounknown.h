#pragma once

#include "iciodeclarations.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioUnknown)
    ICioUnknown& operator=(const ICioUnknown&);

    // queryInterface: stores the part answering `name` (exact bytes) in *out
    // and returns what *out holds afterwards; takes no reference.
    virtual void* QueryInterface(const char* name, void** out) = 0;
    virtual void AddRef() = 0; // addRef
    virtual int Release() = 0; // release: the new count
};

OXACOLLADA_INTERFACE_END
