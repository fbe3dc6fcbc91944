/*
 * Declares the placement of a morph controller under an owner: it refers to one ICioMorph, binds
 * materials to symbols and carries a name. The owner comes back as ICioUnknown because it can be
 * of two types, so query it before use.
 */
#pragma once

#include "iciodeclarations.h"
#include "icioextra.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioMorphInstance : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioMorphInstance)
    virtual unsigned long SetMorph(ICioMorph* morph) = 0;
    virtual unsigned long BindMaterial(ICioMaterial* material, const char* symbol) = 0;
    virtual ICioMorph* GetMorph() = 0;
    OXACOLLADA_MATERIAL_BINDING_ACCESSORS(= 0)
    virtual ICioUnknown* GetOwner() = 0; // the node or rig
    virtual unsigned long SetName(const char* name) = 0;
    virtual const char* GetName() = 0;
};

OXACOLLADA_INTERFACE_END
