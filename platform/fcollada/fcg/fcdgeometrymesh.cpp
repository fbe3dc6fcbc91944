/*
 * Builds and edits a mesh whose polygon sets index into data sources that the mesh holds. Vertex
 * sources are tracked pointers to some of those sources, and adding a source or a set through the
 * vertex-source methods keeps one offset-0 input per pair. MakeConvex reads the positions,
 * computes a hull and rebuilds the mesh as a single triangle set. Recalculate runs that step first
 * when it is asked for, then refreshes the sets' derived offsets, so it belongs after edits to
 * faces or holes.
 */
#include "fcdgeometrymesh.h"

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "fcdgeometrypolygons.h"
#include "fcdgeometrypolygonsinput.h"
#include "fcdgeometrysource.h"
#include "fcdobjectwithid.h"
#include "fmvector3.h"

namespace {

using Triangle = std::array<uint32_t, 3>;

// Components the stride does not cover read as 0, so a stride of 2 gives points in the plane z =
// 0. The index must be below the source's value count.
FMVector3 PointAt(const std::vector<float>& data, uint32_t stride, uint32_t index)
{
    const size_t at = size_t(index) * stride;
    return {data[at], stride > 1 ? data[at + 1] : 0.0f, stride > 2 ? data[at + 2] : 0.0f};
}

// The triangles of the convex hull of the points, wound counter-clockwise
// seen from outside, built by adding one point at a time: the faces a new
// point sees are replaced by a fan from it to their horizon. Empty when the
// points do not span a volume.
std::vector<Triangle> ConvexHull(const std::vector<FMVector3>& points)
{
    const size_t count = points.size();
    if (count < 4)
        return {};
    float size = 0.0f;
    for (const FMVector3& p : points)
        size = std::max(size, std::max(std::fabs(p.x), std::max(std::fabs(p.y), std::fabs(p.z))));
    // The tolerance grows with the largest coordinate: 200 gives 0.002, while anything up to 1
    // gives 0.00001. Without it, rounding noise on flat faces would count as points outside the
    // hull.
    const float epsilon = std::max(size, 1.0f) * 1e-5f;
    // The comparison is strict, so the lowest index wins a tie.
    const auto farthest = [&](auto distance) {
        uint32_t best = 0;
        for (uint32_t i = 1; i < count; ++i)
            if (distance(points[i]) > distance(points[best]))
                best = i;
        return best;
    };
    // The starting tetrahedron takes point 0, the point farthest from it, the point farthest from
    // the line through both, and the point farthest from the plane of all three. Such a wide start
    // makes a flat result mean that the whole set is flat.
    const uint32_t a = 0;
    const uint32_t b = farthest([&](const FMVector3& p) { return (p - points[a]).Length(); });
    const FMVector3 ab = points[b] - points[a];
    const uint32_t c = farthest([&](const FMVector3& p) { return ab.Cross(p - points[a]).Length(); });
    const FMVector3 normal = ab.Cross(points[c] - points[a]);
    const uint32_t d = farthest([&](const FMVector3& p) { return std::fabs(normal.Dot(p - points[a])); });
    // The three tests reject points that coincide, lie on one line or lie in one plane. The last
    // is the distance of d from the plane, multiplied out by the normal's length to avoid a
    // division.
    if (ab.Length() <= epsilon || normal.Length() <= epsilon * epsilon ||
        std::fabs(normal.Dot(points[d] - points[a])) <= epsilon * normal.Length())
        return {};

    // Signed distance of a point from a face's plane, positive on the outer side. The floor on the
    // length keeps a face without area from dividing by zero.
    const auto height = [&](const Triangle& t, const FMVector3& p) {
        const FMVector3 n = (points[t[1]] - points[t[0]]).Cross(points[t[2]] - points[t[0]]);
        return n.Dot(p - points[t[0]]) / std::max(n.Length(), 1e-30f);
    };
    // Each edge occurs once in each direction across the four faces, which the horizon search
    // below relies on. If d lies on the outer side of the first face, all four are wound inwards
    // and are flipped together.
    std::vector<Triangle> faces = {{a, b, c}, {a, d, b}, {b, d, c}, {c, d, a}};
    if (height(faces[0], points[d]) > 0.0f)
        for (Triangle& t : faces)
            std::swap(t[1], t[2]);
    for (uint32_t p = 0; p < count; ++p) {
        std::set<std::pair<uint32_t, uint32_t>> seenEdges;
        std::vector<Triangle> kept;
        for (const Triangle& t : faces) {
            // Points inside the hull or within the tolerance see no face and are dropped, which
            // also covers the four starting corners and duplicates.
            if (height(t, points[p]) > epsilon)
                for (int e = 0; e < 3; ++e)
                    seenEdges.insert({t[e], t[(e + 1) % 3]});
            else
                kept.push_back(t);
        }
        if (seenEdges.empty())
            continue;
        // An edge between two seen faces is present in both directions and vanishes; one whose
        // reverse is absent is on the horizon. Keeping its direction keeps the new face's winding
        // outward. A point that sees one face of a tetrahedron replaces it by three, so 4 faces
        // become 6.
        for (const auto& edge : seenEdges)
            if (seenEdges.count({edge.second, edge.first}) == 0)
                kept.push_back({edge.first, edge.second, p});
        faces.swap(kept);
    }
    return faces;
}

} // namespace

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryMesh, FCDObject)

