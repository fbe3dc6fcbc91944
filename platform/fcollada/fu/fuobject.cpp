/*
 * Gives the root class its parentless type record and deletes released objects.
 */
#include "fuobject.h"

const FUObjectType& FUObject::GetClassType()
{
    static const FUObjectType type("FUObject");
    return type;
}

void FUObject::Release()
{
    delete this;
}
