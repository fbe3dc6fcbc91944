/*
 * Registers the cylinder's object type and hands the document to its round-shape base.
 */
#include "fcdgeometrycylinder.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryCylinder, FCDGeometryAnalytical)

FCDGeometryCylinder::FCDGeometryCylinder(FCDocument* document) : FCDGeometryRoundShape(document) {}
