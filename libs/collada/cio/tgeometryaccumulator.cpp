#include "tgeometryaccumulator.h"

#include "tpolygon.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

struct TGeometryAccumulator::Record {
    CioSmartPtr<ICioPolygon> openPolygon;
    TArray<float> positions{3072};
    TArray<float> normals{3072};
    TArray<float> uvs{2048};
    TArray<CioSmartPtr<ICioPolygon>> polygons{1024};
    TArray<std::string> materials{8};
    TArray<std::string> facetGroups{8};
};

namespace {

// A count whose float count does not fit an int is refused, changing nothing.
bool cioFitsFloatCount(int count, int stride)
{
    return count <= INT_MAX / stride;
}

bool cioSetValues(TArray<float>& values, int count, int stride, const float* data)
{
    if (count <= 0) {
        values.Clear();
        return true;
    }
    if (!data || !cioFitsFloatCount(count, stride))
        return false;
    values.Resize(stride * count, false);
    std::memcpy(values.GetData(), data, sizeof(float) * stride * count);
    return true;
}

bool cioReserveValues(TArray<float>& values, int count, int stride)
{
    if (!cioFitsFloatCount(count, stride))
        return false;
    return values.Reserve(count < 0 ? 0 : stride * count);
}

int cioAppendValue(TArray<float>& values, std::initializer_list<float> value)
{
    const int index = values.GetCount() / int(value.size());
    values.AddRange(value.begin(), int(value.size()));
    return index;
}

const char* cioNameAt(const TArray<std::string>& names, int index)
{
    return names[index].c_str(); // the default element is empty
}

// A missing index (negative) stays missing when the values move.
int cioOffsetIndex(int index, int offset)
{
    return index < 0 ? index : index + offset;
}

struct CioWrittenSet {
    CioSmartPtr<ICioPolygons> set;
    std::vector<ICioPolygon*> polygons;
    int cornerTotal = 0;
};

} // namespace

TGeometryAccumulator::TGeometryAccumulator() : m_record(new Record) {}

TGeometryAccumulator::~TGeometryAccumulator() = default;

bool TGeometryAccumulator::SetPositions(int count, const float* xyz)
{
    return cioSetValues(m_record->positions, count, 3, xyz);
}

int TGeometryAccumulator::AddPosition(float x, float y, float z)
{
    return cioAppendValue(m_record->positions, {x, y, z});
}

bool TGeometryAccumulator::ReservePositions(int count)
{
    return cioReserveValues(m_record->positions, count, 3);
}

bool TGeometryAccumulator::SetNormals(int count, const float* xyz)
{
    return cioSetValues(m_record->normals, count, 3, xyz);
}

int TGeometryAccumulator::AddNormal(float x, float y, float z)
{
    return cioAppendValue(m_record->normals, {x, y, z});
}

bool TGeometryAccumulator::ReserveNormals(int count)
{
    return cioReserveValues(m_record->normals, count, 3);
}

bool TGeometryAccumulator::SetUVs(int count, const float* uv)
{
    return cioSetValues(m_record->uvs, count, 2, uv);
}

int TGeometryAccumulator::AddUV(float u, float v)
{
    return cioAppendValue(m_record->uvs, {u, v});
}

int TGeometryAccumulator::FindOrAddUV(float u, float v)
{
    const float* uvs = m_record->uvs.GetData();
    for (int i = 0; i < GetUVCount(); ++i) {
        if (uvs[2 * i] == u && uvs[2 * i + 1] == v)
            return i;
    }
    return AddUV(u, v);
}

bool TGeometryAccumulator::ReserveUVs(int count)
{
    return cioReserveValues(m_record->uvs, count, 2);
}

int TGeometryAccumulator::FindOrAddMaterial(const char* name)
{
    if (!name)
        return -1;
    TArray<std::string>& materials = m_record->materials;
    for (int i = 0; i < materials.GetCount(); ++i) {
        if (materials[i] == name)
            return i;
    }
    materials.Add(std::string(name));
    return materials.GetCount() - 1;
}

