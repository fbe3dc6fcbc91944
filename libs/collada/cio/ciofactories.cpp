#include "icio.h"
#include "tdocument.h"
#include "tgeometryaccumulator.h"
#include "tgeometrysplitter.h"
#include "tpolygon.h"

ICioPolygon* CioCreatePolygon()
{
    return new TPolygon;
}

ICioGeometryAccumulator* CioCreateGeometryAccumulator()
{
    return new TGeometryAccumulator;
}

ICioDocument* CioCreateDocument()
{
    ICioDocument* document = new TDocument;
    document->AddRef();
    return document;
}

ICioGeometrySplitter* CioCreateGeometrySplitter(ICioGeometry* geometry)
{
    return new TGeometrySplitter(geometry);
}
