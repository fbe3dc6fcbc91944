/*
 * Keeps one polygon's material, facet groups and corner triples, and can cut triangles off the
 * polygon one at a time. Corners and groups each sit in a small array inside the object until they
 * outgrow it, when all of them move to a vector. corners() and facetGroups() pick the vector
 * whenever it is not empty, so a vector must hold either nothing or every entry.
 */
#include "tpolygon.h"

TPolygon::TPolygon() = default;

TPolygon::~TPolygon() = default;

unsigned long TPolygon::SetMaterial(int material)
{
    if (material < 0)
        return CIO_E_NULL_POINTER;
    m_material = material;
    return CIO_OK;
}

unsigned long TPolygon::AddFacetGroup(int group)
{
    const int* groups = facetGroups();
    for (int i = 0; i < m_groupCount; ++i) {
        if (groups[i] == group)
            return CIO_OK;
    }
    constexpr int kInPlace = int(sizeof(m_fewGroups) / sizeof(m_fewGroups[0]));
    if (m_manyGroups.empty() && m_groupCount < kInPlace) {
        m_fewGroups[m_groupCount] = group;
    } else {
        // The third group first moves the two in place over, because facetGroups() reads the
        // vector alone once it holds anything.
        if (m_manyGroups.empty())
            m_manyGroups.assign(m_fewGroups, m_fewGroups + m_groupCount);
        m_manyGroups.push_back(group);
    }
    ++m_groupCount;
    return CIO_OK;
}

int TPolygon::AddCorner(int position, int normal, int uv)
{
    const int corner = m_cornerCount;
    // Corner 4, the fifth, finds the array full: its 12 values are copied to the vector and the
    // new triple makes them 15. After SplitTriangle has shrunk the vector to four or three
    // corners, new ones still go there, since corners() reads it until Clear empties it.
    if (m_manyCorners.empty() && corner < 4) {
        int* indices = m_fewCorners + 3 * corner;
        indices[0] = position;
        indices[1] = normal;
        indices[2] = uv;
    } else {
        if (m_manyCorners.empty())
            m_manyCorners.assign(m_fewCorners, m_fewCorners + 3 * corner);
        m_manyCorners.insert(m_manyCorners.end(), {position, normal, uv});
    }
    ++m_cornerCount;
    m_hasCornerData = true;
    return corner;
}

unsigned long TPolygon::SetCorner(int corner, int position, int normal, int uv)
{
    return WriteCorner(corners(), GetCornerCount(), corner, position, normal, uv);
}

unsigned long TPolygon::WriteCorner(int* corners, int count, int corner, int position, int normal, int uv)
{
    if (corner < 0 || corner >= count)
        return CIO_E_OUT_OF_RANGE;
    int* indices = corners + 3 * corner;
    indices[0] = position;
    indices[1] = normal;
    indices[2] = uv;
    return CIO_OK;
}

void TPolygon::Clear()
{
    m_material = -1;
    m_groupCount = 0;
    m_manyGroups.clear();
    m_cornerCount = 0;
    m_manyCorners.clear();
}

bool TPolygon::SplitTriangle(ICioPolygon** triangle)
{
    if (!CutFanTriangle(this, triangle))
        return false;
    --m_cornerCount;
    // A polygon held in place needs only the lower count, but the vector must shrink too, as
    // AddCorner appends at its end.
    if (!m_manyCorners.empty())
        m_manyCorners.resize(size_t(3 * m_cornerCount));
    return true;
}

// Called through SplitTriangle on a polygon of corners 0 to 4, this gives (0, 3, 4), then (0, 2,
// 3), and fails on the remaining triangle (0, 1, 2), which stays in the polygon.
bool TPolygon::CutFanTriangle(ICioPolygon* polygon, ICioPolygon** triangle)
{
    if (!triangle)
        return false;
    const int cornerCount = polygon->GetCornerCount();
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

    // A material of -1 is refused by SetMaterial, and the piece then keeps its own initial -1.
    piece->SetMaterial(polygon->GetMaterial());
    for (int i = 0; i < polygon->GetFacetGroupCount(); ++i)
        piece->AddFacetGroup(polygon->GetFacetGroup(i));
    const int* indices = polygon->GetCornerData();
    for (int corner : {0, cornerCount - 2, cornerCount - 1})
        piece->AddCorner(indices[3 * corner], indices[3 * corner + 1], indices[3 * corner + 2]);
    return true;
}

int TPolygon::GetMaterial()
{
    return m_material;
}

int TPolygon::GetFacetGroupCount()
{
    return m_groupCount;
}

int TPolygon::GetFacetGroup(int i)
{
    return i >= 0 && i < m_groupCount ? facetGroups()[i] : -1;
}

int TPolygon::GetCornerCount()
{
    return m_cornerCount;
}

unsigned long TPolygon::GetCorner(int corner, int* position, int* normal, int* uv)
{
    return ReadCorner(corners(), GetCornerCount(), corner, position, normal, uv);
}

unsigned long TPolygon::ReadCorner(const int* corners, int count, int corner, int* position, int* normal, int* uv)
{
    if (corner < 0 || corner >= count)
        return CIO_E_OUT_OF_RANGE;
    const int* indices = corners + 3 * corner;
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
    return m_hasCornerData ? corners() : nullptr;
}

const int* TPolygon::GetFacetGroupData()
{
    return m_groupCount > 0 ? facetGroups() : nullptr;
}
