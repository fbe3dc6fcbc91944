/*
 * Adds to a document object a pair of operations that write it under an FCDENode and read it from
 * one.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciodom.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioExtra : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioExtra)
    virtual unsigned long WriteExtra(FCDENode* parent) = 0; // writeExtra
    virtual unsigned long ReadExtra(FCDENode* node) = 0;    // readExtra
};

OXACOLLADA_INTERFACE_END
