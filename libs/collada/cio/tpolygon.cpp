#include "tpolygon.h"

#include "cioquerytable.h"

struct TPolygon::Record {
    int material = -1;
    TArray<int> facetGroups{8};
    TArray<int> corners{12}; // position, normal and UV index per corner
};

TPolygon::TPolygon() : m_record(new Record) {}

TPolygon::~TPolygon() = default;

void* TPolygon::QueryInterface(const char* name, void** out)
{
    return CioQueryTable::Answer(CioQueryTable::Class::Polygon, name, out, {static_cast<ICioPolygon*>(this)});
}

void TPolygon::AddRef()
{
    TRefCountedItem::AddRef();
}

int TPolygon::Release()
{
    return TRefCountedItem::Release();
}

unsigned long TPolygon::SetMaterial(int material)
{
    if (material < 0)
        return CIO_E_NULL_POINTER;
    m_record->material = material;
    return CIO_OK;
}

unsigned long TPolygon::AddFacetGroup(int group)
{
    const TArray<int>& groups = m_record->facetGroups;
    for (int i = 0; i < groups.GetCount(); ++i) {
        if (groups[i] == group)
            return CIO_OK;
    }
    m_record->facetGroups.Add(group);
    return CIO_OK;
}

int TPolygon::AddCorner(int position, int normal, int uv)
{
    const int corner = GetCornerCount();
    const int indices[3] = {position, normal, uv};
    m_record->corners.AddRange(indices, 3);
    return corner;
}

unsigned long TPolygon::SetCorner(int corner, int position, int normal, int uv)
{
    if (corner < 0 || corner >= GetCornerCount())
        return CIO_E_OUT_OF_RANGE;
    int* indices = m_record->corners.GetData() + 3 * corner;
    indices[0] = position;
    indices[1] = normal;
    indices[2] = uv;
    return CIO_OK;
}

void TPolygon::Clear()
{
    m_record->material = -1;
    m_record->facetGroups.Clear();
    m_record->corners.Clear();
}

bool TPolygon::SplitTriangle(ICioPolygon** triangle)
{
    if (!triangle)
        return false;
    const int cornerCount = GetCornerCount();
    if (cornerCount < 4) {
        if (*triangle) {
            (*triangle)->Release();
            *triangle = nullptr;
        }
        return false;
    }
    ICioPolygon* piece = new TPolygon;
    piece->AddRef();
    if (*triangle)
        (*triangle)->Release();
    *triangle = piece;

    piece->SetMaterial(m_record->material);
    for (int i = 0; i < GetFacetGroupCount(); ++i)
        piece->AddFacetGroup(m_record->facetGroups[i]);
    const int* corners = m_record->corners.GetData();
    for (int corner : {0, cornerCount - 2, cornerCount - 1})
        piece->AddCorner(corners[3 * corner], corners[3 * corner + 1], corners[3 * corner + 2]);
    m_record->corners.RemoveRange(3 * (cornerCount - 1), 3);
    return true;
}

int TPolygon::GetMaterial()
{
    return m_record->material;
}

int TPolygon::GetFacetGroupCount()
{
    return m_record->facetGroups.GetCount();
}

int TPolygon::GetFacetGroup(int i)
{
    return i >= 0 && i < GetFacetGroupCount() ? m_record->facetGroups[i] : -1;
}

int TPolygon::GetCornerCount()
{
    return m_record->corners.GetCount() / 3;
}

unsigned long TPolygon::GetCorner(int corner, int* position, int* normal, int* uv)
{
    if (corner < 0 || corner >= GetCornerCount())
        return CIO_E_OUT_OF_RANGE;
    const int* indices = m_record->corners.GetData() + 3 * corner;
    if (position)
        *position = indices[0];
    if (normal)
        *normal = indices[1];
    if (uv)
        *uv = indices[2];
    return CIO_OK;
}

const int* TPolygon::GetCornerData()
{
    return m_record->corners.GetData();
}

const int* TPolygon::GetFacetGroupData()
{
    return m_record->facetGroups.GetData();
}
