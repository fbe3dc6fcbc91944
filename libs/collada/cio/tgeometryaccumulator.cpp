/*
 * Gathers one mesh in flat float arrays and a polygon table, then copies it into a geometry.
 * Corners refer to positions, normals and UVs by index, and polygons refer to materials and facet
 * groups by their index in the name lists. A polygon is added whole, or through BeginPolygon,
 * AddCorner and EndPolygon in that order, and AddTriangle and AddQuad are refused in between. The
 * table is shared with the polygon views, so Triangulate has to move the views along when polygon
 * indices change. WriteTo fills the geometry's sources first and then makes the sets, after which
 * the material list holds just the names written.
 */
#include "tgeometryaccumulator.h"

#include "tpolygontable.h"
#include "ttablepolygon.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

struct TGeometryAccumulator::Record {
    // Index of the polygon begun and not yet ended, -1 when there is none. AddCorner and
    // EndPolygon need it set; BeginPolygon and the whole-polygon calls need it clear.
    int openPolygon = -1;
    // The three value arrays are flat: 3 floats per position and normal, 2 per UV. Counts are
    // derived by dividing the length, so the length must stay a multiple of the stride.
    TArray<float> positions{3072};
    TArray<float> normals{3072};
    TArray<float> uvs{2048};
    // Shared with the views handed out, which may outlive the accumulator.
    std::shared_ptr<TPolygonTable> polygons = std::make_shared<TPolygonTable>();
    // The views by polygon index, made when first asked for.
    std::vector<CioSmartPtr<TTablePolygon>> views;
    // Both lists are addressed by index from the polygons. Material names are kept unique by
    // FindOrAddMaterial, while facet group names may repeat.
    TArray<std::string> materials{8};
    TArray<std::string> facetGroups{8};
};

namespace {

// A count whose float count does not fit an int is refused, changing nothing.
bool cioFitsFloatCount(int count, int stride)
{
    // Dividing the limit keeps the test itself from overflowing. With stride 3 the largest count
    // is 715827882, which gives 2147483646 floats; one more would not fit. Negative counts pass,
    // so the callers handle them.
    return count <= INT_MAX / stride;
}

bool cioSetValues(TArray<float>& values, int count, int stride, const float* data)
{
    // Tested before the data pointer, so that a count of 0 with null data empties the array and
    // succeeds.
    if (count <= 0) {
        values.Clear();
        return true;
    }
    if (!data || !cioFitsFloatCount(count, stride))
        return false;
    values.Resize(stride * count, false);
    // Starting the product with sizeof makes it a size_t, so the byte count may go beyond the int
    // range even though the float count may not.
    std::memcpy(values.GetData(), data, sizeof(float) * stride * count);
    return true;
}

bool cioReserveValues(TArray<float>& values, int count, int stride)
{
    if (!cioFitsFloatCount(count, stride))
        return false;
    // A negative count is treated as 0 instead of being multiplied.
    return values.Reserve(count < 0 ? 0 : stride * count);
}

int cioAppendValue(TArray<float>& values, std::initializer_list<float> value)
{
    // Taken before the append, so it is the index of the new value: with 6 floats held and a value
    // of 3, the result is 2.
    const int index = values.GetCount() / int(value.size());
    values.AddRange(value.begin(), int(value.size()));
    return index;
}

const char* cioNameAt(const TArray<std::string>& names, int index)
{
    // The pointer leads into the stored string, so it does not outlast that entry; writeSets, for
    // one, clears the material list.
    return names[index].c_str(); // the default element is empty
}

// One polygons set while its data is collected. cornerCounts has one entry per polygon and corners
// has three ints per corner, so a triangle and a quad give the counts 3 and 4 and 21 ints.
struct CioWrittenSet {
    CioSmartPtr<ICioPolygons> set;
    std::vector<int> cornerCounts;
    std::vector<int> corners;
    // Per facet group of the accumulator, the set's polygons in it.
    std::vector<std::vector<int>> groupMembers;
};

} // namespace

TGeometryAccumulator::TGeometryAccumulator() : m_record(new Record) {}

// Defined here because the unique_ptr needs the complete Record to delete it, and the header only
// declares that type.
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

