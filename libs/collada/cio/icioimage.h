/*
 * Stands for one image of a document: its file name can be set and read, its id only read.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciodom.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioImage : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioImage)
    virtual unsigned long SetFileName(const char* path) = 0;
    virtual const char* GetId() = 0;
    virtual const char* GetFileName() = 0;
};

OXACOLLADA_INTERFACE_END
