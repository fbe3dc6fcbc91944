#pragma once

#include "iciodeclarations.h"
#include "iciounknown.h"

OXACOLLADA_INTERFACE_BEGIN

// Pieces of a geometry, one per facet-group name, each with compact lists.
// Every per-piece operation gives its failure value for a piece index out of range.
class OXACOLLADA_EXPORT ICioGeometrySplitter : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioGeometrySplitter)
    virtual int GetPieceCount() = 0;
    virtual int FindPiece(const char* name) = 0;
    virtual const char* GetPieceName(int piece) = 0;
    virtual int GetPositionCount(int piece) = 0;
    virtual int GetVertexMapCount(int piece) = 0;
    virtual int GetUVCount(int piece) = 0;
    virtual int GetNormalCount(int piece) = 0;
    virtual int GetPolygonCount(int piece) = 0;
    // Null at and beyond the list's end: callers read until null.
    virtual const char* GetMaterialName(int index) = 0;
    virtual int GetVertexMapEntry(int piece, int index) = 0;
    virtual const float* GetPositions(int piece) = 0;
    virtual const int* GetVertexMap(int piece) = 0;
    virtual const float* GetUVs(int piece) = 0;
    virtual const float* GetNormals(int piece) = 0;
    virtual ICioPolygon* const* GetPolygons(int piece) = 0;
};

OXACOLLADA_INTERFACE_END
