/*
 * Splits a geometry into one piece per facet group name, each with its own compact positions,
 * normals, UVs and polygons. The constructor does all the work: gather sorts the polygons into
 * pieces, then compact copies the values a piece uses and re-indexes its polygons. The order
 * matters, because the values in use are known only once a piece has all its polygons. Afterwards
 * the methods just read the finished pieces, answering -1 or null for an index outside them.
 */
#include "tgeometrysplitter.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

struct TGeometrySplitter::Piece {
    std::string name;
    // Entry i is the index in the source geometry of the piece's position i, so there is one entry
    // for every three floats in positions.
    std::vector<int> vertexMap;
    // These references keep the polygons alive; the plain pointers in the next list exist so that
    // GetPolygons can return a contiguous array.
    std::vector<CioSmartPtr<ICioPolygon>> polygonRefs;
    std::vector<ICioPolygon*> polygons; // the same objects, as handed out
    std::vector<float> positions;
    std::vector<float> uvs;
    std::vector<float> normals;
};

struct TGeometrySplitter::Record {
    CioSmartPtr<ICioGeometry> geometry;
    std::vector<std::unique_ptr<Piece>> pieces;
    // In order of first appearance; the material number set on a polygon is an index into this
    // list.
    std::vector<std::string> materialNames;
};

namespace {

// The value counts of the geometry's three sources (0 for a missing one).
struct SplitterSourceCounts {
    int positions;
    int normals;
    int uvs;
};

SplitterSourceCounts splitterSourceCounts(ICioGeometry* geometry)
{
    ICioFloat3Source* positions = geometry->GetPositions();
    ICioFloat3Source* normals = geometry->GetNormals();
    ICioFloat2Source* uvs = geometry->GetUVs();
    return {positions ? positions->GetCount() : 0, normals ? normals->GetCount() : 0, uvs ? uvs->GetCount() : 0};
}

// -1 marks an input the set lacks; any other index must lie in the source.
bool splitterIndexFits(int index, int count)
{
    return index == -1 || (index >= 0 && index < count);
}

// One corner out of range rejects the whole polygon. compact uses the indices to address its flags
// without checking them again, so it depends on this test.
bool splitterCornersFit(ICioPolygon* polygon, const SplitterSourceCounts& counts)
{
    for (int corner = 0; corner < polygon->GetCornerCount(); ++corner) {
        int position = -1, normal = -1, uv = -1;
        polygon->GetCorner(corner, &position, &normal, &uv);
        if (!splitterIndexFits(position, counts.positions) || !splitterIndexFits(normal, counts.normals) ||
            !splitterIndexFits(uv, counts.uvs))
            return false;
    }
    return true;
}

// A polygon with the same corners, for a second piece that re-indexes it on its own.
ICioPolygon* splitterCopyOf(ICioPolygon* polygon)
{
    ICioPolygon* copy = CioCreatePolygon();
    for (int corner = 0; corner < polygon->GetCornerCount(); ++corner) {
        int position = -1, normal = -1, uv = -1;
        polygon->GetCorner(corner, &position, &normal, &uv);
        copy->AddCorner(position, normal, uv);
    }
    return copy;
}

// The new index of every used value of one source, -1 for unused ones, in index order.
std::vector<int> splitterNewIndices(const std::vector<bool>& used)
{
    // If the first and third of three values are used, the result is 0, -1, 1: the used ones close
    // up and keep their order.
    std::vector<int> newIndex(used.size(), -1);
    int next = 0;
    for (size_t i = 0; i < used.size(); ++i) {
        if (used[i])
            newIndex[i] = next++;
    }
    return newIndex;
}

int splitterRemapped(const std::vector<int>& newIndex, int index)
{
    // A negative index marks an absent input and must not be looked up, so it passes through
    // unchanged.
    return index < 0 ? index : newIndex[size_t(index)];
}

template <class T> const T* splitterDataOrNull(const std::vector<T>& values)
{
    return values.empty() ? nullptr : values.data();
}

} // namespace

TGeometrySplitter::TGeometrySplitter(ICioGeometry* geometry) : m_record(new Record)
{
    m_record->geometry = geometry;
    // Without a geometry there are no pieces; the record still exists, so the other methods can be
    // called and report nothing found.
    if (!geometry)
        return;
    gather();
    for (auto& piece : m_record->pieces)
        compact(*piece);
}

TGeometrySplitter::~TGeometrySplitter() = default;

