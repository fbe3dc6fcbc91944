/*
 * Answers each request for a source or primitive list with a new object of the library's matching
 * class, and keeps no pointer to it. The arguments go to the constructors unchanged and unchecked.
 * Because results are returned as interfaces, the concrete classes need to be known only here.
 */
#include "tlibrarygeometryparts.h"

#include "tfloat2source.h"
#include "tfloat3source.h"
#include "tlines.h"
#include "tlinestrips.h"
#include "tpolygons.h"
#include "ttrifans.h"
#include "ttristrips.h"

ICioFloat3Source* TLibraryGeometryParts::MakeFloat3Source(const char* name, ICioDom* owner, FCDGeometryMesh* mesh, int semantic)
{
    // Only this source takes a semantic; the two-float source below is made without one.
    return new TFloat3Source(name, owner, mesh, semantic);
}

ICioFloat2Source* TLibraryGeometryParts::MakeFloat2Source(const char* name, ICioDom* owner, FCDGeometryMesh* mesh)
{
    return new TFloat2Source(name, owner, mesh);
}

ICioLines* TLibraryGeometryParts::MakeLines(ICioGeometry* geometry)
{
    return new TLines(geometry);
}

ICioLineStrips* TLibraryGeometryParts::MakeLineStrips(ICioGeometry* geometry)
{
    return new TLineStrips(geometry);
}

ICioPolygons* TLibraryGeometryParts::MakePolygons(ICioGeometry* geometry)
{
    return new TPolygons(geometry);
}

ICioTriFans* TLibraryGeometryParts::MakeTriFans(ICioGeometry* geometry)
{
    return new TTriFans(geometry);
}

ICioTriStrips* TLibraryGeometryParts::MakeTriStrips(ICioGeometry* geometry)
{
    return new TTriStrips(geometry);
}
