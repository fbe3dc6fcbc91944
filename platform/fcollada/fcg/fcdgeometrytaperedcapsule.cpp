/*
 * Ties the tapered capsule's object type to FCDGeometryCapsule, its direct base.
 */
#include "fcdgeometrytaperedcapsule.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryTaperedCapsule, FCDGeometryCapsule)

FCDGeometryTaperedCapsule::FCDGeometryTaperedCapsule(FCDocument* document) : FCDGeometryCapsule(document) {}
