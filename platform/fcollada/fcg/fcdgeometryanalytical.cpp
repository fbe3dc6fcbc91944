/*
 * Turns a shape kind into a new object of the matching class, so that callers can work through the
 * shared base alone.
 */
#include "fcdgeometryanalytical.h"

#include "fcdgeometrybox.h"
#include "fcdgeometryplane.h"
#include "fcdgeometrysphere.h"
#include "fcdgeometrytaperedcapsule.h"
#include "fcdgeometrytaperedcylinder.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryAnalytical, FCDObject)

FCDGeometryAnalytical* FCDGeometryAnalytical::Create(FCDocument* document, Type type)
{
    switch (type) {
    case BOX:
        return new FCDGeometryBox(document);
    case PLANE:
        return new FCDGeometryPlane(document);
    case SPHERE:
        return new FCDGeometrySphere(document);
    case CYLINDER:
        return new FCDGeometryCylinder(document);
    case CAPSULE:
        return new FCDGeometryCapsule(document);
    case TAPERED_CYLINDER:
        return new FCDGeometryTaperedCylinder(document);
    case TAPERED_CAPSULE:
        return new FCDGeometryTaperedCapsule(document);
    }
    // Type has a fixed underlying type, so a value such as 7 can arrive here; it matches no case
    // and yields null.
    return nullptr;
}
