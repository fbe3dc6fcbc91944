/*
 * Sets up the shared primitive list with the kit's LINES type.
 */
#include "tlines.h"

TLines::TLines(ICioGeometry* owner) : TSimplePrimitiveList(owner, FCDGeometryPolygons::LINES, "ICioLines") {}
