/*
 * Declares an inverse kinematics chain held by a skin: an indexed list of nodes with a weight
 * each, a goal node, a label and an active flag.
 */
#pragma once

#include "iciodeclarations.h"
#include "icioextra.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioPoserIKChain : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioPoserIKChain)
    virtual ICioSkin* GetOwner() = 0;
    virtual void SetOwner(ICioSkin* owner) = 0;
    virtual bool IsActive() = 0;
    virtual unsigned long SetActive(bool active) = 0;
    virtual const char* GetLabel() = 0;
    virtual unsigned long SetLabel(const char* label) = 0;
    virtual int GetLinkCount() = 0;
    virtual ICioNode* GetLink(int index) = 0;
    virtual unsigned long AddLink(ICioNode* node, float weight) = 0;
    /* Links are addressed by position, so read GetLinkCount again after a removal before using an
       index kept from earlier. */
    virtual unsigned long RemoveLink(int index) = 0;
    virtual unsigned long ClearLinks() = 0;
    virtual float GetWeight(int index) = 0;
    virtual unsigned long SetWeight(int index, float weight) = 0;
    virtual ICioNode* GetGoal() = 0;
    virtual unsigned long SetGoal(ICioNode* goal) = 0;
};

OXACOLLADA_INTERFACE_END
