#pragma once

#include "icio.h"
#include "tprimitivelist.h"

#include <memory>

// A set of polygons of a mesh: writes faces as position, normal and
// texture-coordinate index triples, hands them out as polygon views and
// keeps the face groups of its faces in the set's "OXA" technique.
class TPolygons : public TPrimitiveList<ICioPolygons, CioQueryTable::Class::Polygons> {
public:
    // owner: the geometry that makes the list, not counted.
    explicit TPolygons(ICioGeometry* owner);
    ~TPolygons() override;

    // Same material symbol, face groups and number of polygons.
    bool IsEqual(ICioDom* other) override;
    unsigned long Create() override;
    unsigned long Attach(void* native) override;

    // CIO_E_NULL_POINTER for fewer than three corners.
    unsigned long AddPolygon(int cornerCount, const int* corners) override;
    int AddFacetGroup(const char* name) override;
    unsigned long AddPolygonToFacetGroup(int group, int polygon) override;
    unsigned long AddPolygonsToFacetGroup(int group, int count, const int* polygons) override;
    ICioFacetGroupList* GetFacetGroupList() override;
    // Hole faces are not counted.
    int GetPolygonCount() override;
    unsigned long GetPolygon(int index, ICioPolygon** polygon) override;
    void ReleasePolygons() override;
    // Fills a set without faces with `count` polygons of cornerCounts[i]
    // corners each, their corners `cornerTotal` (position, normal, uv)
    // triples in a row. CIO_E_NULL_POINTER for a negative count or a corner
    // total other than the polygons' corners together, leaving the set as it
    // was; CIO_E_WRONG_STATE when the set has faces.
    unsigned long SetPolygons(int count, const int* cornerCounts, int cornerTotal, const int* corners) override;
    // The corners of polygon `index` as GetPolygon's view holds them, as
    // (position, normal, uv) triples without making a view: their number, or
    // -1 (and null) out of range. The triples stay until the polygons are
    // released or the set changes.
    int GetPolygonCorners(int index, const int** corners) override;

private:
    void buildCorners();
    void buildPolygons();
    void writeCorners(int cornerCount, const int* corners, size_t first);

    struct Record;
    std::unique_ptr<Record> m_record;
};
