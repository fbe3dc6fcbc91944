/*
 * Line primitives of a geometry: they carry one material symbol and lead back to the geometry
 * through GetGeometry.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciodom.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioLines : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioLines)
    virtual unsigned long SetMaterial(const char* symbol) = 0;
    virtual const char* GetMaterial() = 0;
    virtual ICioGeometry* GetGeometry() = 0;
};

OXACOLLADA_INTERFACE_END
