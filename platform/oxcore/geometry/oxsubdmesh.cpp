/*
 * Refines a control mesh into a plain polygon mesh. toPolyMesh turns the facets into patches with
 * getPatches, copies them into a simple level of vertices, UVs and faces, runs oxSubdivide on it
 * once per level, and builds a new OxPolyMesh from the last one. The control mesh itself isn't
 * changed. The only state added to the base class is the subdivision level, which clone, save and
 * loadSection carry along.
 */
#include "oxsubdmesh.h"

#include "oxinfile.h"
#include "oxmap.h"
#include "oxoutfile.h"

#include <QHash>

namespace {

// `vertices` and `uvs` run in parallel, one entry per corner; -1 in `uvs` means the corner has
// none.
struct OxSubDFace {
    QVector<int> vertices;
    QVector<int> uvs;
    int material = 0;
};

struct OxSubDLevel {
    QVector<OxVec3> vertices;
    QVector<OxPnt2> uvs;
    QVector<OxSubDFace> faces;
};

// The smaller index goes into the upper half, so both directions of an edge give one key: (7,3)
// and (3,7) both become 3 above 7. Neighbouring facets usually run along their common edge in
// opposite directions.
quint64 oxEdgeKey(int a, int b)
{
    return (quint64(quint32(qMin(a, b))) << 32) | quint32(qMax(a, b));
}

OxPnt2 oxAverageUV(const QVector<OxPnt2>& uvs, const QVector<int>& indices)
{
    OxPnt2 sum;
    for (int i : indices)
        sum = sum + uvs.value(i);
    return indices.isEmpty() ? sum : sum * (1.0f / float(indices.size()));
}

// One Catmull-Clark step.
OxSubDLevel oxSubdivide(const OxSubDLevel& in)
{
    const int vertexCount = in.vertices.size();
    QVector<OxVec3> facePoints(in.faces.size());
    QHash<quint64, int> edgeIndex;
    QVector<QPair<int, int>> edgeEnds;
    QVector<QVector<int>> edgeFaces;
    for (int f = 0; f < in.faces.size(); ++f) {
        const QVector<int>& v = in.faces.at(f).vertices;
        OxVec3 sum;
        for (int i = 0; i < v.size(); ++i) {
            sum += in.vertices.at(v.at(i));
            const int a = v.at(i);
            const int b = v.at((i + 1) % v.size());
            // Edges are numbered in the order they are first met; edgeEnds and edgeFaces use that
            // number as index, and it later places the edge's point among the new vertices.
            auto it = edgeIndex.find(oxEdgeKey(a, b));
            if (it == edgeIndex.end()) {
                it = edgeIndex.insert(oxEdgeKey(a, b), edgeEnds.size());
                edgeEnds.append({a, b});
                edgeFaces.append(QVector<int>());
            }
            edgeFaces[it.value()].append(f);
        }
        facePoints[f] = sum / float(v.size());
    }
    const int edgeCount = edgeEnds.size();
    QVector<OxVec3> edgePoints(edgeCount);
    QVector<OxVec3> edgeSum(vertexCount), boundarySum(vertexCount), faceSum(vertexCount);
    QVector<int> valence(vertexCount, 0), boundaryCount(vertexCount, 0), faceCount(vertexCount, 0);
    for (int e = 0; e < edgeCount; ++e) {
        const OxVec3 a = in.vertices.at(edgeEnds.at(e).first);
        const OxVec3 b = in.vertices.at(edgeEnds.at(e).second);
        // An edge between exactly two faces is smooth. One with a single face, or with three or
        // more, counts as boundary and gets its plain midpoint.
        const bool boundary = edgeFaces.at(e).size() != 2;
        edgePoints[e] = boundary ? (a + b) * 0.5f
                                 : (a + b + facePoints.at(edgeFaces.at(e).at(0)) + facePoints.at(edgeFaces.at(e).at(1))) * 0.25f;
        for (int end : {edgeEnds.at(e).first, edgeEnds.at(e).second}) {
            // Each edge adds its midpoint to both ends for the smooth rule; the boundary rule
            // needs the neighbouring vertex itself, hence the second sum.
            edgeSum[end] += (a + b) * 0.5f;
            ++valence[end];
            if (boundary) {
                boundarySum[end] += (end == edgeEnds.at(e).first ? b : a);
                ++boundaryCount[end];
            }
        }
    }
    for (int f = 0; f < in.faces.size(); ++f)
        for (int v : in.faces.at(f).vertices) {
            faceSum[v] += facePoints.at(f);
            ++faceCount[v];
        }
    OxSubDLevel out;
    out.vertices.resize(vertexCount + edgeCount + in.faces.size());
    for (int v = 0; v < vertexCount; ++v) {
        const OxVec3 p = in.vertices.at(v);
        // With two boundary edges the weights are 3/4 for the vertex and 1/8 for each neighbour: a
        // corner at (0,0) with neighbours (8,0) and (0,8) moves to (1,1). Interior facets have no
        // say, so the outline depends on the outline alone.
        if (boundaryCount.at(v) >= 2)
            out.vertices[v] = p * 0.75f + boundarySum.at(v) * 0.125f;
        else if (boundaryCount.at(v) == 1 || valence.at(v) < 3)
            out.vertices[v] = p;
        else {
            const float n = float(valence.at(v));
            const OxVec3 faceAverage = faceSum.at(v) / float(faceCount.at(v));
            const OxVec3 edgeAverage = edgeSum.at(v) / n;
            // The face average weighs 1/n, the edge average 2/n and the old position (n-3)/n: with
            // four edges that is 1/4, 1/2 and 1/4, with three the old position drops out.
            out.vertices[v] = (faceAverage + edgeAverage * 2.0f + p * (n - 3.0f)) / n;
        }
    }
    // New vertices are laid out as old vertices, then edge points, then face points. A cube has 8
    // and 12 of the first two, so face f's point is vertex 20 + f; the quads below rely on this
    // order.
    std::copy(edgePoints.cbegin(), edgePoints.cend(), out.vertices.begin() + vertexCount);
    std::copy(facePoints.cbegin(), facePoints.cend(), out.vertices.begin() + vertexCount + edgeCount);
    out.uvs = in.uvs;
    for (int f = 0; f < in.faces.size(); ++f) {
        const OxSubDFace& face = in.faces.at(f);
        const int n = face.vertices.size();
        // One corner without a UV leaves all quads of the face without UVs.
        const bool hasUVs = !face.uvs.contains(-1);
        const int faceUV = hasUVs ? out.uvs.size() : -1;
        if (hasUVs)
            out.uvs.append(oxAverageUV(in.uvs, face.uvs));
        // Edge UVs are made anew for each face and not shared with its neighbour, so a UV seam
        // along an edge stays a seam. Entry firstEdgeUV + i lies between corners i and i + 1.
        const int firstEdgeUV = out.uvs.size();
        if (hasUVs)
            for (int i = 0; i < n; ++i)
                out.uvs.append((in.uvs.value(face.uvs.at(i)) + in.uvs.value(face.uvs.at((i + 1) % n))) * 0.5f);
        for (int i = 0; i < n; ++i) {
            // Adding n before the modulo makes corner 0 wrap to the last corner instead of giving
            // -1.
            const int previous = (i + n - 1) % n;
            const int edgeOut = vertexCount + edgeIndex.value(oxEdgeKey(face.vertices.at(i), face.vertices.at((i + 1) % n)));
            const int edgeIn = vertexCount + edgeIndex.value(oxEdgeKey(face.vertices.at(previous), face.vertices.at(i)));
            OxSubDFace quad;
            quad.material = face.material;
            // Going from the corner to the edge ahead, the centre and the edge behind keeps the
            // winding of the original face.
            quad.vertices = {face.vertices.at(i), edgeOut, vertexCount + edgeCount + f, edgeIn};
            quad.uvs = hasUVs ? QVector<int>{face.uvs.at(i), firstEdgeUV + i, faceUV, firstEdgeUV + previous}
                              : QVector<int>{-1, -1, -1, -1};
            out.faces.append(quad);
        }
    }
    return out;
}

} // namespace