int TGeometryAccumulator::AddFacetGroup(const char* name)
{
    if (!name)
        return -1;
    m_record->facetGroups.Add(std::string(name));
    return m_record->facetGroups.GetCount() - 1;
}

int TGeometryAccumulator::addPolygonWithCorners(int material, std::initializer_list<int> corners)
{
    if (m_record->openPolygon)
        return -1;
    CioSmartPtr<ICioPolygon> polygon;
    const int index = CreatePolygon(material, polygon.Slot());
    if (index < 0)
        return -1;
    polygon->SetMaterial(material);
    for (const int* corner = corners.begin(); corner != corners.end(); corner += 3)
        polygon->AddCorner(corner[0], corner[1], corner[2]);
    return index;
}

int TGeometryAccumulator::AddTriangle(int position0, int normal0, int uv0, int position1, int normal1, int uv1, int position2,
                                      int normal2, int uv2, int material)
{
    return addPolygonWithCorners(material, {position0, normal0, uv0, position1, normal1, uv1, position2, normal2, uv2});
}

int TGeometryAccumulator::AddSharedIndexTriangle(int vertex0, int vertex1, int vertex2, int material)
{
    return AddTriangle(vertex0, vertex0, vertex0, vertex1, vertex1, vertex1, vertex2, vertex2, vertex2, material);
}

int TGeometryAccumulator::AddQuad(int position0, int normal0, int uv0, int position1, int normal1, int uv1, int position2,
                                  int normal2, int uv2, int position3, int normal3, int uv3, int material)
{
    return addPolygonWithCorners(
        material, {position0, normal0, uv0, position1, normal1, uv1, position2, normal2, uv2, position3, normal3, uv3});
}

int TGeometryAccumulator::AddSharedIndexQuad(int vertex0, int vertex1, int vertex2, int vertex3, int material)
{
    return AddQuad(vertex0, vertex0, vertex0, vertex1, vertex1, vertex1, vertex2, vertex2, vertex2, vertex3, vertex3, vertex3,
                   material);
}

int TGeometryAccumulator::BeginPolygon(int material)
{
    if (m_record->openPolygon || !acceptsMaterial(material))
        return -1;
    return CreatePolygon(material, m_record->openPolygon.Slot());
}

bool TGeometryAccumulator::AddCorner(int position, int normal, int uv)
{
    if (!m_record->openPolygon)
        return false;
    m_record->openPolygon->AddCorner(position, normal, uv);
    return true;
}

bool TGeometryAccumulator::EndPolygon()
{
    if (!m_record->openPolygon || m_record->openPolygon->GetCornerCount() < 3)
        return false;
    m_record->openPolygon = nullptr;
    return true;
}

bool TGeometryAccumulator::ReservePolygons(int count)
{
    return m_record->polygons.Reserve(count);
}

// The material count itself is accepted: the material may be named later.
bool TGeometryAccumulator::acceptsMaterial(int material) const
{
    return material >= 0 && material <= m_record->materials.GetCount();
}

int TGeometryAccumulator::CreatePolygon(int material, ICioPolygon** polygon)
{
    if (!polygon || !acceptsMaterial(material))
        return -1;
    ICioPolygon* created = new TPolygon;
    created->AddRef();
    if (*polygon)
        (*polygon)->Release();
    *polygon = created;
    created->SetMaterial(material);
    m_record->polygons.Add(created);
    return m_record->polygons.GetCount() - 1;
}