int TGeometrySplitter::materialIndexOf(ICioPolygons* set)
{
    const char* name = set->GetMaterial();
    // A set without a material name gets index 0 and adds nothing to the list.
    if (!name || !*name)
        return 0;
    std::vector<std::string>& names = m_record->materialNames;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return int(i);
    }
    names.push_back(name);
    return int(names.size()) - 1;
}

TGeometrySplitter::Piece& TGeometrySplitter::pieceNamed(const char* name)
{
    const std::string wanted = name ? name : "";
    // Groups of the same name in different sets end up in one piece, and a null name counts as the
    // empty one. The returned reference stays valid while pieces are added, because the vector
    // holds pointers and the pieces themselves do not move.
    for (auto& piece : m_record->pieces) {
        if (piece->name == wanted)
            return *piece;
    }
    m_record->pieces.emplace_back(new Piece);
    m_record->pieces.back()->name = wanted;
    return *m_record->pieces.back();
}

void TGeometrySplitter::gather()
{
    ICioGeometry* geometry = m_record->geometry;
    const SplitterSourceCounts counts = splitterSourceCounts(geometry);
    // Polygons already given to a piece, known by address. The references in polygonRefs keep
    // these objects alive, so an address cannot be reused by another polygon during the loop.
    std::set<ICioPolygon*> placed;
    for (int s = 0; s < geometry->GetPolygonsCount(); ++s) {
        ICioPolygons* set = geometry->GetPolygons(s);
        if (!set)
            continue;
        const int material = materialIndexOf(set);
        ICioFacetGroupList* groups = set->GetFacetGroupList();
        // Polygons are reached through the facet groups alone, so one that is in no group gets
        // into no piece.
        for (int g = 0; groups && g < groups->GetCount(); ++g) {
            ICioFacetGroup* group = groups->GetFacetGroup(g);
            if (!group)
                continue;
            Piece& piece = pieceNamed(group->GetName());
            for (int entry = 0; entry < group->GetPolygonCount(); ++entry) {
                CioSmartPtr<ICioPolygon> polygon;
                if (set->GetPolygon(group->GetPolygon(entry), polygon.Slot()) != CIO_OK || !polygon ||
                    !splitterCornersFit(polygon, counts))
                    continue;
                // compact rewrites corner indices in place, so an object listed twice would be
                // remapped twice: position 7 turned into 2 for the first piece would be looked up
                // as 2 for the second. The copy carries just the corners; the material is set
                // below for both cases.
                if (!placed.insert(polygon.Get()).second)
                    polygon = splitterCopyOf(polygon);
                polygon->SetMaterial(material);
                piece.polygonRefs.push_back(polygon);
                piece.polygons.push_back(polygon.Get());
            }
        }
        set->ReleasePolygons();
    }
}

void TGeometrySplitter::compact(Piece& piece)
{
    ICioGeometry* geometry = m_record->geometry;
    ICioFloat3Source* positionSource = geometry->GetPositions();
    ICioFloat2Source* uvSource = geometry->GetUVs();
    ICioFloat3Source* normalSource = geometry->GetNormals();
    const SplitterSourceCounts counts = splitterSourceCounts(geometry);
    // One flag per source value. A missing source has count 0, so its loops below do not run and
    // its null pointer is not used.
    std::vector<bool> positionUsed(size_t(counts.positions)), normalUsed(size_t(counts.normals)), uvUsed(size_t(counts.uvs));
    for (ICioPolygon* polygon : piece.polygons) {
        for (int corner = 0; corner < polygon->GetCornerCount(); ++corner) {
            int position = -1, normal = -1, uv = -1;
            polygon->GetCorner(corner, &position, &normal, &uv);
            if (position >= 0)
                positionUsed[size_t(position)] = true;
            if (normal >= 0)
                normalUsed[size_t(normal)] = true;
            if (uv >= 0)
                uvUsed[size_t(uv)] = true;
        }
    }
    const std::vector<int> newPosition = splitterNewIndices(positionUsed);
    const std::vector<int> newNormal = splitterNewIndices(normalUsed);
    const std::vector<int> newUV = splitterNewIndices(uvUsed);
    // Values are copied in ascending source order, the same order in which splitterNewIndices
    // numbered them. If positions 4 and 9 are used, vertexMap is 4, 9 and source index 9 becomes 1
    // in the piece.
    for (int i = 0; i < counts.positions; ++i) {
        if (!positionUsed[size_t(i)])
            continue;
        float x = 0, y = 0, z = 0;
        positionSource->GetValue(i, &x, &y, &z);
        piece.positions.insert(piece.positions.end(), {x, y, z});
        piece.vertexMap.push_back(i);
    }
    for (int i = 0; i < counts.uvs; ++i) {
        float u = 0, v = 0;
        if (uvUsed[size_t(i)]) {
            uvSource->GetValue(i, &u, &v);
            piece.uvs.insert(piece.uvs.end(), {u, v});
        }
    }
    for (int i = 0; i < counts.normals; ++i) {
        float x = 0, y = 0, z = 0;
        if (normalUsed[size_t(i)]) {
            normalSource->GetValue(i, &x, &y, &z);
            piece.normals.insert(piece.normals.end(), {x, y, z});
        }
    }
    // Done after the marking pass, which needs the corners to hold source indices still. From here
    // on they count within the piece's own arrays.
    for (ICioPolygon* polygon : piece.polygons) {
        for (int corner = 0; corner < polygon->GetCornerCount(); ++corner) {
            int position = -1, normal = -1, uv = -1;
            polygon->GetCorner(corner, &position, &normal, &uv);
            polygon->SetCorner(corner, splitterRemapped(newPosition, position), splitterRemapped(newNormal, normal),
                               splitterRemapped(newUV, uv));
        }
    }
}

