/*
 * Ties the tapered cylinder's object type to FCDGeometryCylinder, its direct base.
 */
#include "fcdgeometrytaperedcylinder.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryTaperedCylinder, FCDGeometryCylinder)

FCDGeometryTaperedCylinder::FCDGeometryTaperedCylinder(FCDocument* document) : FCDGeometryCylinder(document) {}
