#pragma once

#include "icio.h"
#include "tcountedobject.h"

#include <memory>

class TPolygonTable;

// One polygon of a polygon table as an ICioPolygon, reading and writing the
// table's row; it keeps the table while it lives.
class TTablePolygon : public TCountedObject<ICioPolygon, CioQueryTable::Class::Polygon, ICioPolygon> {
public:
    TTablePolygon(std::shared_ptr<TPolygonTable> table, int index);
    ~TTablePolygon() override;

    // The row this polygon reads, after the table's polygons were renumbered.
    void MoveTo(int index) { m_index = index; }

    unsigned long SetMaterial(int material) override;
    unsigned long AddFacetGroup(int group) override;
    int AddCorner(int position, int normal, int uv) override;
    unsigned long SetCorner(int corner, int position, int normal, int uv) override;
    void Clear() override;
    bool SplitTriangle(ICioPolygon** triangle) override;
    int GetMaterial() override;
    int GetFacetGroupCount() override;
    int GetFacetGroup(int i) override;
    int GetCornerCount() override;
    unsigned long GetCorner(int corner, int* position, int* normal, int* uv) override;
    const int* GetCornerData() override;
    const int* GetFacetGroupData() override;

private:
    std::shared_ptr<TPolygonTable> m_table;
    int m_index;
};
