/*
 * Declares the placement of a skin on a node, with its material bindings and skeleton roots.
 * UpdateJoints refreshes the joints that GetJoint returns, so call it after changing the roots or
 * the skin.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciodom.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioSkinInstance : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioSkinInstance)
    virtual unsigned long SetSkin(ICioSkin* skin) = 0;
    virtual unsigned long BindMaterial(ICioMaterial* material, const char* symbol) = 0;
    virtual ICioSkin* GetSkin() = 0;
    OXACOLLADA_MATERIAL_BINDING_ACCESSORS(= 0)
    virtual ICioNode* GetNode() = 0;
    virtual unsigned long AddSkeletonRoot(ICioNode* node) = 0;
    virtual bool RemoveSkeletonRoot(ICioNode* node) = 0;
    virtual int UpdateJoints() = 0;
    virtual ICioNode* GetJoint(int index) = 0;
};

OXACOLLADA_INTERFACE_END
