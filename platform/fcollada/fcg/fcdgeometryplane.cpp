/*
 * Registers the plane's object type and hands the document to its base.
 */
#include "fcdgeometryplane.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryPlane, FCDGeometryAnalytical)

FCDGeometryPlane::FCDGeometryPlane(FCDocument* document) : FCDGeometryAnalytical(document) {}
