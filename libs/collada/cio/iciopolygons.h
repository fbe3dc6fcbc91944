/*
 * Declares a set of polygons of one geometry that share a material symbol. Polygons are added
 * singly or all at once, and facet groups then refer to them by polygon index.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciodom.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioPolygons : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioPolygons)
    virtual unsigned long SetMaterial(const char* symbol) = 0;
    virtual unsigned long AddPolygon(int cornerCount, const int* corners) = 0;
    virtual int AddFacetGroup(const char* name) = 0;
    virtual unsigned long AddPolygonToFacetGroup(int group, int polygon) = 0;
    virtual unsigned long AddPolygonsToFacetGroup(int group, int count, const int* polygons) = 0;
    virtual const char* GetMaterial() = 0;
    virtual ICioFacetGroupList* GetFacetGroupList() = 0;
    virtual int GetPolygonCount() = 0;
    virtual unsigned long GetPolygon(int index, ICioPolygon** polygon) = 0;
    virtual void ReleasePolygons() = 0;
    virtual ICioGeometry* GetGeometry() = 0;
    /* cornerCounts has count entries, and corners holds the polygons one after another. A triangle
       followed by a quad has count 2 and corner counts 3 and 4, seven corners in all. */
    virtual unsigned long SetPolygons(int count, const int* cornerCounts, int cornerTotal, const int* corners) = 0;
    virtual int GetPolygonCorners(int index, const int** corners) = 0;
};

OXACOLLADA_INTERFACE_END