bool TGeometryAccumulator::Append(ICioGeometryAccumulator* other)
{
    if (!other)
        return false;
    // Counts first, so that appending this accumulator to itself copies its
    // original content once.
    const int materialCount = other->GetMaterialCount();
    const int groupCount = other->GetFacetGroupCount();
    const int polygonCount = other->GetPolygonCount();
    const int positionCount = other->GetPositionCount();
    const int normalCount = other->GetNormalCount();
    const int uvCount = other->GetUVCount();

    std::vector<int> materialMap(materialCount);
    for (int i = 0; i < materialCount; ++i)
        materialMap[i] = FindOrAddMaterial(other->GetMaterialName(i));
    std::vector<int> groupMap(groupCount);
    for (int i = 0; i < groupCount; ++i)
        groupMap[i] = AddFacetGroup(other->GetFacetGroupName(i));

    const int positionOffset = GetPositionCount();
    m_record->positions.AddRange(other->GetPositions(), 3 * positionCount);
    const int normalOffset = GetNormalCount();
    m_record->normals.AddRange(other->GetNormals(), 3 * normalCount);
    const int uvOffset = GetUVCount();
    m_record->uvs.AddRange(other->GetUVs(), 2 * uvCount);

    m_record->polygons.Reserve(GetPolygonCount() + polygonCount);
    for (int i = 0; i < polygonCount; ++i) {
        // The other holds its polygons meanwhile: no reference of our own.
        ICioPolygon* source = other->GetPolygon(i);
        const int material = source->GetMaterial();
        // A polygon naming none of the other's materials has no name to map to.
        if (material < 0 || material >= materialCount)
            continue;
        CioSmartPtr<ICioPolygon> copy;
        const int index = CreatePolygon(materialMap[material], copy.Slot());
        const int* corners = source->GetCornerData();
        for (int corner = 0; corners && corner < source->GetCornerCount(); ++corner) {
            const int* indices = corners + 3 * corner;
            copy->AddCorner(cioOffsetIndex(indices[0], positionOffset), cioOffsetIndex(indices[1], normalOffset),
                            cioOffsetIndex(indices[2], uvOffset));
        }
        const int* groups = nullptr;
        const int sourceGroupCount = other->GetPolygonFacetGroups(i, &groups);
        for (int g = 0; g < sourceGroupCount; ++g) {
            if (groups[g] >= 0 && groups[g] < groupCount)
                AddPolygonToFacetGroup(groupMap[groups[g]], index);
        }
    }
    return true;
}

bool TGeometryAccumulator::AddPolygonToFacetGroup(int group, int polygon)
{
    if (polygon < 0 || polygon >= GetPolygonCount() || group < 0 || group >= GetFacetGroupCount())
        return false;
    GetPolygon(polygon)->AddFacetGroup(group);
    return true;
}

void TGeometryAccumulator::Translate(float offsetX, float offsetY, float offsetZ)
{
    float* xyz = m_record->positions.GetData();
    for (int i = 0; i < GetPositionCount(); ++i) {
        xyz[3 * i] += offsetX;
        xyz[3 * i + 1] += offsetY;
        xyz[3 * i + 2] += offsetZ;
    }
}

bool TGeometryAccumulator::Triangulate()
{
    TArray<CioSmartPtr<ICioPolygon>>& polygons = m_record->polygons;
    if (polygons.GetCount() == 0)
        return true;
    long long newTriangles = 0;
    for (int i = 0; i < polygons.GetCount(); ++i)
        newTriangles += polygons[i]->GetCornerCount() - 3;
    if (newTriangles < 1)
        return true;
    ReservePolygons(int(polygons.GetCount() + newTriangles));
    CioSmartPtr<ICioPolygon> triangle;
    for (int k = 0; k < polygons.GetCount(); ++k) {
        while (polygons[k]->SplitTriangle(triangle.Slot()))
            polygons.InsertAt(k + 1, triangle);
    }
    return true;
}

bool TGeometryAccumulator::HasPositions()
{
    return m_record->positions.GetCount() > 0;
}

int TGeometryAccumulator::GetPositionCount()
{
    return m_record->positions.GetCount() / 3;
}

const float* TGeometryAccumulator::GetPositions()
{
    return m_record->positions.GetData();
}

int TGeometryAccumulator::GetNormalCount()
{
    return m_record->normals.GetCount() / 3;
}

const float* TGeometryAccumulator::GetNormals()
{
    return m_record->normals.GetData();
}

int TGeometryAccumulator::GetUVCount()
{
    return m_record->uvs.GetCount() / 2;
}

