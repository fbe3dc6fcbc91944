#pragma once

#include "iciodeclarations.h"
#include "iciounknown.h"

OXACOLLADA_INTERFACE_BEGIN

// Kinds: 0 translation, 1 rotation, 2 scale, 3 matrix. The setters of the
// four kinds give no result; callers ignore it.
class OXACOLLADA_EXPORT ICioTransform : public ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioTransform)
    virtual int GetKind() = 0;
    virtual ICioAnimatedParameter* GetAnimatedParameter() = 0;
};

OXACOLLADA_INTERFACE_END
