/*
 * Creates the warpen nodes from document nodes, filling in just the zone's spline, whose points
 * come from the node's key pairs.
 */
#include "oxcolladadeformerimport.h"

#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenzone.h"

#include <cmath>

OxNode* OxColladaDeformerImport::createWarpenZone(ICioNode* node)
{
    auto* zone = new OxWarpenZone;
    const int keys = node->GetDeformerZonePairCount();
    // Without keys the zone keeps the spline it was constructed with; otherwise the document's
    // readable, finite keys replace it.
    if (keys <= 0)
        return zone;
    OxNaturalSpline& spline = zone->getSpline();
    spline.clear();
    for (int i = 0; i < keys; ++i) {
        float x = 0, y = 0;
        if (node->GetDeformerZonePair(i, &x, &y) == CIO_OK && std::isfinite(x) && std::isfinite(y))
            spline.insertPoint(x, y);
    }
    return zone;
}

OxNode* OxColladaDeformerImport::createWarpenBase(ICioNode*)
{
    return new OxWarpenBase;
}

OxNode* OxColladaDeformerImport::createWarpen(ICioNode*)
{
    return new OxWarpen;
}
