/*
 * Keeps a mesh's facets in three stores, with triangles and quads as fixed records and larger
 * polygons as ranges into shared corner arrays, and builds, copies, checks, saves and loads them.
 * Face building collects corners in the m_face lists, and finishFace then checks them and moves
 * them into the store for their corner count, noting the new index in the active groups. Face
 * groups refer to facets by position within a kind, so the order inside each store matters.
 * Loading fills the stores section by section, and finishLoad runs isValid over the result before
 * passing on to the base class.
 */
#include "oxpolymesh.h"
#include "oxreaderror.h"

#include "oxfreshmemory.h"
#include "oxinfile.h"
#include "oxmap.h"
#include "oxoutfile.h"
#include "oxvertexmap.h"

#include <QHash>
#include <algorithm>
#include <iterator>

namespace {
// Facets are stored as plain int records: per corner vertex, UV and normal
// index, then the material.
template <class Facet, int N> std::vector<int> oxPackFacets(const std::vector<Facet>& facets)
{
    std::vector<int> packed;
    // A triangle takes 3 * 3 + 1 = 10 ints and a quad 3 * 4 + 1 = 13.
    packed.reserve(facets.size() * (3 * N + 1));
    for (const Facet& f : facets) {
        packed.insert(packed.end(), f.vertex, f.vertex + N);
        packed.insert(packed.end(), f.uv, f.uv + N);
        packed.insert(packed.end(), f.normal, f.normal + N);
        packed.push_back(f.material);
    }
    return packed;
}

// Writes the facets as oxPackFacets packs them, through a small buffer: the
// packed array never exists whole, and the records reach the file in the
// writer's own chunks.
template <class Facet, int N> void oxWriteFacets(OxOutFile* file, const std::vector<Facet>& facets)
{
    constexpr int kRecord = 3 * N + 1;
    constexpr size_t kBatch = 256;
    // The total goes first and counts ints, not facets, because oxReadFacets reads it as an array
    // size. 300 triangles give 3000, followed by one batch of 256 records (2560 ints) and one of
    // 44 (440 ints).
    file->writeUInt(quint32(facets.size() * kRecord));
    int packed[kBatch * kRecord];
    for (size_t first = 0; first < facets.size(); first += kBatch) {
        const size_t batch = std::min(facets.size() - first, kBatch);
        int* p = packed;
        for (size_t i = first; i < first + batch; ++i, p += kRecord) {
            const Facet& f = facets[i];
            std::copy_n(f.vertex, N, p);
            std::copy_n(f.uv, N, p + N);
            std::copy_n(f.normal, N, p + 2 * N);
            p[3 * N] = f.material;
        }
        file->writeIntValues(packed, int(batch) * kRecord);
    }
}

// Reads the facets written by oxPackFacets through a small buffer, so that
// the packed array never exists whole next to the facets.
template <class Facet, int N> std::vector<Facet> oxReadFacets(OxInFile* file)
{
    constexpr int kRecord = 3 * N + 1;
    constexpr int kBatch = 256;
    const int values = file->readArraySize();
    // Only whole records can be unpacked: 25 values for triangles would leave 5 ints over after
    // two records of 10.
    if (values % kRecord)
        throw OxReadError(QStringLiteral("A facet array is incomplete"));
    std::vector<Facet> facets;
    facets.reserve(size_t(values / kRecord));
    int packed[kBatch * kRecord];
    for (int left = values / kRecord; left > 0;) {
        const int batch = std::min(left, kBatch);
        file->readInts(packed, batch * kRecord);
        for (const int* p = packed; p < packed + batch * kRecord; p += kRecord) {
            // The check comes before the cast to quint8, which would turn 256 into material 0
            // unnoticed. Corner indices are not checked here but later in isValid.
            if (p[3 * N] < 0 || p[3 * N] > 255)
                throw OxReadError(QStringLiteral("A facet has the invalid material index %1").arg(p[3 * N]));
            Facet& f = facets.emplace_back();
            std::copy_n(p, N, f.vertex);
            std::copy_n(p + N, N, f.uv);
            std::copy_n(p + 2 * N, N, f.normal);
            f.material = quint8(p[3 * N]);
        }
        left -= batch;
    }
    return facets;
}
} // namespace