FCDGeometryMesh::FCDGeometryMesh(FCDocument* document, FCDGeometry* parent) : FCDObject(document), m_parent(parent) {}

FCDGeometryMesh::~FCDGeometryMesh()
{
    // The sets go first because their inputs refer to the sources.
    m_polygons.clear();
    m_sources.clear();
}

FCDGeometrySource* FCDGeometryMesh::AddSource(FUDaeGeometryInput::Semantic type)
{
    SetDirtyFlag();
    return m_sources.add(new FCDGeometrySource(GetDocument(), type));
}

FCDGeometrySource* FCDGeometryMesh::FindSourceById(const std::string& id) const
{
    // The argument is reduced by CleanReference before it is compared with the stored ids; sources
    // without an id are skipped.
    const std::string key = FCDObjectWithId::CleanReference(id);
    for (FCDGeometrySource* source : m_sources)
        if (source->HasDaeId() && source->GetDaeId() == key)
            return source;
    return nullptr;
}

FCDGeometrySource* FCDGeometryMesh::FindSourceByType(FUDaeGeometryInput::Semantic type) const
{
    for (FCDGeometrySource* source : m_sources)
        if (source->GetType() == type)
            return source;
    return nullptr;
}

bool FCDGeometryMesh::IsVertexSource(const FCDGeometrySource* source) const
{
    // Tracked pointers whose source is gone read as null; the extra test keeps a null argument
    // from matching one of them.
    for (FCDGeometrySource* known : m_vertexSources)
        if (known != nullptr && known == source)
            return true;
    return false;
}

FCDGeometrySource* FCDGeometryMesh::AddVertexSource(FUDaeGeometryInput::Semantic type)
{
    FCDGeometrySource* source = AddSource(type);
    AddVertexSource(source);
    return source;
}

void FCDGeometryMesh::AddVertexSource(FCDGeometrySource* source)
{
    // Null, a source of another mesh and one that is already a vertex source are ignored; a repeat
    // would give every set a second input on the same source.
    if (source == nullptr || IsVertexSource(source) || !m_sources.contains(source))
        return;
    m_vertexSources.emplace_back(source);
    for (FCDGeometryPolygons* polygons : m_polygons)
        polygons->AddInput(source, 0);
    SetDirtyFlag();
}

FCDGeometryPolygons* FCDGeometryMesh::AddPolygons()
{
    FCDGeometryPolygons* polygons = m_polygons.add(new FCDGeometryPolygons(GetDocument(), this));
    for (FCDGeometrySource* source : GetVertexSources())
        polygons->AddInput(source, 0);
    SetDirtyFlag();
    return polygons;
}

