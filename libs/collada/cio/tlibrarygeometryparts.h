/*
 * Declares the overrides by which code that knows only TGeometryParts obtains the library's
 * concrete geometry classes. Callers see interface pointers, so another maker can be installed in
 * its place without changing them; this class adds no fields.
 */
#pragma once

#include "tgeometryparts.h"

// The library's own source and primitive-list classes; the maker installed
// from the start.
class TLibraryGeometryParts : public TGeometryParts {
public:
    ICioFloat3Source* MakeFloat3Source(const char* name, ICioDom* owner, FCDGeometryMesh* mesh, int semantic) override;
    ICioFloat2Source* MakeFloat2Source(const char* name, ICioDom* owner, FCDGeometryMesh* mesh) override;
    ICioLines* MakeLines(ICioGeometry* geometry) override;
    ICioLineStrips* MakeLineStrips(ICioGeometry* geometry) override;
    ICioPolygons* MakePolygons(ICioGeometry* geometry) override;
    ICioTriFans* MakeTriFans(ICioGeometry* geometry) override;
    ICioTriStrips* MakeTriStrips(ICioGeometry* geometry) override;
};
