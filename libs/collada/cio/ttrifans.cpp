/*
 * Fixes the shared primitive list to the kit's triangle fan type.
 */
#include "ttrifans.h"

TTriFans::TTriFans(ICioGeometry* owner) : TSimplePrimitiveList(owner, FCDGeometryPolygons::TRIANGLE_FANS, "ICioTriFans") {}
