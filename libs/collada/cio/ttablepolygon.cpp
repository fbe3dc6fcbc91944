/*
 * Presents one row of a shared polygon table through the polygon interface. It stores no polygon
 * data itself, only the table and a row index, so reads and edits land in the table and are seen
 * by whoever else reads that row. Corner access and the cutting of a triangle use TPolygon's
 * static helpers on the row's raw data.
 */
#include "ttablepolygon.h"

#include "tpolygon.h"
#include "tpolygontable.h"

#include <utility>

TTablePolygon::TTablePolygon(std::shared_ptr<TPolygonTable> table, int index) : m_table(std::move(table)), m_index(index) {}

TTablePolygon::~TTablePolygon() = default;

unsigned long TTablePolygon::SetMaterial(int material)
{
    if (material < 0)
        return CIO_E_NULL_POINTER;
    m_table->SetMaterial(m_index, material);
    return CIO_OK;
}

unsigned long TTablePolygon::AddFacetGroup(int group)
{
    m_table->AddFacetGroup(m_index, group);
    return CIO_OK;
}

int TTablePolygon::AddCorner(int position, int normal, int uv)
{
    m_table->AddCorner(m_index, position, normal, uv);
    return GetCornerCount() - 1;
}

unsigned long TTablePolygon::SetCorner(int corner, int position, int normal, int uv)
{
    return TPolygon::WriteCorner(m_table->Corners(m_index), GetCornerCount(), corner, position, normal, uv);
}

void TTablePolygon::Clear()
{
    m_table->Clear(m_index);
}

bool TTablePolygon::SplitTriangle(ICioPolygon** triangle)
{
    // The row gives up its last corner only after the triangle has been made, so a failed cut does
    // not shorten it.
    if (!TPolygon::CutFanTriangle(this, triangle))
        return false;
    m_table->RemoveLastCorner(m_index);
    return true;
}

int TTablePolygon::GetMaterial()
{
    return m_table->Material(m_index);
}

int TTablePolygon::GetFacetGroupCount()
{
    return m_table->FacetGroupCount(m_index);
}

int TTablePolygon::GetFacetGroup(int i)
{
    // With two groups, 0 and 1 are looked up, while 2 or a negative index gives -1.
    return i >= 0 && i < GetFacetGroupCount() ? m_table->FacetGroups(m_index)[i] : -1;
}

int TTablePolygon::GetCornerCount()
{
    return m_table->CornerCount(m_index);
}

unsigned long TTablePolygon::GetCorner(int corner, int* position, int* normal, int* uv)
{
    return TPolygon::ReadCorner(GetCornerData(), GetCornerCount(), corner, position, normal, uv);
}

const int* TTablePolygon::GetCornerData()
{
    return m_table->Corners(m_index);
}

const int* TTablePolygon::GetFacetGroupData()
{
    return m_table->FacetGroups(m_index);
}