OxSubDMesh::OxSubDMesh() = default;

OxVertexMesh* OxSubDMesh::clone() const
{
    OxSubDMesh* copy = fromPolyMesh(*this);
    // fromPolyMesh knows only the polygon mesh's data, so the level has to be copied separately.
    copy->m_level = m_level;
    return copy;
}

OxSubDMesh* OxSubDMesh::fromPolyMesh(const OxPolyMesh& mesh)
{
    auto* subd = new OxSubDMesh;
    subd->copyVerticesFrom(mesh);
    subd->copyFacetsFrom(mesh);
    return subd;
}

QVector<OxSubDPatch> OxSubDMesh::getPatches() const
{
    QVector<OxSubDPatch> patches;
    auto add = [&patches](const int* v, const int* uv, const int* n, int a, int b, int c, int d, quint8 material) {
        OxSubDPatch patch;
        const int corners[4] = {a, b, c, d};
        for (int i = 0; i < 4; ++i) {
            patch.vertex[i] = v[corners[i]];
            patch.uv[i] = uv[corners[i]];
            patch.normal[i] = n[corners[i]];
        }
        patch.material = material;
        patches.append(patch);
    };
    for (int t = 0; t < getNumTris(); ++t) {
        const OxTriangle& tri = getTrisPtr()[t];
        add(tri.vertex, tri.uv, tri.normal, 0, 1, 2, 2, tri.material);
    }
    for (int q = 0; q < getNumQuads(); ++q) {
        const OxQuad& quad = getQuadsPtr()[q];
        add(quad.vertex, quad.uv, quad.normal, 0, 1, 2, 3, quad.material);
    }
    for (int p = 0; p < getNumPolys(); ++p) {
        const OxPolygon& polygon = getPolysPtr()[p];
        const int first = polygon.first;
        // All triangles of the fan start at corner 0: a pentagon gives 0,1,2 then 0,2,3 then
        // 0,3,4. The diagonals count as real edges in the subdivision, so that pentagon refines to
        // nine quads, not five.
        for (int c = 1; c + 1 < polygon.count; ++c)
            add(getPolyVerticesPtr() + first, getPolyUVsPtr() + first, getPolyNormalsPtr() + first, 0, c, c + 1, c + 1,
                polygon.material);
    }
    return patches;
}