OxPolyMesh::OxPolyMesh() = default;

OxPolyMesh::~OxPolyMesh() = default;

OxPolyMesh* OxPolyMesh::createAlternateUVMesh(const OxMap* map) const
{
    // The cast gives null both for a null map and for one without per-vertex values, so either
    // ends in the null return below.
    const auto* values = qobject_cast<const OxVertexMap*>(map);
    if (!values || values->getType() != OxMap::Pnt2Map)
        return nullptr;
    // clone is virtual, so a subclass yields its own kind. The static_cast relies on each override
    // returning an OxPolyMesh or something derived from it.
    auto* copy = static_cast<OxPolyMesh*>(clone());
    auto* uvs = new OxMap(OxMap::Pnt2Map, values->getLabel());
    for (int i = 0; i < values->getNumValues(); ++i)
        uvs->appendPnt2Value(values->getPnt2Value(i));
    copy->setUVList(uvs);
    // The counter runs on through all three loops because getMapIndex takes one facet number for
    // the whole mesh. With 2 triangles and 1 quad, the first polygon is facet 3.
    int facet = 0;
    for (OxTriangle& tri : copy->m_tris) {
        for (int c = 0; c < 3; ++c)
            tri.uv[c] = values->getMapIndex(tri.vertex[c], facet);
        ++facet;
    }
    for (OxQuad& quad : copy->m_quads) {
        for (int c = 0; c < 4; ++c)
            quad.uv[c] = values->getMapIndex(quad.vertex[c], facet);
        ++facet;
    }
    // A polygon has no corner indices of its own, so its UVs are rewritten in the shared array, at
    // the same positions as its vertices.
    for (const OxPolygon& polygon : copy->m_polys) {
        for (int c = 0; c < polygon.count; ++c)
            copy->m_polyUVs[size_t(polygon.first + c)] =
                values->getMapIndex(copy->m_polyVertices[size_t(polygon.first + c)], facet);
        ++facet;
    }
    return copy;
}

OxVertexMesh* OxPolyMesh::clone() const
{
    auto* copy = new OxPolyMesh;
    // Vertices and facets are copied separately, so a subclass can reuse copyFacetsFrom in its own
    // clone. A face under construction and the active groups are not carried over.
    copy->copyVerticesFrom(*this);
    copy->copyFacetsFrom(*this);
    return copy;
}

// A new member that describes facets has to be added here, or clones lose it. The face groups can
// be copied as they are because they hold facet positions, not pointers.
void OxPolyMesh::copyFacetsFrom(const OxPolyMesh& other)
{
    m_tris = other.m_tris;
    m_quads = other.m_quads;
    m_polys = other.m_polys;
    m_polyVertices = other.m_polyVertices;
    m_polyUVs = other.m_polyUVs;
    m_polyNormals = other.m_polyNormals;
    m_creaseAngles = other.m_creaseAngles;
    m_creaseAnglePerMaterial = other.m_creaseAnglePerMaterial;
    m_normals = other.m_normals;
    m_faceGroups = other.m_faceGroups;
}

void OxPolyMesh::swapFacets(FacetStore& store)
{
    // The facet arrays and the groups have to change hands together, since group lists and corner
    // indices make sense only with the arrays they were built for. The crease angles stay with the
    // mesh.
    m_tris.swap(store.tris);
    m_quads.swap(store.quads);
    m_polys.swap(store.polys);
    m_polyVertices.swap(store.polyVertices);
    m_polyUVs.swap(store.polyUVs);
    m_polyNormals.swap(store.polyNormals);
    m_normals.swap(store.normals);
    m_faceGroups.swap(store.faceGroups);
    // Building state points into the facets it was started on.
    m_activeGroups.clear();
    m_faceVertices.clear();
}

