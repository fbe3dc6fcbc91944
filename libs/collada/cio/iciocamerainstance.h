/*
 * Ties a camera to a node: the camera can be set and read, the owning node only read.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciodom.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioCameraInstance : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioCameraInstance)
    virtual unsigned long SetCamera(ICioCamera* camera) = 0;
    virtual ICioCamera* GetCamera() = 0;
    virtual ICioNode* GetOwner() = 0;
};

OXACOLLADA_INTERFACE_END
