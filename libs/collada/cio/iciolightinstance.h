/*
 * Ties a light to a node: the light can be set and read, the owning node only read.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciodom.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioLightInstance : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioLightInstance)
    virtual unsigned long SetLight(ICioLight* light) = 0;
    virtual ICioLight* GetLight() = 0;
    virtual ICioNode* GetOwner() = 0;
};

OXACOLLADA_INTERFACE_END
