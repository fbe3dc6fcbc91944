#include "icio.h"
#include "tgeometryaccumulator.h"
#include "tpolygon.h"

ICioPolygon* CioCreatePolygon()
{
    return new TPolygon;
}

ICioGeometryAccumulator* CioCreateGeometryAccumulator()
{
    return new TGeometryAccumulator;
}
