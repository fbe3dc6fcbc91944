#include "optclothbodies.h"

#include "cclothmodel.h"
#include "cmesh3d.h"
#include "cscenegraph3d.h"
#include "cshape.h"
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
#include <memory>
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
