/*
 * Places a geometry under a parent and binds materials to it. Each binding pairs a material with a
 * symbol, the name by which COLLADA primitives refer to their material, so instances of one
 * geometry can look different.
 */
#pragma once

#include "iciodeclarations.h"
#include "icioextra.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioGeometryInstance : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioGeometryInstance)
    virtual unsigned long SetGeometry(ICioGeometry* geometry) = 0;
    virtual unsigned long AddMaterialBinding(ICioMaterial* material, const char* symbol) = 0;
    virtual unsigned long SetName(const char* name) = 0;
    virtual ICioGeometry* GetGeometry() = 0;
    OXACOLLADA_MATERIAL_BINDING_ACCESSORS(= 0)
    virtual ICioDom* GetParent() = 0;
    virtual const char* GetName() = 0;
};

OXACOLLADA_INTERFACE_END