OxPolyMesh* OxSubDMesh::toPolyMesh(int levels) const
{
    OxSubDLevel level;
    level.vertices = getVertices();
    if (const OxMap* uvs = getUVs(); uvs && uvs->getType() == OxMap::Pnt2Map)
        level.uvs = QVector<OxPnt2>(uvs->getPnt2ArrayPtr(), uvs->getPnt2ArrayPtr() + uvs->getNumValues());
    for (const OxSubDPatch& patch : getPatches()) {
        OxSubDFace face;
        // Undoes the repeated corner of a triangle patch; kept as a quad, it would bring in an
        // edge from a vertex to itself. The patch's normals aren't carried over.
        const int corners = patch.vertex[2] == patch.vertex[3] ? 3 : 4;
        for (int c = 0; c < corners; ++c) {
            face.vertices.append(patch.vertex[c]);
            face.uvs.append(patch.uv[c]);
        }
        face.material = patch.material;
        level.faces.append(face);
    }
    // With zero levels the loop is skipped and the result is the control mesh with its larger
    // polygons split into triangles.
    for (int i = 0; i < levels; ++i)
        level = oxSubdivide(level);
    auto* mesh = new OxPolyMesh;
    mesh->setName(getName());
    auto* uvs = new OxMap(OxMap::Pnt2Map, getUVs() ? getUVs()->getLabel() : QString());
    for (const OxPnt2& uv : qAsConst(level.uvs))
        uvs->appendPnt2Value(uv);
    mesh->setUVList(uvs);
    mesh->preSizeVertexArray(level.vertices.size());
    for (const OxVec3& v : qAsConst(level.vertices))
        mesh->addVertex(v);
    // Vertices and UVs are in place before the faces, which name them by index.
    mesh->beginEdit(true);
    for (const OxSubDFace& face : qAsConst(level.faces)) {
        mesh->activateMaterial(face.material);
        mesh->startFace();
        for (int c = 0; c < face.vertices.size(); ++c)
            mesh->addFaceEdge(face.vertices.at(c), face.uvs.at(c));
        mesh->finishFace();
    }
    mesh->finishEdit();
    return mesh;
}

void OxSubDMesh::save(OxOutFile* file)
{
    OxPolyMesh::save(file);
    file->writeIntSection(SectionLevel, m_level);
}

bool OxSubDMesh::loadSection(OxInFile* file, short id)
{
    if (id != SectionLevel)
        return OxPolyMesh::loadSection(file, id);
    // Going through the setter limits a stored level to the range 0 to 6, so 9 loads as 6.
    setSubdivisionLevel(file->readInt());
    return true;
}