int OxPolyMesh::getNumMaterialGroups() const
{
    // Starting at -1 makes a mesh without facets return 0. Unused indices below the highest still
    // count: facets with materials 0 and 4 give 5.
    int highest = -1;
    for (const OxTriangle& t : m_tris)
        highest = qMax(highest, int(t.material));
    for (const OxQuad& q : m_quads)
        highest = qMax(highest, int(q.material));
    for (const OxPolygon& p : m_polys)
        highest = qMax(highest, int(p.material));
    return highest + 1;
}

bool OxPolyMesh::usesMaterial(int index) const
{
    const auto uses = [index](const auto& facets) {
        return std::any_of(facets.begin(), facets.end(), [index](const auto& facet) { return facet.material == index; });
    };
    return uses(m_tris) || uses(m_quads) || uses(m_polys);
}

void OxPolyMesh::setCreaseAngle(float degrees)
{
    // A single angle is a list of one with the per-material flag off. The flag tells it apart from
    // a per-material list that happens to have one entry.
    m_creaseAngles.assign(1, degrees);
    m_creaseAnglePerMaterial = false;
}

void OxPolyMesh::setCreaseAngles(std::vector<float> perMaterial)
{
    m_creaseAngles = std::move(perMaterial);
    m_creaseAnglePerMaterial = true;
}

float OxPolyMesh::getCreaseAngle(int material, float fallback) const
{
    // With one angle set to 30, any material gets 30. With the per-material list {30, 60},
    // material 1 gets 60, while 2 and -1 get the fallback.
    if (!m_creaseAnglePerMaterial)
        return m_creaseAngles.empty() ? fallback : m_creaseAngles.front();
    return material >= 0 && size_t(material) < m_creaseAngles.size() ? m_creaseAngles[size_t(material)] : fallback;
}

void OxPolyMesh::setNumPolys(int count)
{
    // A count equal to the present size also returns here, as there is nothing to cut.
    if (count < 0 || size_t(count) >= m_polys.size())
        return;
    m_polys.resize(size_t(count));
    // Corners lie in the arrays in polygon order, so the end of the last polygon kept is the new
    // length. Polygons of 5 and 6 corners are stored as {0, 5} and {5, 6}; cutting to one leaves 5
    // corners.
    const size_t corners = m_polys.empty() ? 0 : size_t(m_polys.back().first + m_polys.back().count);
    m_polyVertices.resize(corners);
    m_polyUVs.resize(corners);
    m_polyNormals.resize(corners);
}

// Without clear, existing facets and groups stay and new faces are added behind them. Normals and
// crease angles survive even a clear, while the active material goes back to 0 and no group is
// active.
void OxPolyMesh::beginEdit(bool clear)
{
    OxVertexMesh::beginEdit(clear);
    if (clear) {
        m_tris.clear();
        m_quads.clear();
        m_polys.clear();
        m_polyVertices.clear();
        m_polyUVs.clear();
        m_polyNormals.clear();
        // The groups must go with the facets, as their lists would otherwise point at facets that
        // no longer exist.
        m_faceGroups.clear();
    }
    m_activeMaterial = 0;
    m_activeGroups.clear();
    m_faceVertices.clear();
}

void OxPolyMesh::finishEdit()
{
    // Later faces need their groups activated again, even when no new beginEdit comes between.
    m_activeGroups.clear();
    OxVertexMesh::finishEdit();
}

void OxPolyMesh::activateMaterial(int index)
{
    // Facets store the material in a quint8, so the index is clamped to what fits: -1 becomes 0
    // and 300 becomes 255.
    m_activeMaterial = qBound(0, index, 255);
}

