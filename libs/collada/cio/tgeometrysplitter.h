#pragma once

#include "icio.h"
#include "tcountedobject.h"

#include <memory>

// Cuts a loaded geometry into pieces, one per facet-group name, each with
// compact position, normal and UV lists, its polygons re-indexed into them,
// and a map from its positions back to the geometry's. All the work is done
// at construction; afterwards the splitter only answers.
class TGeometrySplitter
    : public TCountedObject<ICioGeometrySplitter, CioQueryTable::Class::GeometrySplitter, ICioGeometrySplitter> {
public:
    // A null geometry gives a splitter without pieces. The geometry is
    // referenced for the splitter's life.
    explicit TGeometrySplitter(ICioGeometry* geometry);
    ~TGeometrySplitter() override;

    int GetPieceCount() override;
    int FindPiece(const char* name) override;
    const char* GetPieceName(int piece) override;
    int GetPositionCount(int piece) override;
    int GetVertexMapCount(int piece) override;
    int GetUVCount(int piece) override;
    int GetNormalCount(int piece) override;
    int GetPolygonCount(int piece) override;
    const char* GetMaterialName(int index) override;
    int GetVertexMapEntry(int piece, int index) override;
    const float* GetPositions(int piece) override;
    const int* GetVertexMap(int piece) override;
    const float* GetUVs(int piece) override;
    const float* GetNormals(int piece) override;
    ICioPolygon* const* GetPolygons(int piece) override;

private:
    struct Piece;
    struct Record;

    void gather();
    void compact(Piece& piece);
    int materialIndexOf(ICioPolygons* set);
    Piece& pieceNamed(const char* name);
    Piece* pieceAt(int index) const;

    std::unique_ptr<Record> m_record;
};
