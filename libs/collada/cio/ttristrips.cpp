/*
 * Fixes the shared primitive list to the kit's triangle strip type.
 */
#include "ttristrips.h"

TTriStrips::TTriStrips(ICioGeometry* owner) : TSimplePrimitiveList(owner, FCDGeometryPolygons::TRIANGLE_STRIPS, "ICioTriStrips")
{
}
