/*
 * Turns a kind code into a new force of the matching class, which the caller owns.
 */
#include "fcdforcetyped.h"

#include "fcdforcedeflector.h"
#include "fcdforcedrag.h"
#include "fcdforcegravity.h"
#include "fcdforcepbomb.h"
#include "fcdforcewind.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDForceTyped, FCDObject)

FCDForceTyped* FCDForceTyped::Create(FCDocument* document, int type)
{
    // The code is a plain int, so values outside the enum, such as 5 or -1, can arrive and give
    // null.
    switch (type) {
    case DEFLECTOR:
        return new FCDForceDeflector(document);
    case DRAG:
        return new FCDForceDrag(document);
    case GRAVITY:
        return new FCDForceGravity(document);
    case PBOMB:
        return new FCDForcePBomb(document);
    case WIND:
        return new FCDForceWind(document);
    default:
        return nullptr;
    }
}
