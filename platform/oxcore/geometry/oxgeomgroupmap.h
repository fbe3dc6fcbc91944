#pragma once

#include "oxgroupmap.h"

class OxGeometry;

// The groups a geometry stores: each facet is named after the first face
// group of the mesh that holds it (empty when none does or the geometry has
// no facets).
class OXCORE_EXPORT OxGeomGroupMap : public OxGroupMap {
public:
    explicit OxGeomGroupMap(const OxGeometry* geometry);
};