// Searches from the start and compares exactly, so nearly equal UVs stay separate and the first
// match wins. The cost of a call grows with the UVs held, and a NaN compares unequal to itself and
// is added each time.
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

// Unlike a material, a group is added without a search: the same name given twice makes two groups
// with different indices.
int TGeometryAccumulator::AddFacetGroup(const char* name)
{
    if (!name)
        return -1;
    m_record->facetGroups.Add(std::string(name));
    return m_record->facetGroups.GetCount() - 1;
}

// The corners arrive as flat (position, normal, uv) triples, so 9 ints make a triangle and 12 a
// quad. The indices are not compared with the arrays here, which lets polygons be added before the
// values they refer to.
int TGeometryAccumulator::addPolygonWithCorners(int material, std::initializer_list<int> corners)
{
    if (m_record->openPolygon >= 0 || !acceptsMaterial(material))
        return -1;
    return m_record->polygons->Add(material, int(corners.size() / 3), corners.begin());
}

int TGeometryAccumulator::AddTriangle(int position0, int normal0, int uv0, int position1, int normal1, int uv1, int position2,
                                      int normal2, int uv2, int material)
{
    return addPolygonWithCorners(material, {position0, normal0, uv0, position1, normal1, uv1, position2, normal2, uv2});
}

int TGeometryAccumulator::AddSharedIndexTriangle(int vertex0, int vertex1, int vertex2, int material)
{
    // One index serves all three arrays: vertex 5 becomes the corner (5, 5, 5). This suits meshes
    // whose positions, normals and UVs run in parallel.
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
    if (m_record->openPolygon >= 0 || !acceptsMaterial(material))
        return -1;
    // The polygon enters the table at once, so it has its final place in the order and is part of
    // GetPolygonCount while still open.
    m_record->openPolygon = m_record->polygons->Add(material);
    return m_record->openPolygon;
}

bool TGeometryAccumulator::AddCorner(int position, int normal, int uv)
{
    if (m_record->openPolygon < 0)
        return false;
    m_record->polygons->AddCorner(m_record->openPolygon, position, normal, uv);
    return true;
}

bool TGeometryAccumulator::EndPolygon()
{
    // With fewer than three corners the polygon stays open, so the caller can add the missing
    // corners and end it again.
    if (m_record->openPolygon < 0 || m_record->polygons->CornerCount(m_record->openPolygon) < 3)
        return false;
    m_record->openPolygon = -1;
    return true;
}

bool TGeometryAccumulator::ReservePolygons(int count)
{
    return m_record->polygons->Reserve(count);
}

// The material count itself is accepted: the material may be named later.
bool TGeometryAccumulator::acceptsMaterial(int material) const
{
    // With two materials named, 0, 1 and 2 are accepted and 3 is refused; on an empty list 0 is
    // accepted.
    return material >= 0 && material <= m_record->materials.GetCount();
}

bool TGeometryAccumulator::isPolygon(int index) const
{
    return index >= 0 && index < m_record->polygons->Count();
}

int TGeometryAccumulator::CreatePolygon(int material, ICioPolygon** polygon)
{
    if (!polygon || !acceptsMaterial(material))
        return -1;
    // The arguments are checked first, so a refused call leaves no polygon behind. The view handed
    // out is the one GetPolygon keeps for this index.
    const int index = m_record->polygons->Add(material);
    CioHandOut(polygon, GetPolygon(index));
    return index;
}