void OxPolyMesh::activateFaceGroup(const QString& name)
{
    int index = findFaceGroup(name);
    if (index < 0) {
        m_faceGroups.emplace_back(name);
        // The active list keeps indices rather than pointers, because adding a group may move the
        // whole vector.
        index = int(m_faceGroups.size()) - 1;
    }
    // A group listed twice would receive each new facet twice in finishFace.
    if (!m_activeGroups.contains(index))
        m_activeGroups.append(index);
}

void OxPolyMesh::deactivateFaceGroup(const QString& name)
{
    // An unknown name gives -1, which is never in the active list, so nothing is removed.
    m_activeGroups.removeAll(findFaceGroup(name));
}

void OxPolyMesh::startFace()
{
    m_faceVertices.clear();
    m_faceUVs.clear();
    m_faceNormals.clear();
}

void OxPolyMesh::addFaceEdge(int vertex, int uv, int normal)
{
    // The three lists grow together, so position c in each describes the same corner. Nothing is
    // checked until finishFace, which needs the whole face.
    m_faceVertices.append(vertex);
    m_faceUVs.append(uv);
    m_faceNormals.append(normal);
}

OxPolyMesh::CornerLimits OxPolyMesh::cornerLimits() const
{
    const OxMap* uvs = getUVs();
    // Without a UV map the limit is 0, which leaves -1 (no UV) as the only UV index that holds.
    // Normals work the same way while their array is empty.
    return {getNumVertices(), uvs ? uvs->getNumValues() : 0, m_normals.size()};
}

bool OxPolyMesh::finishFace()
{
    const int corners = m_faceVertices.size();
    // The upper bound comes from OxPolygon::count, a quint8.
    bool valid = corners >= 3 && corners <= 255;
    const CornerLimits limits = cornerLimits();
    for (int c = 0; valid && c < corners; ++c)
        valid = limits.hold(m_faceVertices.at(c), m_faceUVs.at(c), m_faceNormals.at(c));
    if (!valid) {
        // A rejected face is dropped too, so its corners cannot leak into the next one.
        startFace();
        return false;
    }
    const quint8 material = quint8(m_activeMaterial);
    // The loop runs over the collected corners, not over the facet's arrays, so fill may only be
    // given a facet type with exactly that many corners.
    auto fill = [this](auto& facet) {
        for (int c = 0; c < m_faceVertices.size(); ++c) {
            facet.vertex[c] = m_faceVertices.at(c);
            facet.uv[c] = m_faceUVs.at(c);
            facet.normal[c] = m_faceNormals.at(c);
        }
    };
    // Groups are filled before the facet is stored, so the present count of its kind is the index
    // it is about to get. With 7 quads in the mesh, the new quad is noted as 7. Moving this below
    // the push_back calls would make every entry one too high.
    for (int group : qAsConst(m_activeGroups)) {
        OxFaceGroup& g = m_faceGroups[size_t(group)];
        (corners == 3   ? g.m_tris
         : corners == 4 ? g.m_quads
                        : g.m_polys)
            .append(corners == 3   ? getNumTris()
                    : corners == 4 ? getNumQuads()
                                   : getNumPolys());
    }
    if (corners == 3) {
        OxTriangle t;
        fill(t);
        t.material = material;
        m_tris.push_back(t);
    } else if (corners == 4) {
        OxQuad q;
        fill(q);
        q.material = material;
        m_quads.push_back(q);
    } else {
        // The polygon's start is the corner array's length before its own corners are added, so
        // this line has to come before the inserts.
        m_polys.push_back({int(m_polyVertices.size()), quint8(corners), material});
        m_polyVertices.insert(m_polyVertices.end(), m_faceVertices.cbegin(), m_faceVertices.cend());
        m_polyUVs.insert(m_polyUVs.end(), m_faceUVs.cbegin(), m_faceUVs.cend());
        m_polyNormals.insert(m_polyNormals.end(), m_faceNormals.cbegin(), m_faceNormals.cend());
    }
    startFace();
    return true;
}

