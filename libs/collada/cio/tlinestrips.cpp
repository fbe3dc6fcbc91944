/*
 * Sets up the shared primitive list with the kit's LINE_STRIPS type.
 */
#include "tlinestrips.h"

TLineStrips::TLineStrips(ICioGeometry* owner) : TSimplePrimitiveList(owner, FCDGeometryPolygons::LINE_STRIPS, "ICioLineStrips") {}
