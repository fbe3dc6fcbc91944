/*
 * Creates and lists the primitive sets of a mesh: lines, line strips, polygons, triangle fans and
 * triangle strips. Each creator hands the new object out through a pointer and returns a result
 * code. Positions, normals and UVs are reached as one source each.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciodom.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioGeometry : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioGeometry)
    virtual unsigned long CreateLines(ICioLines** lines) = 0;
    virtual unsigned long CreateLineStrips(ICioLineStrips** strips) = 0;
    virtual unsigned long CreatePolygons(ICioPolygons** polygons) = 0;
    virtual unsigned long CreateTriFans(ICioTriFans** fans) = 0;
    virtual unsigned long CreateTriStrips(ICioTriStrips** strips) = 0;
    virtual const char* GetId() = 0;
    virtual unsigned long SetName(const char* name) = 0;
    virtual const char* GetName() = 0;
    virtual ICioFloat3Source* GetPositions() = 0;
    virtual ICioFloat3Source* GetNormals() = 0;
    virtual ICioFloat2Source* GetUVs() = 0;
    // Each kind of primitive has a count and an index range of its own, so a walk over the whole
    // mesh takes five loops; GetLines(0) and GetPolygons(0) are different objects.
    virtual int GetLinesCount() = 0;
    virtual ICioLines* GetLines(int index) = 0;
    virtual int GetLineStripsCount() = 0;
    virtual ICioLineStrips* GetLineStrips(int index) = 0;
    virtual int GetPolygonsCount() = 0;
    virtual ICioPolygons* GetPolygons(int index) = 0;
    virtual int GetTriFansCount() = 0;
    virtual ICioTriFans* GetTriFans(int index) = 0;
    virtual int GetTriStripsCount() = 0;
    virtual ICioTriStrips* GetTriStrips(int index) = 0;
    // Whether the mesh has a source of vertex colours.
    virtual bool HasVertexColors() = 0;
};

OXACOLLADA_INTERFACE_END
