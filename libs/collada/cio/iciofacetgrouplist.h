/*
 * Holds facet groups by index: FindOrAddFacetGroup turns a name into the group number that the two
 * add operations take.
 */
#pragma once

#include "iciodeclarations.h"
#include "icioextra.h"

OXACOLLADA_INTERFACE_BEGIN

// The only interface whose ICioExtra base is not virtual.
class OXACOLLADA_EXPORT ICioFacetGroupList : public ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioFacetGroupList)
    virtual int FindOrAddFacetGroup(const char* name) = 0;
    virtual unsigned long AddPolygonToFacetGroup(int group, int polygon) = 0;
    // Takes the polygon numbers as an array, in place of one AddPolygonToFacetGroup call for each.
    virtual unsigned long AddPolygonsToFacetGroup(int group, int count, const int* polygons) = 0;
    virtual int GetCount() = 0;
    virtual ICioFacetGroup* GetFacetGroup(int index) = 0;
};

OXACOLLADA_INTERFACE_END