bool FCDGeometryMesh::MakeConvex()
{
    FCDGeometrySource* positions = FindSourceByType(FUDaeGeometryInput::POSITION);
    if (positions == nullptr)
        return false;
    std::vector<FMVector3> points;
    for (uint32_t i = 0; i < positions->GetValueCount(); ++i)
        points.push_back(PointAt(positions->GetData(), positions->GetStride(), i));
    // The hull is computed from copied points before anything is modified, so a failure leaves the
    // mesh as it was and the data can be overwritten later.
    const std::vector<Triangle> hull = ConvexHull(points);
    if (hull.empty())
        return false;

    // Only the corners the hull uses are kept, renumbered in order of use.
    std::map<uint32_t, uint32_t> corners;
    std::vector<float> data;
    std::vector<uint32_t> indices;
    for (const Triangle& triangle : hull) {
        for (uint32_t corner : triangle) {
            // The map's size before insertion is the new number. Triangles 5 2 7 and 5 7 9 map 5,
            // 2, 7, 9 to 0, 1, 2, 3 and give the indices 0 1 2 0 2 3.
            const auto added = corners.emplace(corner, uint32_t(corners.size()));
            if (added.second)
                data.insert(data.end(), {points[corner].x, points[corner].y, points[corner].z});
            indices.push_back(added.first->second);
        }
    }
    m_polygons.clear();
    // Counting down keeps the index valid as the container gets shorter.
    for (size_t i = m_sources.size(); i > 0; --i)
        if (m_sources[i - 1] != positions)
            m_sources[i - 1]->Release();
    positions->SetData(data, 3);
    // Must precede AddPolygons, which makes inputs for vertex sources only. With the other sources
    // released, input 0 is then the one on the positions.
    AddVertexSource(positions);
    FCDGeometryPolygons* triangles = AddPolygons();
    triangles->GetFaceVertexCounts().assign(hull.size(), 3);
    triangles->GetInput(0)->SetIndices(indices);
    m_convex = true;
    // Cleared only on success, so after a failed attempt the next Recalculate tries again.
    m_convexify = false;
    SetDirtyFlag();
    return true;
}

void FCDGeometryMesh::CopyFrom(const FCDGeometryMesh& other)
{
    // Copying from itself would clear the very data it is about to read.
    if (&other == this)
        return;
    m_polygons.clear();
    m_sources.clear();
    m_vertexSources.clear();
    // Maps each source of the other mesh to its copy, so that vertex sources and inputs can be
    // pointed at this mesh's own objects.
    std::map<const FCDGeometrySource*, FCDGeometrySource*> copies;
    for (const FCDGeometrySource* source : other.m_sources) {
        FCDGeometrySource* copy = AddSource(source->GetType());
        if (source->HasDaeId())
            copy->SetDaeId(source->GetDaeId());
        copy->SetName(source->GetName());
        copy->SetData(source->GetData(), source->GetStride());
        copies[source] = copy;
    }
    for (const FCDGeometrySource* source : other.GetVertexSources())
        m_vertexSources.emplace_back(copies[source]);
    // The sets are made before the vertex sources count as such, so they
    // get exactly the other sets' inputs.
    for (const FCDGeometryPolygons* polygons : other.m_polygons) {
        // The set is added directly, not through AddPolygons, which would add inputs for the
        // vertex sources on top of the ones copied below.
        auto* copy = m_polygons.add(new FCDGeometryPolygons(GetDocument(), this));
        copy->SetPrimitiveType(polygons->GetPrimitiveType());
        copy->SetMaterialSemantic(polygons->GetMaterialSemantic());
        copy->GetFaceVertexCounts() = polygons->GetFaceVertexCounts();
        copy->SetHoleFaces(polygons->GetHoleFaces());
        for (size_t i = 0; i < polygons->GetInputCount(); ++i) {
            const FCDGeometryPolygonsInput* input = polygons->GetInput(i);
            // An input without a source looks up null and gets null back, so its copy has no
            // source either.
            FCDGeometryPolygonsInput* inputCopy = copy->AddInput(copies[input->GetSource()], input->GetOffset());
            inputCopy->SetSet(input->GetSet());
            // Inputs are copied in order, so the first of each offset owns the list in the copy
            // too, and each list is written once.
            if (input->OwnsIndices())
                inputCopy->SetIndices(input->GetIndices());
        }
    }
    // This mesh's own convexify mark still applies, so a marked mesh turns the fresh copy into its
    // hull here.
    Recalculate();
    SetDirtyFlag();
}

void FCDGeometryMesh::Recalculate()
{
    if (m_convexify)
        MakeConvex();
    for (FCDGeometryPolygons* polygons : m_polygons)
        polygons->Recalculate();
}
