/*
 * Turns an orientation code into a new object: 1 gives an FCDSphereOriented, 2 an
 * FCDEmitterOriented, and other codes give null.
 */
#include "fcdemitterobject.h"

#include "fcdemitteroriented.h"
#include "fcdsphereoriented.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEmitterObject, FCDObject)

FCDEmitterObject* FCDEmitterObject::Create(FCDocument* document, int type)
{
    switch (type) {
    case SPHERE:
        return new FCDSphereOriented(document);
    case MATCH_EMITTER:
        return new FCDEmitterOriented(document);
    default:
        return nullptr;
    }
}
