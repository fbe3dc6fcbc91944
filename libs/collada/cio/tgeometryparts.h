#pragma once

#include "icio.h"
#include "tinstalledparts.h"

// Makes the wrappers of a geometry's sources and primitive sets for the
// geometries and documents of the library, each with count 0. One maker is
// installed for the whole library, the library's own from the start; without
// one, no wrapper is made and the callers answer as for a part that could not
// be made.
class TGeometryParts : public TInstalledParts<TGeometryParts> {
public:
    TGeometryParts() = default;
    TGeometryParts(const TGeometryParts&) = delete;
    TGeometryParts& operator=(const TGeometryParts&) = delete;
    virtual ~TGeometryParts() = default;

    // semantic: 0 position, 2 normal, or the semantic of a loaded source.
    virtual ICioFloat3Source* MakeFloat3Source(const char* name, ICioDom* owner, FCDGeometryMesh* mesh, int semantic) = 0;
    virtual ICioFloat2Source* MakeFloat2Source(const char* name, ICioDom* owner, FCDGeometryMesh* mesh) = 0;
    virtual ICioLines* MakeLines(ICioGeometry* geometry) = 0;
    virtual ICioLineStrips* MakeLineStrips(ICioGeometry* geometry) = 0;
    virtual ICioPolygons* MakePolygons(ICioGeometry* geometry) = 0;
    virtual ICioTriFans* MakeTriFans(ICioGeometry* geometry) = 0;
    virtual ICioTriStrips* MakeTriStrips(ICioGeometry* geometry) = 0;
};

template <> TGeometryParts* TInstalledParts<TGeometryParts>::s_installed;