TGeometrySplitter::Piece* TGeometrySplitter::pieceAt(int index) const
{
    return index >= 0 && size_t(index) < m_record->pieces.size() ? m_record->pieces[size_t(index)].get() : nullptr;
}

int TGeometrySplitter::GetPieceCount()
{
    return int(m_record->pieces.size());
}

int TGeometrySplitter::FindPiece(const char* name)
{
    // A null name finds nothing, even if a piece with the empty name exists.
    for (size_t i = 0; name && i < m_record->pieces.size(); ++i) {
        if (m_record->pieces[i]->name == name)
            return int(i);
    }
    return -1;
}

const char* TGeometrySplitter::GetPieceName(int piece)
{
    const Piece* found = pieceAt(piece);
    return found ? found->name.c_str() : nullptr;
}

int TGeometrySplitter::GetPositionCount(int piece)
{
    const Piece* found = pieceAt(piece);
    // -1 means there is no such piece, as distinct from 0 for a piece without positions.
    return found ? int(found->vertexMap.size()) : -1;
}

int TGeometrySplitter::GetVertexMapCount(int piece)
{
    return GetPositionCount(piece);
}

int TGeometrySplitter::GetUVCount(int piece)
{
    const Piece* found = pieceAt(piece);
    return found ? int(found->uvs.size() / 2) : -1;
}

int TGeometrySplitter::GetNormalCount(int piece)
{
    const Piece* found = pieceAt(piece);
    return found ? int(found->normals.size() / 3) : -1;
}

int TGeometrySplitter::GetPolygonCount(int piece)
{
    const Piece* found = pieceAt(piece);
    return found ? int(found->polygons.size()) : -1;
}

const char* TGeometrySplitter::GetMaterialName(int index)
{
    const std::vector<std::string>& names = m_record->materialNames;
    // Takes the material number carried by the pieces' polygons; null when no name is stored under
    // it.
    return index >= 0 && size_t(index) < names.size() ? names[size_t(index)].c_str() : nullptr;
}

int TGeometrySplitter::GetVertexMapEntry(int piece, int index)
{
    const Piece* found = pieceAt(piece);
    // -1 stands for a bad piece as well as a bad entry, and no valid entry is negative.
    return found && index >= 0 && size_t(index) < found->vertexMap.size() ? found->vertexMap[size_t(index)] : -1;
}

const float* TGeometrySplitter::GetPositions(int piece)
{
    const Piece* found = pieceAt(piece);
    // Null either for no such piece or for a piece without values; the matching count tells them
    // apart. The array belongs to the splitter and goes with it.
    return found ? splitterDataOrNull(found->positions) : nullptr;
}

const int* TGeometrySplitter::GetVertexMap(int piece)
{
    const Piece* found = pieceAt(piece);
    return found ? splitterDataOrNull(found->vertexMap) : nullptr;
}

const float* TGeometrySplitter::GetUVs(int piece)
{
    const Piece* found = pieceAt(piece);
    return found ? splitterDataOrNull(found->uvs) : nullptr;
}

const float* TGeometrySplitter::GetNormals(int piece)
{
    const Piece* found = pieceAt(piece);
    return found ? splitterDataOrNull(found->normals) : nullptr;
}

ICioPolygon* const* TGeometrySplitter::GetPolygons(int piece)
{
    const Piece* found = pieceAt(piece);
    // The pointers are handed out without adding a reference, so a caller that keeps a polygon
    // beyond the splitter's life needs to take its own.
    return found ? splitterDataOrNull(found->polygons) : nullptr;
}