void OxPolyMesh::setNormalArray(int count)
{
    OxFreshMemory::resize(m_normals, qMax(0, count));
}

void OxPolyMesh::takeFacets(std::vector<OxTriangle>&& tris, std::vector<OxQuad>&& quads)
{
    // Polygons and face groups are left alone, so group lists for triangles and quads must be set
    // to match the new arrays, for instance with setFaceGroupFacets.
    m_tris = std::move(tris);
    m_quads = std::move(quads);
}

void OxPolyMesh::setFaceGroupFacets(int index, QVector<int> tris, QVector<int> quads, QVector<int> polys)
{
    // at() throws std::out_of_range for a bad index, so the group has to exist already, made by
    // activateFaceGroup for example.
    OxFaceGroup& group = m_faceGroups.at(size_t(index));
    group.m_tris = std::move(tris);
    group.m_quads = std::move(quads);
    group.m_polys = std::move(polys);
}

const OxFaceGroup* OxPolyMesh::getFaceGroup(int index) const
{
    return index >= 0 && index < getNumFaceGroups() ? &m_faceGroups[size_t(index)] : nullptr;
}

int OxPolyMesh::findFaceGroup(const QString& name) const
{
    // The search is linear and returns the first match.
    for (size_t i = 0; i < m_faceGroups.size(); ++i)
        if (m_faceGroups[i].getName() == name)
            return int(i);
    return -1;
}

OxPolyMesh* OxPolyMesh::createMeshFromGroup(const QString& name, OxTSimpleArray<int>& vertexMap) const
{
    // An unknown name becomes -1, which the overload below answers with null, leaving vertexMap
    // untouched.
    return createMeshFromGroup(findFaceGroup(name), vertexMap);
}

OxPolyMesh* OxPolyMesh::createMeshFromGroup(int group, OxTSimpleArray<int>& vertexMap) const
{
    const OxFaceGroup* faceGroup = getFaceGroup(group);
    if (!faceGroup)
        return nullptr;
    auto* mesh = new OxPolyMesh;
    mesh->setName(faceGroup->getName());
    const OxMap* uvs = getUVs();
    auto* newUVs = new OxMap(OxMap::Pnt2Map, uvs ? uvs->getLabel() : QString());
    // The new mesh gets a UV map even when this one has none. It then stays empty and every corner
    // has UV -1.
    mesh->setUVList(newUVs);
    QHash<int, int> newVertex;
    QHash<int, int> newUV;
    vertexMap.removeAll();
    // Vertices are numbered in the order the group's facets first use them. Triangles (7, 3, 9)
    // and (3, 7, 5) become (0, 1, 2) and (1, 0, 3), and vertexMap receives 7, 3, 9, 5.
    auto mapVertex = [&](int v) {
        auto it = newVertex.find(v);
        if (it != newVertex.end())
            return it.value();
        const int index = mesh->addVertex(getVertex(v));
        vertexMap.add(v);
        newVertex.insert(v, index);
        return index;
    };
    auto mapUV = [&](int uv) {
        if (uv < 0 || !uvs)
            return -1;
        auto it = newUV.find(uv);
        if (it != newUV.end())
            return it.value();
        const int index = newUVs->appendPnt2Value(uvs->getPnt2Value(uv));
        newUV.insert(uv, index);
        return index;
    };
    auto addFacet = [&](const int* vertices, const int* uvIndices, int corners, int material) {
        mesh->activateMaterial(material);
        mesh->startFace();
        // No normal index is passed, so corners get -1: the new mesh has no normal array for an
        // old index to refer to.
        for (int c = 0; c < corners; ++c)
            mesh->addFaceEdge(mapVertex(vertices[c]), mapUV(uvIndices[c]));
        mesh->finishFace();
    };
    // This resets the active material and groups, so it must come before the first addFacet, which
    // activates the material of each facet itself.
    mesh->beginEdit(true);
    for (int t : faceGroup->getTris())
        addFacet(m_tris[size_t(t)].vertex, m_tris[size_t(t)].uv, 3, m_tris[size_t(t)].material);
    for (int q : faceGroup->getQuads())
        addFacet(m_quads[size_t(q)].vertex, m_quads[size_t(q)].uv, 4, m_quads[size_t(q)].material);
    for (int p : faceGroup->getPolys()) {
        const OxPolygon& polygon = m_polys[size_t(p)];
        addFacet(&m_polyVertices[size_t(polygon.first)], &m_polyUVs[size_t(polygon.first)], polygon.count, polygon.material);
    }
    mesh->finishEdit();
    return mesh;
}

