/*
 * Ties the sphere's object type to FCDGeometryAnalytical and passes the document on.
 */
#include "fcdgeometrysphere.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometrySphere, FCDGeometryAnalytical)

FCDGeometrySphere::FCDGeometrySphere(FCDocument* document) : FCDGeometryAnalytical(document) {}
