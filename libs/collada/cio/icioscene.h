/*
 * Declares a scene as the list of its root nodes. Deeper nodes are made and removed through
 * ICioNode, while CreateNode and RemoveRootNode work on the top level.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciodom.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioScene : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioScene)
    virtual unsigned long CreateNode(const char* id, ICioNode** out) = 0;
    virtual bool RemoveRootNode(ICioNode** node) = 0;
    virtual const char* GetId() = 0;
    virtual int GetRootNodeCount() = 0;
    virtual ICioNode* GetRootNode(int index) = 0;
    virtual ICioNode* FindNode(const char* id) = 0;
};

OXACOLLADA_INTERFACE_END
