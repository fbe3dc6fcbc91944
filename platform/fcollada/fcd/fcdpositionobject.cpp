/*
 * Turns a numeric kind code into a new emission shape. The unused code 3 falls to the default and
 * gives null, as does a code out of range.
 */
#include "fcdpositionobject.h"

#include "fcdboxposition.h"
#include "fcdmeshposition.h"
#include "fcdsphereposition.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDPositionObject, FCDObject)

FCDPositionObject* FCDPositionObject::Create(FCDocument* document, int type)
{
    switch (type) {
    case AREA:
        return new FCDAreaPosition(document);
    case BOX:
        return new FCDBoxPosition(document);
    case SPHERE:
        return new FCDSpherePosition(document);
    case MESH:
        return new FCDMeshPosition(document);
    default:
        return nullptr;
    }
}