const float* TGeometryAccumulator::GetUVs()
{
    return m_record->uvs.GetData();
}

int TGeometryAccumulator::GetMaterialCount()
{
    return m_record->materials.GetCount();
}

const char* TGeometryAccumulator::GetMaterialName(int index)
{
    return cioNameAt(m_record->materials, index);
}

int TGeometryAccumulator::GetPolygonCount()
{
    return m_record->polygons.GetCount();
}

ICioPolygon* TGeometryAccumulator::GetPolygon(int index)
{
    return m_record->polygons[index];
}

int TGeometryAccumulator::GetFacetGroupCount()
{
    return m_record->facetGroups.GetCount();
}

const char* TGeometryAccumulator::GetFacetGroupName(int index)
{
    return cioNameAt(m_record->facetGroups, index);
}

int TGeometryAccumulator::GetPolygonFacetGroups(int polygon, const int** groups)
{
    ICioPolygon* found = GetPolygon(polygon);
    if (groups)
        *groups = found ? found->GetFacetGroupData() : nullptr;
    return found ? found->GetFacetGroupCount() : 0;
}

bool TGeometryAccumulator::WriteTo(ICioGeometry* geometry)
{
    if (!geometry)
        return false;
    ICioFloat3Source* positions = geometry->GetPositions();
    ICioFloat3Source* normals = geometry->GetNormals();
    ICioFloat2Source* uvs = geometry->GetUVs();
    if (positions)
        positions->SetData(GetPositionCount(), GetPositions());
    if (normals)
        normals->SetData(GetNormalCount(), GetNormals());
    if (uvs)
        uvs->SetData(GetUVCount(), GetUVs());
    return writeSets(geometry);
}

// One polygons set per material with polygons, in material order. A polygon
// whose material names no material is left out of every set.
bool TGeometryAccumulator::writeSets(ICioGeometry* geometry)
{
    const int materialCount = GetMaterialCount();
    auto materialOf = [&](int polygon) {
        const int material = GetPolygon(polygon)->GetMaterial();
        return material >= 0 && material < materialCount ? material : -1;
    };
    std::vector<int> polygonsPerMaterial(materialCount, 0);
    for (int i = 0; i < GetPolygonCount(); ++i) {
        if (materialOf(i) >= 0)
            ++polygonsPerMaterial[materialOf(i)];
    }

    std::vector<int> setOfMaterial(materialCount, -1);
    std::vector<CioWrittenSet> sets;
    std::vector<std::string> usedNames;
    for (int material = 0; material < materialCount; ++material) {
        if (polygonsPerMaterial[material] == 0)
            continue;
        CioWrittenSet written;
        if (geometry->CreatePolygons(written.set.Slot()) != CIO_OK || !written.set)
            return false;
        written.set->SetMaterial(GetMaterialName(material));
        for (int group = 0; group < GetFacetGroupCount(); ++group)
            written.set->AddFacetGroup(GetFacetGroupName(group));
        setOfMaterial[material] = int(sets.size());
        sets.push_back(std::move(written));
        usedNames.push_back(GetMaterialName(material));
    }

    for (int i = 0; i < GetPolygonCount(); ++i) {
        if (materialOf(i) < 0)
            continue;
        ICioPolygon* polygon = GetPolygon(i);
        CioWrittenSet& written = sets[setOfMaterial[materialOf(i)]];
        const int position = int(written.polygons.size());
        written.polygons.push_back(polygon);
        written.cornerTotal += polygon->GetCornerCount();
        for (int g = 0; g < polygon->GetFacetGroupCount(); ++g)
            written.set->AddPolygonToFacetGroup(polygon->GetFacetGroup(g), position);
    }
    for (CioWrittenSet& written : sets)
        written.set->SetPolygons(int(written.polygons.size()), written.cornerTotal, written.polygons.data());

    m_record->materials.Clear();
    for (const std::string& name : usedNames)
        m_record->materials.Add(name);
    return true;
}
