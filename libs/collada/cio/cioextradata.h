#pragma once

#include "OxaCollada_export.h"

class FCDETechnique;
class FCDExtra;
class TExtraObject;

// The prototypes of the extra objects, by the kit class name of the entity
// that carries them; process-wide, each held with one reference until the
// process ends. A name keeps the first prototype entered under it.
OXACOLLADA_EXPORT void RegisterExtraPrototype(const char* className, TExtraObject* prototype);
// A clone of the prototype entered under the name (no references), or null.
OXACOLLADA_EXPORT TExtraObject* CreateExtraObject(const char* className);

// The "OXA" technique of the entity's "OXA" extra type, both made when missing.
OXACOLLADA_EXPORT FCDETechnique* CioOxaTechnique(FCDExtra* extra);
// Makes the object the plug-in object of the entity's "OXA" technique.
OXACOLLADA_EXPORT void CioAttachExtraObject(FCDExtra* extra, TExtraObject* object);
// The extra object of the entity's "OXA" technique, or null when it has none.
OXACOLLADA_EXPORT TExtraObject* CioFindExtraObject(FCDExtra* extra);

// The entity's extra object of class T when it has one; otherwise a new empty
// T made its extra object. The caller takes its own reference.
template <class T> T* CioFindOrAttachExtraObject(FCDExtra* extra)
{
    if (T* found = dynamic_cast<T*>(CioFindExtraObject(extra)))
        return found;
    T* made = new T;
    CioAttachExtraObject(extra, made);
    return made;
}
