#include "optclothbodies.h"

#include "cclothmodel.h"
#include "cmesh3d.h"
#include "cscenegraph3d.h"
#include "cshape.h"
#include "cvec3.h"
#include "optclothengine.h"
#include "optclothmesh.h"
#include "optclothnodedata.h"
#include "oxmap.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxsubdmesh.h"
#include "oxvertexmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// The node's label, after its skeleton's label for a bone.
QString bodyLabel(const OxNode& node)
{
    const OxSkeleton* skeleton = node.inherits("OxBone") ? node.getSkeleton() : nullptr;
    return skeleton ? skeleton->getLabel() + QStringLiteral("__") + node.getLabel() : node.getLabel();
}

// A stored base count when the cloth mesh knows one, never more than `count`.
int baseCount(int base, int count)
{
    return base >= 0 ? std::min(base, count) : count;
}

// Corners and UV corners of triangles, growing as faces are added.
struct FaceLists {
    std::vector<int> vertices, uvs;

    void add(const int* vertex, const int* uv, int a, int b, int c)
    {
        vertices.insert(vertices.end(), {vertex[a], vertex[b], vertex[c]});
        uvs.insert(uvs.end(), {uv[a], uv[b], uv[c]});
    }
    // (a, b, c, d) as (a, b, c) and (c, d, a).
    void addQuad(const int* vertex, const int* uv)
    {
        add(vertex, uv, 0, 1, 2);
        add(vertex, uv, 2, 3, 0);
    }
};

// Hands the first `count` vertices, the active UV set and the faces to the
// target. Without keepFaceLists the lists go once handed over (the engine
// keeps its own copy either way).
void fillTarget(const OxVertexMesh& geometry, int count, FaceLists& faces, CMesh3d* target, bool withParticles)
{
    std::vector<float> positions(size_t(count) * 3);
    const OxVec3* vertices = geometry.getVerticesPtr();
    for (int i = 0; i < count; ++i) {
        positions[size_t(i) * 3] = vertices[i].x;
        positions[size_t(i) * 3 + 1] = vertices[i].y;
        positions[size_t(i) * 3 + 2] = vertices[i].z;
    }
    target->SetPositions(std::move(positions));
    target->SetParticles(withParticles ? count : 0);
    std::vector<float> uvPoints;
    if (const OxMap* uvs = geometry.getUVs()) {
        const OxPnt2* points = uvs->getPnt2ArrayPtr();
        for (int i = 0; points && i < uvs->getNumValues(); ++i)
            uvPoints.insert(uvPoints.end(), {points[i].x, points[i].y});
    }
    // Without a UV set the faces name no UV corners: corners of -1 would
    // make the engine drop every face, and the body would hold nothing up.
    if (uvPoints.empty())
        faces.uvs.clear();
    target->SetUVPoints(std::move(uvPoints));
    const int faceCount = int(faces.vertices.size() / 3);
    target->SetFaces(std::move(faces.vertices), faceCount, std::move(faces.uvs));
}

const OxVertexMesh* geometryOf(OxObject* object, bool cached)
{
    OxShape* shape = object ? object->getCurrentShape() : nullptr;
    if (!shape)
        return nullptr;
    return cached ? object->getCachedGeom() : shape->getGeometry();
}

// Per vertex, one index for all vertices at its position (to a millionth of
// the body's size): a seam that splits vertices for their UVs does not open
// the surface.
std::vector<int> weldedVertices(const CMesh3d& mesh)
{
    const float* lo = mesh.BoundsMin();
    const float* hi = mesh.BoundsMax();
    const double size = std::max({double(hi[0]) - lo[0], double(hi[1]) - lo[1], double(hi[2]) - lo[2]});
    const double cell = size > 0 ? 1e-6 * size : 1.0;
    std::map<std::array<long long, 3>, int> first;
    std::vector<int> welded(size_t(mesh.VertexCount()));
    for (int v = 0; v < mesh.VertexCount(); ++v) {
        const float* p = mesh.Positions() + size_t(v) * 3;
        const std::array<long long, 3> key = {std::llround(p[0] / cell), std::llround(p[1] / cell), std::llround(p[2] / cell)};
        welded[size_t(v)] = first.emplace(key, v).first->second;
    }
    return welded;
}

int rootOf(std::vector<int>& parent, int v)
{
    while (parent[size_t(v)] != v)
        v = parent[size_t(v)] = parent[size_t(parent[size_t(v)])];
    return v;
}