bool OxPolyMesh::isValid(QString* problem) const
{
    auto fail = [problem](const QString& text) {
        if (problem)
            *problem = text;
        return false;
    };
    const CornerLimits limits = cornerLimits();
    // Every corner of a kind is checked in one branch-free pass; only a
    // failure looks further.
    auto facetsHold = [&limits](const auto& facets) {
        bool hold = true;
        for (const auto& f : facets)
            for (size_t c = 0; c < std::size(f.vertex); ++c)
                hold &= limits.hold(f.vertex[c], f.uv[c], f.normal[c]);
        return hold;
    };
    if (!facetsHold(m_tris))
        return fail(QStringLiteral("a triangle refers to a missing vertex, UV or normal"));
    if (!facetsHold(m_quads))
        return fail(QStringLiteral("a quad refers to a missing vertex, UV or normal"));
    for (const OxPolygon& p : m_polys) {
        // The sign is tested before the cast to size_t, where a negative start would become huge.
        // Only m_polyVertices is measured, so the UV and normal arrays must be as long as it is.
        if (p.count < 3 || p.first < 0 || size_t(p.first) + p.count > m_polyVertices.size())
            return fail(QStringLiteral("a polygon lies outside the corner arrays"));
        for (int c = p.first; c < p.first + p.count; ++c)
            if (!limits.hold(m_polyVertices[size_t(c)], m_polyUVs[size_t(c)], m_polyNormals[size_t(c)]))
                return fail(QStringLiteral("a polygon refers to a missing vertex, UV or normal"));
    }
    for (const OxFaceGroup& g : m_faceGroups) {
        auto inRange = [](const QVector<int>& list, size_t count) {
            // An empty list passes, so a group without facets is valid.
            return std::all_of(list.cbegin(), list.cend(), [count](int i) { return i >= 0 && size_t(i) < count; });
        };
        if (!inRange(g.m_tris, m_tris.size()) || !inRange(g.m_quads, m_quads.size()) || !inRange(g.m_polys, m_polys.size()))
            return fail(QStringLiteral("face group %1 refers to a missing facet").arg(g.getName()));
    }
    return true;
}

bool OxPolyMesh::sameFacetsAs(const OxPolyMesh& other) const
{
    // Packing turns the facets into int vectors that compare with a plain ==. Order counts: the
    // same two triangles stored the other way round are not the same facets. Vertex positions play
    // no part.
    return oxPackFacets<OxTriangle, 3>(m_tris) == oxPackFacets<OxTriangle, 3>(other.m_tris) &&
           oxPackFacets<OxQuad, 4>(m_quads) == oxPackFacets<OxQuad, 4>(other.m_quads) && m_polyVertices == other.m_polyVertices &&
           m_polyUVs == other.m_polyUVs && m_faceGroups == other.m_faceGroups;
}

void OxPolyMesh::save(OxOutFile* file)
{
    OxVertexMesh::save(file);
    saveFacets(file);
}