bool TGeometryAccumulator::Append(ICioGeometryAccumulator* other)
{
    // The polygons are copied from the other's table: only an accumulator of
    // this library has one.
    auto* source = dynamic_cast<TGeometryAccumulator*>(other);
    // The cast also gives null for a null argument, so that case ends here too.
    if (!source)
        return false;
    // Counts first, so that appending this accumulator to itself copies its
    // original content once.
    const int materialCount = other->GetMaterialCount();
    const int groupCount = other->GetFacetGroupCount();
    const int positionCount = other->GetPositionCount();
    const int normalCount = other->GetNormalCount();
    const int uvCount = other->GetUVCount();

    // Maps the other's material indices to those of this accumulator. Equal names share one entry,
    // whereas the facet groups below are added anew even when a group of that name is present.
    std::vector<int> materialMap(materialCount);
    for (int i = 0; i < materialCount; ++i)
        materialMap[i] = FindOrAddMaterial(other->GetMaterialName(i));
    std::vector<int> groupMap(groupCount);
    for (int i = 0; i < groupCount; ++i)
        groupMap[i] = AddFacetGroup(other->GetFacetGroupName(i));

    // Taken before the values are appended, since afterwards the counts would include them. With
    // 10 positions held, the other's position 0 lands at index 10, so 10 is the shift its position
    // indices need.
    const int offsets[3] = {GetPositionCount(), GetNormalCount(), GetUVCount()};
    m_record->positions.AddRange(other->GetPositions(), 3 * positionCount);
    m_record->normals.AddRange(other->GetNormals(), 3 * normalCount);
    m_record->uvs.AddRange(other->GetUVs(), 2 * uvCount);
    m_record->polygons->Append(*source->m_record->polygons, materialMap, groupMap, offsets);
    return true;
}

bool TGeometryAccumulator::AddPolygonToFacetGroup(int group, int polygon)
{
    if (!isPolygon(polygon) || group < 0 || group >= GetFacetGroupCount())
        return false;
    m_record->polygons->AddFacetGroup(polygon, group);
    return true;
}

bool TGeometryAccumulator::AddPolygonsToFacetGroup(int group, int first, int count)
{
    // Subtracting first, which is known not to be negative here, avoids the overflow that first +
    // count could have. With 5 polygons, first 3 and count 2 pass, while count 3 is refused.
    if (first < 0 || count < 0 || count > GetPolygonCount() - first || group < 0 || group >= GetFacetGroupCount())
        return false;
    m_record->polygons->AddRangeToFacetGroup(group, first, count);
    return true;
}

void TGeometryAccumulator::Translate(float offsetX, float offsetY, float offsetZ)
{
    // Normals are left alone because moving a mesh does not change directions.
    float* xyz = m_record->positions.GetData();
    for (int i = 0; i < GetPositionCount(); ++i) {
        xyz[3 * i] += offsetX;
        xyz[3 * i + 1] += offsetY;
        xyz[3 * i + 2] += offsetZ;
    }
}

