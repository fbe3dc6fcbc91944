#pragma once

#include "iciodeclarations.h"
#include "iciodom.h"

OXACOLLADA_INTERFACE_BEGIN

// A node or material with an id, a name, named properties and custom settings.
class OXACOLLADA_EXPORT ICioPropertyHolder : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioPropertyHolder)
    virtual const char* GetId() = 0;
    virtual const char* GetName() = 0;
    virtual unsigned long SetName(const char* name) = 0;
    virtual unsigned long CreateProperty(const char* name, ICioProperty** out) = 0;
    virtual int GetPropertyCount() = 0;
    virtual ICioProperty* GetProperty(int index) = 0;
    virtual int FindProperty(const char* name) = 0;
    virtual ICioCustomSettings* GetCustomSettings() = 0;
};

OXACOLLADA_INTERFACE_END