void OxPolyMesh::saveFacets(OxOutFile* file)
{
    file->startSection(SectionNormals);
    // The normals go out as one run of floats, which relies on OxVec3 being exactly three packed
    // floats. loadSection reads them back under the same assumption.
    file->writeFloats(reinterpret_cast<const float*>(m_normals.constData()), m_normals.size() * 3);
    file->endSection();
    file->startSection(SectionTris);
    oxWriteFacets<OxTriangle, 3>(file, m_tris);
    file->endSection();
    file->startSection(SectionQuads);
    oxWriteFacets<OxQuad, 4>(file, m_quads);
    file->endSection();
    file->startSection(SectionPolys);
    // Each polygon is written as three ints: start, corner count and material. The corner arrays
    // follow in the order vertices, UVs, normals, which loadSection repeats.
    std::vector<int> polys;
    for (const OxPolygon& p : m_polys)
        polys.insert(polys.end(), {p.first, p.count, p.material});
    file->writeInts(polys.data(), int(polys.size()));
    file->writeInts(m_polyVertices.data(), int(m_polyVertices.size()));
    file->writeInts(m_polyUVs.data(), int(m_polyUVs.size()));
    file->writeInts(m_polyNormals.data(), int(m_polyNormals.size()));
    file->endSection();
    file->startSection(SectionFaceGroups);
    // No group count is written; the reader goes on until the section ends. A value added per
    // group must therefore be read back in the same place.
    for (const OxFaceGroup& g : m_faceGroups) {
        file->writeString(g.m_name);
        file->writeInts(g.m_tris.constData(), g.m_tris.size());
        file->writeInts(g.m_quads.constData(), g.m_quads.size());
        file->writeInts(g.m_polys.constData(), g.m_polys.size());
    }
    file->endSection();
}

bool OxPolyMesh::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionNormals: {
        const int count = file->readArraySize();
        // The stored size counts floats, so 12 means four normals and 13 is refused.
        if (count % 3)
            throw OxReadError(QStringLiteral("The normals of %1 are incomplete").arg(getName()));
        m_normals.resize(count / 3);
        file->readFloats(reinterpret_cast<float*>(m_normals.data()), count);
        return true;
    }
    case SectionTris:
        m_tris = oxReadFacets<OxTriangle, 3>(file);
        return true;
    case SectionQuads:
        m_quads = oxReadFacets<OxQuad, 4>(file);
        return true;
    case SectionPolys: {
        const QVector<int> polys = file->readInts();
        if (polys.size() % 3)
            throw OxReadError(QStringLiteral("The polygons of %1 are incomplete").arg(getName()));
        m_polys.clear();
        for (int i = 0; i < polys.size(); i += 3)
            m_polys.push_back({polys.at(i), quint8(polys.at(i + 1)), quint8(polys.at(i + 2))});
        const QVector<int> vertices = file->readInts();
        // UVs and normals run parallel to the vertices, one entry per corner, so the vertex count
        // is passed along for both.
        const QVector<int> uvs = file->readInts(vertices.size());
        const QVector<int> normals = file->readInts(vertices.size());
        m_polyVertices.assign(vertices.cbegin(), vertices.cend());
        m_polyUVs.assign(uvs.cbegin(), uvs.cend());
        m_polyNormals.assign(normals.cbegin(), normals.cend());
        return true;
    }
    case SectionFaceGroups:
        // Groups are appended one at a time, so earlier ones are cleared first, as with the
        // polygons.
        m_faceGroups.clear();
        while (!file->atSectionEnd()) {
            OxFaceGroup group(file->readString());
            group.m_tris = file->readInts();
            group.m_quads = file->readInts();
            group.m_polys = file->readInts();
            m_faceGroups.push_back(group);
        }
        return true;
    default:
        return OxVertexMesh::loadSection(file, id);
    }
}

int OxPolyMesh::finishLoad(OxInFile* file)
{
    QString problem;
    // loadSection takes over corner and group indices unchecked, since they can refer to data from
    // other sections. They are checked here, before the base class finishes the mesh.
    if (!isValid(&problem))
        throw OxReadError(QStringLiteral("Mesh %1 is inconsistent: %2").arg(getName(), problem));
    return OxVertexMesh::finishLoad(file);
}