bool TGeometryAccumulator::Triangulate()
{
    // The result is indexed by a polygon's old index and gives its new one, which is what the
    // views need to follow their polygons.
    const std::vector<int> newIndex = m_record->polygons->Triangulate();
    // The views handed out stay with their polygons.
    if (!m_record->views.empty()) {
        // Sized by the count after triangulation, as the new indices refer to the changed table.
        // The old list may be shorter than the old polygon count, because it grows only when a
        // view is asked for.
        std::vector<CioSmartPtr<TTablePolygon>> views(m_record->polygons->Count());
        for (std::size_t old = 0; old < m_record->views.size(); ++old) {
            if (TTablePolygon* view = m_record->views[old]) {
                view->MoveTo(newIndex[old]);
                // The new list takes its reference before the swap below discards the old one, so
                // a view held only by the accumulator is not destroyed in between.
                views[std::size_t(newIndex[old])] = view;
            }
        }
        m_record->views.swap(views);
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
    return m_record->polygons->Count();
}

ICioPolygon* TGeometryAccumulator::GetPolygon(int index)
{
    if (!isPolygon(index))
        return nullptr;
    std::vector<CioSmartPtr<TTablePolygon>>& views = m_record->views;
    // Grows to the current polygon count in one step. Slots for polygons added later appear at the
    // next request beyond the end, and unused slots stay null.
    if (views.size() <= std::size_t(index))
        views.resize(std::size_t(GetPolygonCount()));
    CioSmartPtr<TTablePolygon>& view = views[std::size_t(index)];
    if (!view)
        view = new TTablePolygon(m_record->polygons, index);
    return view;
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
    const bool found = isPolygon(polygon);
    // For an index that is no polygon the pointer is set to null and the count is 0, so the
    // caller's variable is not left unset.
    if (groups)
        *groups = found ? m_record->polygons->FacetGroups(polygon) : nullptr;
    return found ? m_record->polygons->FacetGroupCount(polygon) : 0;
}

int TGeometryAccumulator::GetCorners(int** corners)
{
    int cornerTotal = 0;
    int* table = m_record->polygons->CornerTable(&cornerTotal);
    if (corners)
        *corners = table;
    return cornerTotal;
}

bool TGeometryAccumulator::WriteTo(ICioGeometry* geometry)
{
    // A source the geometry lacks is skipped without making the call fail. The sources are filled
    // before the sets are made, so they have already been replaced if writeSets returns false.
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
    const TPolygonTable& table = *m_record->polygons;
    const int materialCount = GetMaterialCount();
    // Answers -1 for an index without a name, which is possible because polygons may be added with
    // the material count itself.
    auto materialOf = [&](int polygon) {
        const int material = table.Material(polygon);
        return material >= 0 && material < materialCount ? material : -1;
    };
    // Counting in a pass of its own shows which materials need a set and how much room each set's
    // lists take.
    std::vector<int> polygonsPerMaterial(materialCount, 0);
    std::vector<std::size_t> cornersPerMaterial(materialCount, 0);
    for (int i = 0; i < table.Count(); ++i) {
        if (materialOf(i) >= 0) {
            ++polygonsPerMaterial[materialOf(i)];
            cornersPerMaterial[materialOf(i)] += std::size_t(table.CornerCount(i));
        }
    }

    // Translates a material index to a place in sets. With three materials and polygons on the
    // first and third, it becomes 0, -1, 1.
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
        // All groups are added to each set in the accumulator's order, even those without polygons
        // in it, so that the group index used here can be passed to the set further down.
        for (int group = 0; group < GetFacetGroupCount(); ++group)
            written.set->AddFacetGroup(GetFacetGroupName(group));
        written.cornerCounts.reserve(std::size_t(polygonsPerMaterial[material]));
        written.groupMembers.resize(std::size_t(GetFacetGroupCount()));
        written.corners.reserve(3 * cornersPerMaterial[material]);
        setOfMaterial[material] = int(sets.size());
        sets.push_back(std::move(written));
        usedNames.push_back(GetMaterialName(material));
    }

    for (int i = 0; i < table.Count(); ++i) {
        if (materialOf(i) < 0)
            continue;
        CioWrittenSet& written = sets[setOfMaterial[materialOf(i)]];
        // Facet groups of a set count its own polygons. If the polygons have materials 0, 1, 0,
        // the third one is polygon 1 in the set of material 0.
        const int position = int(written.cornerCounts.size());
        const int cornerCount = table.CornerCount(i);
        written.cornerCounts.push_back(cornerCount);
        // The corner count was stored above in either case, which keeps the entries of
        // cornerCounts in step with the positions noted for the groups.
        if (const int* corners = table.Corners(i))
            written.corners.insert(written.corners.end(), corners, corners + 3 * std::size_t(cornerCount));
        const int* groups = table.FacetGroups(i);
        for (int g = 0; g < table.FacetGroupCount(i); ++g) {
            // A group the accumulator does not name is in no set's list.
            if (groups[g] >= 0 && groups[g] < int(written.groupMembers.size()))
                written.groupMembers[std::size_t(groups[g])].push_back(position);
        }
    }
    for (CioWrittenSet& written : sets) {
        for (std::size_t group = 0; group < written.groupMembers.size(); ++group) {
            const std::vector<int>& members = written.groupMembers[group];
            if (!members.empty())
                written.set->AddPolygonsToFacetGroup(int(group), int(members.size()), members.data());
        }
    }
    for (CioWrittenSet& written : sets)
        written.set->SetPolygons(int(written.cornerCounts.size()), written.cornerCounts.data(), int(written.corners.size() / 3),
                                 written.corners.data());

    // usedNames holds copies, since pointers from GetMaterialName would not survive the clearing.
    // With materials a, b and c and polygons on a and c, the list ends as a, c. An early failure
    // above leaves it unchanged.
    m_record->materials.Clear();
    for (const std::string& name : usedNames)
        m_record->materials.Add(name);
    return true;
}
