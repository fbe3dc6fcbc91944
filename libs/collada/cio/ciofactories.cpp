/*
 * Creates the concrete T classes behind the Cio interfaces, so callers need only the interface
 * header.
 */
#include "icio.h"
#include "tboneaccumulator.h"
#include "tdocument.h"
#include "tfigureaccumulator.h"
#include "tgeometryaccumulator.h"
#include "tgeometrysplitter.h"
#include "tmorphaccumulator.h"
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
    // The document comes back already holding one reference for the caller. The other factories
    // here return their new object without adding one.
    document->AddRef();
    return document;
}

ICioGeometrySplitter* CioCreateGeometrySplitter(ICioGeometry* geometry)
{
    return new TGeometrySplitter(geometry);
}

ICioFigureAccumulator* CioCreateFigureAccumulator(ICioDocument* document)
{
    return new TFigureAccumulator(document);
}

ICioBoneAccumulator* CioCreateBoneAccumulator(ICioDocument* document)
{
    return new TBoneAccumulator(document);
}

ICioMorphAccumulator* CioCreateMorphAccumulator(ICioDocument* document)
{
    return new TMorphAccumulator(document);
}