// Turns the closed parts of a body that are wound inside out (some figures'
// boxes are) the right way round: the engine keeps cloth on the side the
// winding's normals point to, so an inward part would hold cloth inside it
// and count cloth on it as inside. A part is closed when each of its edges
// joins two faces that run it in opposite directions; open parts (a floor,
// a tube) keep their winding, as nothing tells their outside.
void turnClosedPartsOutward(CMesh3d& mesh)
{
    const std::vector<int> welded = weldedVertices(mesh);
    std::vector<int> parent(welded.size());
    std::iota(parent.begin(), parent.end(), 0);
    std::vector<std::pair<int, int>> edges; // directed, welded, of faces that are not a point or a line
    for (int f = 0; f < mesh.FaceCount(); ++f) {
        const int* c = mesh.Face(f);
        const int w[3] = {welded[size_t(c[0])], welded[size_t(c[1])], welded[size_t(c[2])]};
        for (int k = 0; k < 3; ++k)
            parent[size_t(rootOf(parent, w[k]))] = rootOf(parent, w[(k + 1) % 3]);
        if (w[0] != w[1] && w[1] != w[2] && w[2] != w[0])
            for (int k = 0; k < 3; ++k)
                edges.emplace_back(w[k], w[(k + 1) % 3]);
    }
    std::sort(edges.begin(), edges.end());
    std::vector<unsigned char> open(welded.size(), 0);
    for (size_t e = 0; e < edges.size(); ++e) {
        const bool twice = (e > 0 && edges[e - 1] == edges[e]) || (e + 1 < edges.size() && edges[e + 1] == edges[e]);
        const auto back = std::make_pair(edges[e].second, edges[e].first);
        if (twice || !std::binary_search(edges.begin(), edges.end(), back))
            open[size_t(rootOf(parent, edges[e].first))] = 1;
    }
    // Six times each closed part's signed volume, about one of its corners.
    std::vector<double> volume(welded.size(), 0.0);
    auto at = [&](int v) { return CVec3::fromFloats(mesh.Positions() + size_t(v) * 3); };
    for (int f = 0; f < mesh.FaceCount(); ++f) {
        const int* c = mesh.Face(f);
        const int part = rootOf(parent, welded[size_t(c[0])]);
        const CVec3 origin = at(part), a = at(c[0]) - origin, b = at(c[1]) - origin, d = at(c[2]) - origin;
        volume[size_t(part)] += a.dot(b.cross(d));
    }
    std::vector<int> corners, uvCorners;
    bool turned = false;
    for (int f = 0; f < mesh.FaceCount(); ++f) {
        const int* c = mesh.Face(f);
        const int* uv = mesh.UVFace(f);
        const int part = rootOf(parent, welded[size_t(c[0])]);
        const bool turn = !open[size_t(part)] && volume[size_t(part)] < 0;
        turned = turned || turn;
        for (int k : {0, turn ? 2 : 1, turn ? 1 : 2}) {
            corners.push_back(c[k]);
            if (uv)
                uvCorners.push_back(uv[k]);
        }
    }
    if (!turned)
        return;
    const int faces = mesh.FaceCount();
    mesh.SetFaces(std::move(corners), faces, std::move(uvCorners));
    mesh.Refresh(1, true);
}

} // namespace

EngineMeshCounts engineMeshCounts(const OxPolyMesh& mesh)
{
    EngineMeshCounts counts{mesh.getNumVertices(), mesh.getNumTris(), mesh.getNumQuads()};
    if (const auto* cloth = qobject_cast<const OptClothMesh*>(&mesh)) {
        counts.vertices = baseCount(cloth->getBaseVertexCount(), counts.vertices);
        counts.tris = baseCount(cloth->getBaseTriCount(), counts.tris);
        counts.quads = baseCount(cloth->getBaseQuadCount(), counts.quads);
    }
    return counts;
}

void buildEngineMesh(const OxPolyMesh* polyMesh, CMesh3d* target, bool withParticles, bool keepFaceLists)
{
    const EngineMeshCounts counts = engineMeshCounts(*polyMesh);
    FaceLists faces;
    const OxTriangle* triangles = polyMesh->getTrisPtr();
    for (int i = 0; i < counts.tris; ++i)
        faces.add(triangles[i].vertex, triangles[i].uv, 0, 1, 2);
    const OxQuad* quadArray = polyMesh->getQuadsPtr();
    for (int i = 0; i < counts.quads; ++i)
        faces.addQuad(quadArray[i].vertex, quadArray[i].uv);
    fillTarget(*polyMesh, counts.vertices, faces, target, withParticles);
    Q_UNUSED(keepFaceLists)
}

