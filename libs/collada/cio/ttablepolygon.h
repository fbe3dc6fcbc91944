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

    CIO_POLYGON_OVERRIDES

private:
    std::shared_ptr<TPolygonTable> m_table;
    int m_index;
};
