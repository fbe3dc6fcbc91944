/*
 * A named list of polygon indices: AddPolygon puts one in, and GetPolygonCount bounds the index
 * that GetPolygon takes.
 */
#pragma once

#include "iciodeclarations.h"
#include "icioextra.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioFacetGroup : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioFacetGroup)
    virtual unsigned long AddPolygon(int polygon) = 0;
    virtual const char* GetName() = 0;
    virtual int GetPolygonCount() = 0;
    virtual int GetPolygon(int index) = 0;
};

OXACOLLADA_INTERFACE_END
