/*
 * Registers the capsule's object type and hands the document to its round-shape base.
 */
#include "fcdgeometrycapsule.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryCapsule, FCDGeometryAnalytical)

FCDGeometryCapsule::FCDGeometryCapsule(FCDocument* document) : FCDGeometryRoundShape(document) {}
