/*
 * Declares a reference that places an existing node under an owner, and gives read access to both
 * ends.
 */
#pragma once

#include "iciodeclarations.h"
#include "icioextra.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioNodeInstance : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioNodeInstance)
    virtual ICioNode* GetNode() = 0;
    virtual ICioDom* GetOwner() = 0;
};

OXACOLLADA_INTERFACE_END
