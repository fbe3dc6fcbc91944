/*
 * Holds one replaceable force and owns an information extra, which it releases itself.
 */
#include "fcdforcefield.h"

#include "fcdextra.h"
#include "fcdforcetyped.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDForceField, FCDEntity)

FCDForceField::FCDForceField(FCDocument* document) : FCDEntity(document), m_information(new FCDExtra(document, this)) {}

FCDForceField::~FCDForceField()
{
    m_information->Release();
}

FCDForceTyped* FCDForceField::CreateForce(int type)
{
    // The new force is made before the old one is cleared, so CreateForce(5) returns null and
    // leaves the current force in place.
    FCDForceTyped* force = FCDForceTyped::Create(GetDocument(), type);
    if (force == nullptr)
        return nullptr;
    m_force.clear();
    SetDirtyFlag();
    return m_force.add(force);
}
