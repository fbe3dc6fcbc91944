/*
 * Base of the interfaces that stand for a piece of a document: each deals with a native object,
 * given by Attach or made by Create.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciounknown.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioDom : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioDom)
    virtual bool IsEqual(ICioDom* other) = 0;       // isEqual
    virtual void* GetNativeObject() = 0;            // getObject
    virtual unsigned long Create() = 0;             // createObject
    virtual unsigned long Attach(void* native) = 0; // attachObject
    // Not pure, unlike the operations around it, so an implementation may leave it out and inherit
    // this one.
    virtual unsigned long Resolve();
    virtual ICioDocument* GetDocument() = 0; // getDocument
};

OXACOLLADA_INTERFACE_END