void buildEngineMeshFromSubD(const OxSubDMesh* subd, CMesh3d* target, bool withParticles, bool keepFaceLists)
{
    FaceLists faces;
    for (const OxSubDPatch& patch : subd->getPatches())
        faces.addQuad(patch.vertex, patch.uv);
    fillTarget(*subd, subd->getNumVertices(), faces, target, withParticles);
    Q_UNUSED(keepFaceLists)
}

void buildEngineShapeMesh(OxObject* object, CShape* shape, bool transferMaterials, CMesh3d* mesh, bool keepFaceLists,
                          bool useCachedGeometry)
{
    Q_UNUSED(transferMaterials)
    const OxVertexMesh* geometry = geometryOf(object, useCachedGeometry);
    if (!geometry)
        return;
    const bool created = !mesh;
    CMesh3d* target = created ? shape->CreateMesh() : mesh;
    target->SetGraph(&clothSceneGraph());
    target->SetName(object->getCurrentShape()->getName().toStdString());
    const bool withParticles = !created;
    if (const auto* cloth = qobject_cast<const OptClothMesh*>(geometry)) {
        // The engine takes the cloth's own UV layout, not the display's.
        std::unique_ptr<OxPolyMesh> alternate(cloth->createAlternateUVMesh(cloth->getClothUVMap()));
        buildEngineMesh(alternate ? alternate.get() : cloth, target, withParticles, keepFaceLists);
    } else if (const auto* subd = qobject_cast<const OxSubDMesh*>(geometry)) {
        buildEngineMeshFromSubD(subd, target, withParticles, keepFaceLists);
    } else if (const auto* poly = qobject_cast<const OxPolyMesh*>(geometry)) {
        buildEngineMesh(poly, target, withParticles, keepFaceLists);
    }
    if (created)
        target->SetCollide(true);
    target->Finalize();
}

bool updateEngineVertices(OxObject* object, CShape* shape, bool enabled, bool velocityMode, float dt)
{
    if (!enabled)
        return true;
    const OxVertexMesh* cached = object ? object->getCachedGeom() : nullptr;
    CMesh3d* mesh = shape ? shape->Mesh() : nullptr;
    if (!cached || !mesh || cached->getNumVertices() != mesh->VertexCount())
        return false;
    // A time step that is not positive gives no velocity to speak of.
    if (velocityMode && !(dt > 0.0f))
        return false;
    const OxVec3* source = cached->getVerticesPtr();
    float* positions = mesh->Positions();
    float* velocities = mesh->Velocities();
    const float factor = velocityMode ? float(1.0 / double(dt)) : 0.0f;
    for (int i = 0; i < mesh->VertexCount(); ++i) {
        const float value[3] = {source[i].x, source[i].y, source[i].z};
        for (size_t c = 0, at = size_t(i) * 3; c < 3; ++c, ++at) {
            if (velocityMode)
                velocities[at] = (value[c] - positions[at]) * factor;
            else
                positions[at] = value[c];
        }
    }
    return true;
}

bool exportCollisionBodies(const QList<OxNode*>& nodes, bool transferMaterials, bool velocityMode, float dt, bool refresh)
{
    CSceneGraph3d& graph = clothSceneGraph();
    for (OxNode* node : nodes) {
        if (!node)
            continue;
        if (OptClothNodeData* garment = OptClothNodeData::find(node)) {
            if (CClothModel* model = garment->getClothModel())
                model->SetCollide(true);
            continue;
        }
        OxObject* object = node->getObject();
        OxShape* current = object ? object->getCurrentShape() : nullptr;
        const OxVertexMesh* geometry = current ? current->getGeometry() : nullptr;
        if (!geometry)
            continue;
        const int base = geometry->getNumVertices();
        const OxVertexMesh* cached = object->getCachedGeom(*node);
        const int count = cached ? cached->getNumVertices() : base;
        const QString name =
            QStringLiteral("%1__%2__%3__%4").arg(bodyLabel(*node), object->getName(), current->getName()).arg(base);
        CShape* body = graph.FindShape(name.toStdString());
        if (body && body->Mesh() && body->Mesh()->VertexCount() == count) {
            updateEngineVertices(object, body, true, velocityMode, dt);
        } else {
            if (body)
                graph.RemoveShape(body);
            body = new CShape(&graph);
            graph.AddShape(body);
            body->SetName(name.toStdString());
            buildEngineShapeMesh(object, body, transferMaterials, nullptr, false, true);
            if (CMesh3d* mesh = body->Mesh())
                turnClosedPartsOutward(*mesh);
        }
        if (CMesh3d* mesh = body->Mesh()) {
            mesh->SetSimulate(true);
            if (refresh)
                mesh->Refresh(1, true);
        }
    }
    graph.UpdateAllMeshes();
    graph.ResetCollisionBounds();
    return true;
}
